#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class RewardedISPanel;

// The HUD of one restaurant scene and its popup queue.
// FIXME: only what the ad pacing uses exists so far: whether a popup is queued, the interstitial notice and the
// rewarded-interstitial panel. The queue itself, and the notice box's slide, come with the HUD work.
class UIManager final : public engine::Component {
public:
    static inline engine::StaticInstance<UIManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The popup queue was not empty at its last pass. Timed interstitials wait while it is true.
    bool HasPopup() const { return hasPopup; }
    void SetHasPopup(bool value) { hasPopup = value; }

    // Slides the interstitial notice box in (true) or out (false).
    void ShowISAdNotifyBox(bool show);
    // Fills the rewarded-interstitial panel with the tuned coin gift and shows it.
    void ShowRewardedIsPanel();

    engine::Ref<engine::Text> ISAdNotifyText;       // Seconds left before an interstitial; may be null.
    engine::Ref<engine::Image> ISAdNotifyFillImage; // Ring that fills over the countdown; may be null.
    engine::Ref<RewardedISPanel> rewardedISPanel;   // The coin gift offered with an interstitial; may be null.

private:
    bool hasPopup = false;
};

} // namespace game
