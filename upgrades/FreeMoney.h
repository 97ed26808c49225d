#pragma once

#include <string>

#include "core/GameTypes.h"
#include "core/IAd.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A bag of coins or gems placed in the scene. Its buy point grants it once the player has stood on it; a bag that
// saves stays taken across restarts.
class FreeMoney final : public engine::Component, public IAd {
public:
    static void Describe(engine::ComponentType<FreeMoney>& type);

    // Shows the amount; a saving bag already taken hides its buy point.
    void Start() override;

    void RewardAction() override;

    int amount = 0;
    engine::Ref<engine::Object> builder;  // Its buy point; may be null.
    engine::Ref<engine::Text> title;      // Shows "+" and the amount; may be null.
    bool saveData = true;                 // Remember that it was taken.
    CurrencyType rewardType = CurrencyType::Money;
    engine::Event<> FreeMoneyRewardEvent; // Raised after the reward.
    std::string endName;                  // Its saved key, made at start.
};

} // namespace game
