#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/GameTypes.h"
#include "core/Popup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

namespace game {

class RewardedISPanel;

// The HUD of one restaurant scene and its popup queue: the wallet texts, the map hint, the counting and flying-icon
// effects of rewards, the interstitial notice, the booster timers. A later copy keeps running but is not the
// instance.
// FIXME: nothing opens the queued panels yet, the reward icons do not fly, the level bar and the notice box's slide
// come with the HUD work.
class UIManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIManager>& type);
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

    // The HUD's number display: "0.#" (at most one decimal, rounded half away from zero, no ".0"); from 1,000 divided
    // into K, M, B, T and Qd; from 1e18 the whole number followed by "Zil". The range is chosen before rounding, so
    // 999,960 shows as 1000K.
    static std::string NumberToDisplayText(double num);

    // Counts a text from one amount to another: after delay seconds, ten steps 0.05 s apart, then the last amount.
    // Each step shows extraSign and the value, in the number display or as a plain number. The returned routine
    // runs on the HUD; stopping it leaves the text where it stands.
    engine::RoutineHandle IncrementalTextAdd(float firstAmount, float lastAmount,
        engine::Ref<engine::Text> textComponent, std::string extraSign, float delay, bool numberToDisplay);

    // Reward effects: icons flying into the wallet boxes. They change no state.
    void UIMoneyEffect(int count);
    void UISkipitEffect(int count);
    void UIGemEffect(int count);
    // Icons of a template burst on a canvas and fly into an icon.
    void UICollectEffect(engine::Ref<engine::Object> canvasTransform, const engine::TemplateRef& iconTemplate,
        engine::Ref<engine::Image> icon, int count, bool moveUp);
    // Redraws the level bar from the current restaurant's stars.
    void UpdateLevelProgress();
    // Opens the level-up panel 2 s later, through the delayed call "ShowLevelUpPanelWithDelay".
    void ShowLevelUpPanel();
    // Shows the lost-object count.
    void UpdateOpponentCount(std::string_view text);

    // Writes a text onto a HUD label (a null label is skipped).
    static void SetLabel(const engine::Ref<engine::Text>& label, std::string text);
    static std::string GetLabel(const engine::Ref<engine::Text>& label);

    std::deque<Popup> popupQ;

    engine::Ref<engine::Text> coinAmountText;   // Coin wallet label; may be null.
    engine::Ref<engine::Text> gemAmountText;    // Gem wallet label; may be null.
    engine::Ref<engine::Text> skipItAmountText; // Skip-it wallet label; may be null.
    engine::Ref<engine::Object> mapTutBox;      // The map hint, shown once restaurant 1 is full; may be null.
    engine::Ref<engine::Object> notifyCanvas;   // Parent of notices and of icons flying to other icons; may be null.
    engine::TemplateRef moneyPrefab;            // Coin icon; may be unset.
    engine::TemplateRef ticketUIPrefab;         // Skip-it ticket icon; may be unset.

    engine::Ref<engine::Text> ISAdNotifyText;       // Seconds left before an interstitial; may be null.
    engine::Ref<engine::Image> ISAdNotifyFillImage; // Ring that fills over the countdown; may be null.
    engine::Ref<RewardedISPanel> rewardedISPanel;   // The coin gift offered with an interstitial; may be null.
    engine::Ref<engine::Object> speedBoosterTimerBox;
    engine::Ref<engine::Object> capacityBoosterTimerBox;
    engine::Ref<engine::Text> speedBoosterTimerText; // Written by the booster service once a second.
    engine::Ref<engine::Text> capacityBoosterTimerText;
    engine::Ref<engine::Object> dayStartPanel;

private:
    engine::Routine _IncrementalTextAdd(float firstAmount, float lastAmount, engine::Ref<engine::Text> textComponent,
        std::string extraSign, float delay, bool numberToDisplay);
    void ShowLevelUpPanelWithDelay();

    bool hasPopup = false;
};

} // namespace game
