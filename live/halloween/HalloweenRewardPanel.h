#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "live/shop/ShopTypes.h"

namespace engine {
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The end of the Halloween event for places 1 to 5: the place's coins (at the income multiplier of the most advanced
// restaurant), its tickets and, for first place, a skin not yet owned. Claiming hands them out once ("ISHLWNRWD").
class HalloweenRewardPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<HalloweenRewardPanel>& type);

    // The first showing fills the place's prize.
    void Start() override;

    void OnClaimReward();

    int MoneyValue() const { return moneyValue; }

    std::vector<engine::Ref<engine::Object>> rewardBoxes;  // One per winning place.
    std::vector<engine::Ref<engine::Text>> moneyValueText; // One per winning place.
    engine::Ref<engine::Image> skinImage;                  // First place's skin.

private:
    int moneyValue = 0;
    int rank = -1;
    std::optional<ShopItem> skinItem;
};

} // namespace game
