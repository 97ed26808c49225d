#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The popup that pays the current restaurant's offline earnings: once with the claim button, shown 2 s after
// opening, or twice for a skip-it ticket or a rewarded ad.
class OfflineEarningPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<OfflineEarningPanel>& type);

    void OnEnable() override;

    // Grants the current restaurant's amount (twice with isDouble), stamps the restaurant and hides the popup.
    // Nothing to grant (a second press, or the amount was collected on the map meanwhile) grants nothing.
    void OnGetClicked(bool isDouble);
    void On2xGetClicked();
    void EnableClaimButton();
    void OnRewardVideoAd();

    engine::Ref<engine::Text> rewardValue;    // The amount; may be null.
    engine::Ref<engine::Button> claimButton;  // The single claim; may be null.
};

} // namespace game
