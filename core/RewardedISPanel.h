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

// The panel that may accompany a timed interstitial: a coin gift the player collects with its get button, which
// appears a moment after the panel so that the interstitial comes first. Whether the interstitial was shown does not
// matter; only the button grants the coins.
class RewardedISPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<RewardedISPanel>& type);

    // Plays the opening sound and hides the get button for 1.3 s.
    void OnEnable() override;

    // Stores the gift and writes it as a decimal number.
    void Init(int amount);
    // Bound to the get button in the scene: grants the coins with flying icons and hides the panel.
    void OnGetButtonClicked();

    engine::Ref<engine::Text> txtRewardAmount; // The gift's label; may be null.
    engine::Ref<engine::Button> getButton;     // Collects the gift; may be null.
    int rewardAmount = 0;                      // Coins granted by the get button.

private:
    void ActiveGetButton();
};

} // namespace game
