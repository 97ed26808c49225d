#pragma once

#include <deque>

#include "core/GameTypes.h"
#include "core/Popup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

namespace game {

class RewardedISPanel;

// The HUD of one restaurant scene and its popup queue.
// FIXME: only what the ad pacing and the boosters use exists so far: whether a popup is queued, the queue itself
// (nothing opens its panels yet), the interstitial notice, the rewarded-interstitial panel, the booster timers and
// the new-day panel. The notice box's slide comes with the HUD work.
class UIManager final : public engine::Component {
public:
    static inline engine::StaticInstance<UIManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The popup queue was not empty at its last pass. Timed interstitials wait while it is true.
    bool HasPopup() const { return hasPopup; }
    void SetHasPopup(bool value) { hasPopup = value; }
    // Appends a panel at the tail of the popup queue.
    void AddToPopupQ(Popup popup);

    // Slides the interstitial notice box in (true) or out (false).
    void ShowISAdNotifyBox(bool show);
    // Fills the rewarded-interstitial panel with the tuned coin gift and shows it.
    void ShowRewardedIsPanel();
    // Shows or hides the timer of a booster: the speed and capacity boxes, and the night's daylight timer text;
    // other boosters have none.
    void ShowBoosterTimer(BoosterType type, bool active);
    // Queues the new-day panel, not yet shown, stopping the player.
    void ShowDayStartPanel();

    std::deque<Popup> popupQ;

    engine::Ref<engine::Text> ISAdNotifyText;       // Seconds left before an interstitial; may be null.
    engine::Ref<engine::Image> ISAdNotifyFillImage; // Ring that fills over the countdown; may be null.
    engine::Ref<RewardedISPanel> rewardedISPanel;   // The coin gift offered with an interstitial; may be null.
    engine::Ref<engine::Object> speedBoosterTimerBox;
    engine::Ref<engine::Object> capacityBoosterTimerBox;
    engine::Ref<engine::Text> speedBoosterTimerText; // Written by the booster service once a second.
    engine::Ref<engine::Text> capacityBoosterTimerText;
    engine::Ref<engine::Object> dayStartPanel;

private:
    bool hasPopup = false;
};

} // namespace game
