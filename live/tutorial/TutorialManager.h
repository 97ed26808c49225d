#pragma once

#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class Block;
class TutorialCollider;

// The guided first session of restaurant 1, and the one-time hints that come later in every restaurant.
//
// The tutorial is one saved step ("TutStep", for the whole game, written at every change) and a loop that looks at
// it every 0.5 s, the first time at once, and shows the guide for it: the trigger volume at the next place to walk to
// (the cash desk, the first table, the trash bin, the first table again to wash it), the guide line "Collect the
// garbage!", the hand on the upgrade button, the skin offer. The places the player walks into and the panels raise
// the step; the loop raises a few itself:
//   step 6  opens the cashier's buy point 3 s later and goes on to 7 at once;
//   step 7  waits until the cashier is bought (ShowUpgradePanelTut), shows the HUD's buttons and the upgrade hand;
//   step 8  waits for the upgrade panel's free level (with the upgrades tutorial off it goes on by itself, and so it
//           does when the free level was taken, or the capacity bought, before: the panel offers it no more);
//   step 9  hides the hand, goes on to 10 and asks for notification permission 3 s later;
//   step 10 waits until the skin offer may come (SkinTutorialCanBeShown), shows the map and skin buttons and offers
//           the tutorial's free skin (with the skins tutorial off the skin is simply given, and the step stays 11);
//   step 12 shows the hand on the skin button and ends the tutorial at 13.
// Both HUD button groups are hidden in a scene that starts at step 3 or less. The analytics of steps 1, 3, 4, 5 and
// 7 go out on the first pass at that step in each scene, so a restart sends them again.
//
// The hints: the upgrade hand for the trash bins ("TUT_TBUP") and for the clean bot ("TUT_CBUP"), each until done
// once; the reward-track hint after the cashier opens, whose panel opens zone 1 when it closes; the cockroach that
// starts the Halloween event.
//
// In the tutorial scene the first table's purchase raises step 0 (StepUp) and a volume at its seat, which the first
// guest's contact raises once and then removes, raises step 2. OnCustomerEnter and OnCustomerExit raise the step at
// every call with true, and a seat is touched by every guest of the game, so no seat is bound to them. The
// cashier's purchase opens the gates of steps 7 and 10 and calls TutAfterCashier; zone 2's purchase calls
// ShowCockroachTut in every restaurant; closing the clean bot's upgrades calls HideCleanBotUpgradeTut.
//
// A restart must never leave restaurant 1 stuck: a scene that starts at step 7 or later with the cashier neither on
// sale nor bought (the game was left in the 3 s before it opens) puts the cashier's buy point up at once.
//
// A save that bought the first table while the step is still 0 was played before the guide ran (restaurant 1
// without the tutorial): the guide is taken as done (saved as 13) and the cashier is opened at once, so the player
// finds the restaurant as it was, customers seated and the whole HUD shown.
//
// A scene that carries only the hints (hintsOnly: no step volumes, the later restaurants) cannot walk the tutorial:
// there a step short of the end reads as the end, so the HUD and the readers of the step act as after the tutorial.
// The save keeps the step the player really reached.
class TutorialManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TutorialManager>& type);
    static inline engine::StaticInstance<TutorialManager> Instance;

    static constexpr std::string_view kGuideText = "Collect the garbage!";
    static constexpr int kFinishedStep = 13;
    static constexpr int kFreeUpgradeTutStep = 8; // The step that the upgrade panel's free level ends.
    static constexpr float kLoopSeconds = 0.5f;
    static constexpr float kCashierDelaySeconds = 3.0f;
    static constexpr float kUpgradeHandDelaySeconds = 2.0f;
    static constexpr float kNotificationDelaySeconds = 3.0f;
    static constexpr float kCockroachDelaySeconds = 3.0f;

    // Claims the instance (the first copy only) and reads the saved step back.
    void Awake() override;
    // Hides the HUD's buttons at step 3 or less, starts the loop and catches up what a restart left undone.
    void Start() override;
    void OnDestroy() override;

    int Step() const { return step; }
    // Stores the step and saves it at once.
    void SetStep(int value);
    void StepUp() { SetStep(step + 1); }

    // Scene calls (trigger volumes, blocks' events, buttons).
    // Clears the guide line and raises the step.
    void OnPlayerEnter();
    void OnPlayerExit() { }
    // Raise the step when the argument is true.
    void OnCustomerEnter(bool increaseStep);
    void OnCustomerExit(bool increaseStep);
    // The gates of steps 7 and 10.
    void ShowUpgradePanelTut() { upgradePanelShouldShow = true; }
    void SkinTutorialCanBeShown() { skinTutUnlocked = true; }
    // After the cashier opens: the reward-track hint where the level system with rewards applies, else zone 1.
    void TutAfterCashier();
    // Opens zone 1 with its "clean the rest" text and the vacuum, unless it is open or missing.
    void UnlockZone1();
    // 3 s later, while the Halloween event is on and not started: a tutorial cockroach that the camera visits, then
    // the event's intro panel and its start.
    void ShowCockroachTut();

    // The trash-bin upgrade hint: shown by a bin that filled, read by the upgrade panel.
    bool TrashBinUpgradeTutIsActive() const { return trashBinUpgradeTutIsActive; }
    bool TrashBinUpgradeTutDone() const;
    void ShowTrashBinUpgradeTut();
    // Hides the hint and saves it as done, so it never comes back.
    void HideTrashBinUpgradeTut();
    // The clean-bot upgrade hint: shown by the clean-bot panel until done once.
    bool CleanBotUpgradeTutDone() const;
    void ShowCleanBotUpgradeTut();
    void HideCleanBotUpgradeTut();

    int step = 0;        // The current step; read from the save when the object is created.
    bool IsActive = true; // The loop runs while it is set.

    // Scene fields. Every reference may be null; what it would show is then skipped.
    engine::Ref<TutorialCollider> serveManuallyTutCollider;  // At the cash desk; shown at step 1.
    engine::Ref<TutorialCollider> firstBlockTutCollider;     // At the first table; shown at step 3 (collect).
    engine::Ref<TutorialCollider> trashBinTutCollider;       // At the trash bin; shown at step 4.
    engine::Ref<TutorialCollider> firstBlockWashTutCollider; // At the first table; shown at step 5 (wash).
    engine::Ref<Block> cashier;                  // Its buy point opens after step 6; once bought zone 1 may open.
    engine::Ref<Block> zone1;                    // Opened by UnlockZone1.
    engine::Ref<Block> firstBlock;               // The first table; bought at step 0, the guide is taken as done.
    engine::Ref<engine::Text> tutorialText;      // The guide line.
    engine::Ref<engine::Object> upgradeHand;     // Pointing hand on the HUD's upgrade button.
    engine::Ref<engine::Object> skinHand;        // Pointing hand on the HUD's skin button.
    engine::Ref<engine::Object> txtCleanTheRest; // Shown when zone 1 opens.
    engine::Ref<engine::Object> vaccum;          // The vacuum, shown when zone 1 opens.
    engine::Ref<engine::Object> battlePassOpenTutPanel; // Asks the player to open the reward track.
    bool hintsOnly = false; // The scene has no step volumes: a step short of the end reads as the end.

private:
    engine::Routine TutorialCoroutine();
    // One pass of the loop.
    void ProcessSteps();
    void ShowArrowAboveCashier();
    void ShowArrowAboveFirstBlock();
    void ShowArrowAboveTrashBin();
    void ShowArrowAboveFirstBlockForWash();
    void UnlockCashierBuilder();
    void ShowHandOnUpgradeUIButton();
    void ShowUpgradeTut();
    // The upgrade panel still has the free level to offer (the player is at capacity level 1).
    static bool FreeUpgradeCanCome();
    void RequestNotifAuthorization();
    void ShowSkinOffer();
    engine::Routine ShowBattlePassTut();
    void _ShowCockroachTut();
    void ShowHalloweenPanel();
    // Asks the platform for permission to show reminders.
    void AskForNotificationPermission();
    void CatchUpCashier();
    void TakeOverAPlayedRestaurant();
    // A hint-only scene reads a step short of the end as the end.
    void ReadHintsOnlyStep();
    static void ShowVolume(const engine::Ref<TutorialCollider>& volume);
    void SetGuideText(std::string_view text);

    bool upgradePanelShouldShow = false;
    bool skinTutUnlocked = false;
    // Once per scene: the analytics of the step have gone out.
    bool manualServeEvent = false;
    bool collectTrashEvent = false;
    bool throwTrashEvent = false;
    bool washEvent = false;
    bool upgradeButtonEvent = false;
    bool trashBinUpgradeTutIsActive = false;
};

} // namespace game
