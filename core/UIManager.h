#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "core/Popup.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"
#include "live/shop/ShopTypes.h"

namespace engine {
class Animator;
class Canvas;
class Image;
class Object;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class BattlePassPanel;
class BoosterPanel;
class CleanZoneInstantlyPanel;
class DirtyZone;
class FreeRewardPanel;
class LevelUpPanel;
class RewardedISPanel;
class ShopPopup;
class SkinOfferPanel;
class UpgradePanel;

// The HUD of one restaurant scene. It holds the wallet texts, the HUD buttons and badges and the panels, and owns the
// popup queue: every panel that must not overlap another is put into one first-in-first-out queue of Popup records,
// and a routine opens the panel at the head, waits until the player closes it and moves on to the next, looking once
// every 0.5 s (once a second while a camera tour is queued). Most openers show their panel themselves and queue it as
// shown, so it opens at once and its record only holds its place in line.
//
// Rewards are made visible here too: icons burst from the middle of the HUD and fly into their wallet box, which
// pulses when they touch it; wallet texts count up; pooled labels rise over the place where money was earned. None
// of the effects changes game state.
//
// A later copy keeps running with its own queue but is not the instance.
class UIManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIManager>& type);
    static inline engine::StaticInstance<UIManager> Instance;

    static constexpr float IncomeEffectMinDelay = 0.1f; // Seconds.
    static constexpr float IncomeMoveDuration = 0.4f;   // Seconds.

    // Claims the instance and takes the current restaurant from the loader.
    void Awake() override;
    // The start sequence: notices, level display, upgrade rows, box animators, the HUD tick, the first-start
    // character selection, the popup routine and the reward-track badge.
    void Start() override;
    void OnDestroy() override;

    // Popup queue.
    // Appends the record at the tail; the routine does the rest at its next pass.
    void AddToPopupQ(Popup popup);
    // The queue was not empty at the routine's last pass; it may lag the queue by one pass.
    bool HasPopup() const { return hasPopup; }
    void SetHasPopup(bool value) { hasPopup = value; }
    // Joystick drags are ignored: HasPopup, and the record at the head stops the player.
    bool StopPlayerMovement() const;

    // The HUD's number display: "0.#" (at most one decimal, rounded half away from zero, no ".0"); from 1,000
    // divided into K, M, B, T and Qd; from 1e18 the whole number followed by "Zil". The range is chosen before
    // rounding, so 999,960 shows as 1000K.
    static std::string NumberToDisplayText(double num);
    // Writes a HUD text (a null text is skipped) and reads one (empty for null).
    static void SetLabel(const engine::Ref<engine::Text>& label, std::string text);
    static std::string GetLabel(const engine::Ref<engine::Text>& label);

    // Panel openers.
    void ShowShop();
    void ShowUpgradePopup();
    void HideUpgradePopup();
    void ShowQuestPanel();
    void OpenMap(bool show);
    void OnSettingsButtonClicked();
    void OpenDailyRewardPanel();
    void OpenAreaCompleteRewardPanel(int value);
    void ShowTicketPanel();
    void ShowNightClubPanel();
    void OnAllSceneButtonClicked();
    void ShowDebugPanel();
    // Fills the skin offer, then queues it 1 s later (the delayed call "ShowSkinOffer").
    void ShowSkinOfferPanel(VersionName skinVersion, bool isTutorial);
    void ShowSkinOffer();
    void ShowRestaurant2SkinOffer();
    void ShowRestaurant3SkinOffer();
    void ShowRestaurant4SkinOffer();
    void ShowRestaurant5SkinOffer();
    void ShowDayFinishPanel();
    void ShowNightInstantCleanPanel();
    void ShowDayStartPanel();
    void ShowOfflineEarningPanel();
    void ShowCleanBotPanel();
    void ShowDeliveryCustomerPanel(bool show);
    void ShowDirtyZoneInstantCleanPanel(DirtyZone* dirtyZone);
    void ShowDeliveryTimeSkipPanel();
    void ShowRateUsPopup();
    void ShowEndlessPanel();
    void ShowRewardedIsPanel();
    // Queues the level-up panel 2 s later (the delayed call "ShowLevelUpPanelWithDelay") for the level reached now.
    // Each level-up gets its own showing, so two level-ups within the delay show the panel twice, once per level.
    void ShowLevelUpPanel();
    void ShowLevelUpPanelWithDelay();
    // The oldest level whose showing has not taken it yet; `fallback` when none waits (the panel opened another way).
    int TakePendingLevelUp(int fallback);
    void ShowBattlePassPanel();
    void ShowHalloweenIntroPanel();
    void ShowHalloweenScorePanel();

    // Button groups, badges, bars and boxes.
    // The tutorial reveals the HUD's buttons; the first call of each also reports them available, once per install.
    void ShowFirstUIButtons(bool show);
    void ShowSecondUIButtons(bool show);
    void ShowUIButtons(bool show);
    void UpdateShopHint();
    // Shows the reward-track badge while a reached level has a reward not yet taken; hides it when all are taken.
    void CheckBattlePassHint();
    // Counts the HUD's daily-reward timer down to the end of the saved claim day and shows it; the HUD's one-second
    // tick writes it and hides it once the next reward is due.
    void ResetDailyRewardTimer();
    // Fills the level bar towards the restaurant's star share (1 s later, over 0.5 s) and writes its texts. A level
    // that needs no stars reads full.
    void UpdateLevelProgress();
    void ShowBoosterTimer(BoosterType type, bool active);
    void UpdateUnderWaterProgress(float value);
    void ShowUnderWaterProgress(bool show);
    void UpdateOpponentCount(std::string_view text);
    void ShowISAdNotifyBox(bool show);
    void OnZoomBtnClicked();
    void ChangeZoomIcon(bool isZoomedOut);
    void OnVipCustomerButtonClicked();
#ifdef TIDYTABLES_DEVELOPER
    // Developer build only: buys every table, cleaner and zone block of the scene.
    void OpenAllRelaxPos();
#endif
    void StartShakeMoneyBox(CurrencyType currencyType);
    void StopShakeMoneyBox(CurrencyType currencyType);

    // Reward effects. Icons are made under gameCanvas and vanish when they touch their box.
    void AddMoneyMoneyBoxEffect();
    void AddGemGemBoxEffect();
    void AddSkipitBoxEffect();
    void AddStarBoxEffect();
    void UIMoneyEffect(int count);
    void UISkipitEffect(int count);
    // Icons burst from the middle of canvasTransform (or rise 200, with moveUp) and then fly into icon.
    void UICollectEffect(engine::Ref<engine::Object> canvasTransform, const engine::TemplateRef& iconTemplate,
        engine::Ref<engine::Image> icon, int count, bool moveUp);
    void UIGemEffect(int count);
    // One big ticket, whatever count is.
    void UITicketEffect(int count);
    // Stars into the level bar, only once the restaurant's opening clean-up is done.
    void UIGetStarEffect(int count);
    void UIStarEffect(const engine::TemplateRef& prefab, engine::Object* destination, int count, float scale,
        float duration, float delay);
    // Coins from a world point's place on the screen into the coin box.
    void IncomeEffect(engine::Vec3 worldPosition, int count);
    // The money rain: 15 coins, one every 0.04 s.
    void UIVideoMoneyEffect();
    // Counts a text from one amount to another: after delay seconds, ten steps 0.05 s apart, then the last amount,
    // each as extraSign and the value in the number display or as a general number. A count whose text is
    // destroyed ends silently; stopping it leaves the text where it stands.
    engine::RoutineHandle IncrementalTextAdd(float firstAmount, float lastAmount,
        engine::Ref<engine::Text> textComponent, std::string extraSign, float delay, bool numberToDisplay);
    // Pooled world labels: "+" and the value above a payment, or "+" and the value in the number display above binned
    // trash.
    void MoneyIncomeEffect(engine::Vec3 position, float value);
    void MoneyIncomeEffect2(engine::Vec3 position, float value);
    void UIIncomeEffect(engine::Vec3 startPosition, const engine::TemplateRef& prefab, engine::Object* destination,
        int count, float scale, float duration, float delay);
    void CollectEffect(engine::Vec3 startPosition, const engine::TemplateRef& uiTemplate, engine::Object* destination);

    // State that others read.
    RestaurantName CurrentArea() const { return currentArea; }
    BattlePassPanel* CurrentBattlePassPanel() const;
    void SetCurrentBattlePassPanel(BattlePassPanel* panel);
    engine::Animator* MoneyBoxAnim() const;
    engine::Animator* GemBoxAnim() const;
    engine::Animator* SkipitBoxAnim() const;
    engine::Animator* StarBoxAnim() const;
    int RateUsPanelCounter() const { return rateUsPanelCounter; }

    // The queue of panels; the head is the panel shown or about to be. Append with AddToPopupQ.
    std::deque<Popup> popupQ;

    // Fields set on the HUD's object. Every reference may be null; what it would show is then skipped.
    // Wallets.
    engine::Ref<engine::Text> coinAmountText;   // Coins in the number display.
    engine::Ref<engine::Text> gemAmountText;    // Gems as a plain integer.
    engine::Ref<engine::Text> skipItAmountText; // Skip-it tickets as a plain integer.
    engine::Ref<engine::Text> ticketAmountText; // Tickets, "/" and 6.
    engine::Ref<engine::Object> moneyBox;       // The three wallet boxes and the star box; each pulses through the
    engine::Ref<engine::Object> gemBox;         // animator on its object (one is added when the box has none).
    engine::Ref<engine::Object> ticketBox;
    engine::Ref<engine::Object> starIconBox;
    // Canvases and templates.
    engine::Ref<engine::Object> gameCanvas;      // The HUD canvas: parent of flying icons and of panels from templates.
    engine::Ref<engine::Object> notifyCanvas;    // The canvas of notices.
    engine::Ref<engine::Object> panels;          // Parent of the character selection.
    engine::TemplateRef characterSelectionPanel; // Shown once, at the first start of the game; may be unset.
    engine::TemplateRef ticketPanel;             // Copied under gameCanvas by ShowTicketPanel.
    engine::TemplateRef rateUsPanel;             // Copied under gameCanvas by ShowRateUsPopup.
    // Panels.
    engine::Ref<engine::Object> upgradePanel; // Carries the UpgradePanel; may be null.
    engine::Ref<engine::Object> map2DPanel;
    engine::Ref<engine::Object> map3DPanel;
    engine::Ref<engine::Object> settingsPanel;
    engine::Ref<engine::Object> nightClubPanel;
    engine::Ref<engine::Object> dayFinishPanel;
    engine::Ref<engine::Object> nightInstantCleanPanel;
    engine::Ref<engine::Object> dayStartPanel;
    engine::Ref<engine::Object> offlineEarningPanel;
    engine::Ref<engine::Object> cleanBotPanel;
    engine::Ref<engine::Object> deliveryCustomerPanel;
    engine::Ref<engine::Object> denugPanel;
    engine::Ref<engine::Object> skipDeliveryTimePanel;
    engine::Ref<engine::Object> endlessRewardPanel;
    engine::Ref<engine::Object> questPanel;
    engine::Ref<engine::Object> halloweenIntroPanel;
    engine::Ref<engine::Object> halloweenScorePanel;
    engine::Ref<engine::Object> allScenesPanel;
    engine::Ref<RewardedISPanel> rewardedISPanel;
    engine::Ref<LevelUpPanel> levelUpPanel;
    engine::Ref<CleanZoneInstantlyPanel> dirtyZoneInstantCleanPanel;
    engine::Ref<FreeRewardPanel> freeRewardPanel;
    engine::Ref<SkinOfferPanel> skinOfferPanel;
    engine::Ref<BattlePassPanel> battlePassPopup;
    engine::Ref<ShopPopup> shopPopup;
    engine::Ref<BoosterPanel> boosterPanel; // Opened by booster pickups.
    // Button groups the tutorial reveals.
    engine::Ref<engine::Object> leftButtons;
    engine::Ref<engine::Object> rightButtons;
    engine::Ref<engine::Object> mapButton;
    engine::Ref<engine::Object> skinButton;
    engine::Ref<engine::Object> upgradeButton;
    // Badges: shown and hidden with their objects.
    engine::Ref<engine::Image> shopHint;
    engine::Ref<engine::Image> mapHint;
    engine::Ref<engine::Image> battlePassHint;
    engine::Ref<engine::Object> upgradeHintImage;
    bool updateHint = true; // Refreshes the upgrade badge at every HUD tick.
    // Level progress.
    engine::Ref<engine::Image> levelProgressImage;  // Filled 0..1 with the star share.
    engine::Ref<engine::Text> levelProgressText;    // Stars, "/" and the stars needed.
    engine::Ref<engine::Text> PlayerLevelText;      // Shown only where level system V2 applies.
    engine::Ref<engine::Image> nextRestaurantImage; // Shown only where it does not.
    engine::Ref<engine::Object> progressLevelBox;   // The level bar's box that stars fly into.
    // Timer boxes and texts written by other parts.
    engine::Ref<engine::Object> speedBoosterTimerBox;
    engine::Ref<engine::Object> capacityBoosterTimerBox;
    engine::Ref<engine::Text> speedBoosterTimerText;
    engine::Ref<engine::Text> capacityBoosterTimerText;
    engine::Ref<engine::Object> deliveryTimerBox;
    engine::Ref<engine::Text> deliveryTimerText;
    engine::Ref<engine::Object> deliveryEnabledButton;
    engine::Ref<engine::Object> deliveryDisabledButton;
    engine::Ref<engine::Object> deliveryTutBox;
    engine::Ref<engine::Image> ISAdNotifyFillImage;
    engine::Ref<engine::Text> ISAdNotifyText;
    engine::Ref<engine::Image> ISNotifyBox; // Slides in to anchored x 0 and out to -200.
    engine::Ref<engine::Object> cleanBotTimerBox;
    engine::Ref<engine::Text> cleanBotTimerText;
    engine::Ref<engine::Image> dustyFloorProgress;
    engine::Ref<engine::Object> dirtyFloorIconDisabled;
    engine::Ref<engine::Object> dustyFloorAlert;
    engine::Ref<engine::ParticleSystem> money2xParticle;
    engine::Ref<engine::Object> mapTutBox; // The map hint.
    std::string skipItSprite;              // Sprite of a buy point's free box.
    std::string btnGray;                   // Sprite of a disabled button.
    std::string btnGreen;                  // Sprite of an enabled buy button.
    std::string btnYellow;                 // Sprite of an active take button (the endless reward cards).
    // Other.
    engine::Ref<engine::Text> dailyRewardTimer;
    int64_t remainingDailyRewardTime = 0; // Seconds until the next daily reward.
    engine::Ref<engine::Object> underWaterProgress;
    engine::Ref<engine::Image> underWaterProgressBar;
    // Colour keys of the under-water bar, evenly spaced over 0..1 and blended between; empty keeps the bar's colour.
    std::vector<engine::Color> progressColor;
    engine::Ref<engine::Text> lostObjectText;
    engine::Ref<engine::Text> lostObjectText2; // Pulses (grows and fades) at every change.
    engine::Ref<engine::Image> zoomImage;
    std::string zoomIn;  // Sprite shown while zoomed out.
    std::string zoomOut; // Sprite shown otherwise.
    // Flying icons: templates carrying a RectTrigger and a DestroyOnTrigger with their box's tag.
    engine::TemplateRef moneyPrefab;
    std::vector<engine::TemplateRef> moneyPrefabs; // Coins of the money rain, one picked at random per icon.
    engine::TemplateRef starUIPrefab;
    engine::TemplateRef gemUIPreafab;
    engine::TemplateRef ticketUIPrefab;   // Also the skip-it icon.
    engine::Ref<engine::Image> moneyIcon; // The icons of the boxes that flying icons end in.
    engine::Ref<engine::Image> gemIcon;
    engine::Ref<engine::Image> ticketIcon;

private:
    // How a pooled income label rises: height above the position it starts at, how far it rises in 0.5 s, how long it
    // then stands, and how long it takes to shrink away.
    struct IncomeLabelMotion {
        float startHeight = 0.0f;
        float rise = 0.0f;
        float pause = 0.0f;
        float shrink = 0.0f;
    };
    void ShowIncomeLabel(engine::Vec3 position, const std::string& text, IncomeLabelMotion motion);
    engine::Routine _ProcessPopupQ();
    engine::Routine _UpdateUI();
    engine::Routine _MoveMoneyToUI();
    engine::Routine _IncrementalTextAdd(float firstAmount, float lastAmount, engine::Ref<engine::Text> textComponent,
        std::string extraSign, float delay, bool numberToDisplay);
    // One pass of the popup routine; the seconds to wait before the next.
    double ProcessPopupQOnce();
    void UpdateHints();
    void CountRateUs();
    void UpdateDailyRewardTimer();
    // Queues a panel: shows it first when shown is true.
    void Queue(engine::Object* panel, bool shown, bool stopsPlayer);
    void PlayClick();
    // A flying icon from a template under gameCanvas (or another parent), at the parent's centre; null without one.
    engine::Object* MakeIcon(const engine::TemplateRef& prefab, engine::Object* parent);
    engine::Object* GameCanvasObject() const;
    static engine::Object* ObjectOf(engine::Component* component);

    RestaurantName currentArea = RestaurantName::Restaurant1;
    bool hasPopup = false;
    int rateUsPanelCounter = 0;
    std::deque<int> pendingLevelUps; // Levels reached whose level-up panel has not shown yet, oldest first.
    engine::Ref<UpgradePanel> upgradePanelManager;
    engine::Ref<BattlePassPanel> currentBattlePassPanel;
    engine::Ref<engine::Animator> moneyBoxAnim;
    engine::Ref<engine::Animator> gemBoxAnim;
    engine::Ref<engine::Animator> skipitBoxAnim;
    engine::Ref<engine::Animator> starBoxAnim;
};

} // namespace game
