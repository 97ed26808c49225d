#pragma once

#include "core/GameTypes.h"
#include "core/IAd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A booster or free-money pickup lying in the world for a while. The booster service places it on a reward spot;
// the buy point under it opens the booster popup for it once the player stands on it; it removes itself once its
// time is up.
class BoosterSuggestion final : public engine::Component, public IAd {
public:
    static void Describe(engine::ComponentType<BoosterSuggestion>& type);

    // Counts the time out; at its end the pickup goes, and an expiring free-money pickup lets the next free-money
    // interval start from now.
    void Update() override;

    // Starts the pickup's time: it stays `suggestionTime` seconds. A free-money pickup shows its coins.
    void Init(int suggestionTime);
    // Opens the booster popup with this pickup's offer.
    void RewardAction() override;
    // The pickup goes: back to the booster service, which lays it out again for a later offer, or destroyed without
    // one. Either way every handle kept to it reads null from now on.
    void Remove();
    // A pickup laid out again starts over: no time lived, no coins, its sign hidden.
    void ResetForNextOffer();

    BoosterType type = BoosterType::FreeMoney; // Set in the template (as "boosterType").
    int freeMoneyValue = 0;                    // Coins offered; 0 unless set before Init.
    int activeSeconds = 30;                    // Seconds the pickup stays.
    engine::Ref<engine::Text> txtMoneyValue;   // The coins of a free-money offer; may be null.
    float timerTick = 0.0f;                    // Seconds lived so far.
};

} // namespace game
