/*
 * Drives the first-play tutorial from a saved step number that a looping routine polls. Each pass
 * acts on the current step: it shows a trigger volume, sends analytics or moves the step on, while
 * volumes and scene calls raise it from outside. Awake loads the step, and Start squares it with
 * what is already bought before the loop begins. Steps 7 and 10 also wait behind gate flags tied
 * to the cashier's purchase. The later hints, such as zone 1, the upgrades and the cockroach, run
 * on scene calls beside the steps.
 */
#include "live/tutorial/TutorialManager.h"

#include <string>
#include <string_view>

#include "core/EventManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/player/CharacterMovement.h"
#include "floor/player/ZoomManager.h"
#include "live/halloween/HalloweenManager.h"
#include "live/services/NotificationManager.h"
#include "live/shop/ShopManager.h"
#include "live/tutorial/TutorialCollider.h"
#include "upgrades/UpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutorialManager);

namespace {

// All three keys are the whole game's, not a restaurant's.
constexpr std::string_view kStepKey = "TutStep";
// Both hint keys are written when the hint is hidden; a missing key reads as 0, not done yet.
constexpr std::string_view kTrashBinUpgradeTutKey = "TUT_TBUP";
constexpr std::string_view kCleanBotUpgradeTutKey = "TUT_CBUP";

// Analytics numbers of the steps this guide starts; they are not values of the step.
constexpr int kServeCustomerOnCashDesk = 3;
// The two numberings drift apart: step 1 sends 3, step 3 sends 4, step 5 sends 6 and step 7 sends
// 10.
constexpr int kCollectTrash = 4;
constexpr int kThrowTrashInTrashbin = 5;
constexpr int kWashTable = 6;
constexpr int kOpenCashier = 7;
constexpr int kClickOnUpgradeButton = 10;

// The last step at which the HUD's buttons are hidden when a scene starts.
constexpr int kLastStepWithoutButtons = 3;
// From this step on the cashier's buy point is due.
constexpr int kCashierDueStep = 7;
// These waits lie before and after the wait for the popup queue; with an empty queue the hint
// comes after 3 + 1 = 4 seconds.
constexpr float kBattlePassHintSettleSeconds = 3.0f;
constexpr float kBattlePassHintLastSeconds = 1.0f;

void Show(const engine::Ref<engine::Object>& object, bool shown)
{
    // A null reference is skipped, so a scene may leave out any of the hint objects.
    if (engine::Object* o = object.Get())
        o->SetActive(shown);
}

} // namespace

void TutorialManager::Describe(engine::ComponentType<TutorialManager>& type)
{
    type.Field("step", &TutorialManager::step)
        .Field("serveManuallyTutCollider", &TutorialManager::serveManuallyTutCollider)
        .Field("firstBlockTutCollider", &TutorialManager::firstBlockTutCollider)
        .Field("trashBinTutCollider", &TutorialManager::trashBinTutCollider)
        .Field("firstBlockWashTutCollider", &TutorialManager::firstBlockWashTutCollider)
        .Field("cashier", &TutorialManager::cashier)
        .Field("firstBlock", &TutorialManager::firstBlock)
        .Field("zone1", &TutorialManager::zone1)
        .Field("tutorialText", &TutorialManager::tutorialText)
        .Field("upgradeHand", &TutorialManager::upgradeHand)
        .Field("skinHand", &TutorialManager::skinHand)
        .Field("txtCleanTheRest", &TutorialManager::txtCleanTheRest)
        .Field("vaccum", &TutorialManager::vaccum)
        .Field("battlePassOpenTutPanel", &TutorialManager::battlePassOpenTutPanel)
        .Field("hintsOnly", &TutorialManager::hintsOnly);
    type.Method("StepUp", &TutorialManager::StepUp)
        .Method("OnPlayerEnter", &TutorialManager::OnPlayerEnter)
        .Method("OnPlayerExit", &TutorialManager::OnPlayerExit)
        .Method("OnCustomerEnter", &TutorialManager::OnCustomerEnter)
        .Method("OnCustomerExit", &TutorialManager::OnCustomerExit)
        .Method("ShowUpgradePanelTut", &TutorialManager::ShowUpgradePanelTut)
        .Method("SkinTutorialCanBeShown", &TutorialManager::SkinTutorialCanBeShown)
        .Method("TutAfterCashier", &TutorialManager::TutAfterCashier)
        .Method("UnlockZone1", &TutorialManager::UnlockZone1)
        .Method("ShowCockroachTut", &TutorialManager::ShowCockroachTut)
        .Method("ShowTrashBinUpgradeTut", &TutorialManager::ShowTrashBinUpgradeTut)
        .Method("HideTrashBinUpgradeTut", &TutorialManager::HideTrashBinUpgradeTut)
        .Method("ShowCleanBotUpgradeTut", &TutorialManager::ShowCleanBotUpgradeTut)
        .Method("HideCleanBotUpgradeTut", &TutorialManager::HideCleanBotUpgradeTut);
}

void TutorialManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    // A game without a saved step starts at 0, and SetStep writes that value straight back.
    SetStep(engine::Services::GetPrefs().GetInt(kStepKey, 0));
    IsActive = true;
    // Customers made at the scene's start read the step already.
    ReadHintsOnlyStep();
}

void TutorialManager::Start()
{
    // Repeating the call from Awake is harmless, since a step already at kFinishedStep is left
    // alone.
    ReadHintsOnlyStep();
    // Comes before the checks below because it can move the step from 0 to kFinishedStep and buy
    // the cashier, and both are read next.
    TakeOverAPlayedRestaurant();
    // The cashier's purchase opens the gates of steps 7 and 10 (its scene calls); bought in an earlier session, it
    // opens them here, or a restart at either step would wait for good.
    if (const Block* desk = cashier.Get(); desk != nullptr && desk->IsBuildingUnlocked()) {
        upgradePanelShouldShow = true;
        skinTutUnlocked = true;
    }
    // A start at step 3 hides the buttons, a start at step 4 leaves them as they are.
    // ShowHandOnUpgradeUIButton shows both groups later.
    if (step <= kLastStepWithoutButtons) {
        if (UIManager* hud = UIManager::Instance.Get()) {
            hud->ShowFirstUIButtons(false);
            hud->ShowSecondUIButtons(false);
        }
    }
    // Before the loop's first pass, which may schedule the cashier itself.
    CatchUpCashier();
    StartRoutine(TutorialCoroutine());
    // Zone 1 follows an open cashier: a player who never opened the reward track gets it here.
    Block* zone = zone1.Get();
    const Block* desk = cashier.Get();
    // Unlocks only the block; the text and the vaccum that UnlockZone1 also shows are left as they
    // are.
    if (zone != nullptr && !zone->IsBuildingUnlocked() && desk != nullptr && desk->IsBuildingUnlocked())
        zone->UnlockBuilding();
}

void TutorialManager::OnDestroy()
{
    // Gives the slot up only if this manager holds it, so a second manager that never claimed it
    // does not clear the first one's.
    Instance.ClearIf(this);
}

void TutorialManager::ReadHintsOnlyStep()
{
    // Not written: a later visit to the tutorial still finds the step the player reached.
    if (hintsOnly && step < kFinishedStep)
        step = kFinishedStep;
}

void TutorialManager::SetStep(int value)
{
    // The step and its saved copy change together, so a restart resumes where the player stood.
    // Assigning step directly leaves the saved value behind, which only ReadHintsOnlyStep wants.
    step = value;
    engine::Services::GetPrefs().SetInt(kStepKey, value);
}

// The loop.

engine::Routine TutorialManager::TutorialCoroutine()
{
    // IsActive is read once per pass, so clearing it ends the loop after the current wait, not at
    // once.
    while (IsActive) {
        ProcessSteps();
        co_await engine::WaitSeconds(kLoopSeconds);
    }
}

void TutorialManager::ProcessSteps()
{
    // One case runs per pass, so a step set in a case is acted on at the next pass: 8 moves to 9
    // and 9 to 10 one loop wait apart.
    switch (step) {
    case 1:
        ShowArrowAboveCashier();
        // The case runs on every pass while the step stays at 1; the flag keeps the event to a
        // single send. Steps 3, 4, 5 and 7 do the same with flags of their own.
        if (!manualServeEvent) {
            manualServeEvent = true;
            EventManager::TutorialStepStarted(kServeCustomerOnCashDesk);
        }
        break;
    case 3:
        ShowArrowAboveFirstBlock();
        // The completion reported here closes the analytics step opened at step 1, as step 2 sends
        // nothing.
        if (!collectTrashEvent) {
            collectTrashEvent = true;
            EventManager::TutorialStepCompleted();
            EventManager::TutorialStepStarted(kCollectTrash);
        }
        break;
    case 4:
        ShowArrowAboveTrashBin();
        if (!throwTrashEvent) {
            throwTrashEvent = true;
            EventManager::TutorialStepCompleted();
            EventManager::TutorialStepStarted(kThrowTrashInTrashbin);
        }
        break;
    case 5:
        ShowArrowAboveFirstBlockForWash();
        if (!washEvent) {
            washEvent = true;
            EventManager::TutorialStepCompleted();
            EventManager::TutorialStepStarted(kWashTable);
        }
        break;
    case 6:
        // Moving to 7 in the same pass keeps the next pass from scheduling this unlock a second
        // time.
        Invoke("UnlockCashierBuilder", kCashierDelaySeconds, [this] { UnlockCashierBuilder(); });
        SetStep(7);
        break;
    case 7:
        ShowHandOnUpgradeUIButton();
        if (!upgradeButtonEvent && RemoteConfigManager::UpgradesTutorialEnabled()) {
            upgradeButtonEvent = true;
            EventManager::TutorialStepStarted(kClickOnUpgradeButton);
        }
        break;
    case 8:
        // With the upgrades tutorial on and a free level still to come, the step stays at 8 until
        // it is raised from outside this loop. Otherwise there is no upgrade to wait for, so a
        // player at capacity level 2 goes on to 9.
        if (!RemoteConfigManager::UpgradesTutorialEnabled() || !FreeUpgradeCanCome())
            SetStep(9);
        break;
    case 9:
        // The hand goes away here whichever way step 8 ended, by the player or by the skip.
        Show(upgradeHand, false);
        SetStep(10);
        Invoke("RequestNotifAuthorization", kNotificationDelaySeconds, [this] { RequestNotifAuthorization(); });
        break;
    case 10:
        // Runs again on each pass until the gate opens; ShowSkinOffer then sets step 11 itself.
        ShowSkinOffer();
        break;
    case 12:
        // The step reaches 13 with or without the hand, so turning the skins tutorial off does not
        // hold up the end.
        if (RemoteConfigManager::SkinsTutorialEnabled())
            Show(skinHand, true);
        SetStep(13);
        break;
    default:
        // Steps 0, 2 and 11 wait for the player and the panels; from 13 on the tutorial is over.
        break;
    }
}

// Called on every pass while the step lasts, so a volume switched off in the meantime comes back
// on.
void TutorialManager::ShowVolume(const engine::Ref<TutorialCollider>& volume)
{
    // A volume that destroyed itself reads null here and is left alone.
    if (TutorialCollider* v = volume.Get())
        v->GetObject().SetActive(true);
}

void TutorialManager::SetGuideText(std::string_view text)
{
    UIManager::SetLabel(tutorialText, std::string(text));
}

void TutorialManager::ShowArrowAboveCashier()
{
    ShowVolume(serveManuallyTutCollider);
}

void TutorialManager::ShowArrowAboveFirstBlock()
{
    // Of the four arrow steps only this one sets the guide text. It is set again on each pass
    // until the player enters a volume, when OnPlayerEnter clears it and raises the step.
    SetGuideText(kGuideText);
    ShowVolume(firstBlockTutCollider);
}

void TutorialManager::ShowArrowAboveTrashBin()
{
    ShowVolume(trashBinTutCollider);
}

void TutorialManager::ShowArrowAboveFirstBlockForWash()
{
    ShowVolume(firstBlockWashTutCollider);
}

void TutorialManager::UnlockCashierBuilder()
{
    // The events are sent even when the scene has no cashier. CatchUpCashier opens the same buy
    // point without sending them.
    EventManager::TutorialStepCompleted();
    EventManager::TutorialStepStarted(kOpenCashier);
    if (Block* desk = cashier.Get())
        desk->UnlockBuilder(true);
}

void TutorialManager::TakeOverAPlayedRestaurant()
{
    Block* table = firstBlock.Get();
    // Step 0 beside a first table already bought is taken as a restaurant played before, so the
    // tutorial is ended instead of started over.
    if (step != 0 || hintsOnly || table == nullptr || !table->IsBuildingUnlocked())
        return;
    SetStep(kFinishedStep);
    // The steps that would offer the cashier are skipped, so it is bought outright here, not just
    // made available.
    if (Block* desk = cashier.Get(); desk != nullptr && !desk->IsBuildingUnlocked())
        desk->UnlockBuilding();
}

void TutorialManager::CatchUpCashier()
{
    Block* desk = cashier.Get();
    // Covers a game closed during the delay started at step 6: the saved step is already 7, but
    // the buy point is still locked. Once the buy point or the cashier itself is open, nothing is
    // left to do.
    if (step < kCashierDueStep || desk == nullptr || desk->IsBuilderUnlocked() || desk->IsBuildingUnlocked())
        return;
    desk->UnlockBuilder(true);
}

void TutorialManager::ShowHandOnUpgradeUIButton()
{
    // While the gate is shut the step stays at 7 and the loop calls again on its next pass.
    if (!upgradePanelShouldShow)
        return;
    if (UIManager* hud = UIManager::Instance.Get()) {
        hud->ShowFirstUIButtons(true);
        hud->ShowSecondUIButtons(true);
    }
    // The buttons show at once and the hand only after its delay. With the upgrades tutorial off
    // there is no hand, and step 8 then skips itself.
    if (RemoteConfigManager::UpgradesTutorialEnabled())
        Invoke("ShowUpgradeTut", kUpgradeHandDelaySeconds, [this] { ShowUpgradeTut(); });
    SetStep(8);
}

bool TutorialManager::FreeUpgradeCanCome()
{
    // The panel offers the free level only to a player still at capacity level 1.
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    // A missing player or UpgradeManager counts as yes, so step 8 keeps waiting instead of being
    // skipped before the level can be read. Level 1 also gives true, level 2 false.
    const UpgradeManager* levels = player != nullptr ? player->GetObject().GetComponent<UpgradeManager>() : nullptr;
    return levels == nullptr || levels->StackLevel() <= 1;
}

void TutorialManager::ShowUpgradeTut()
{
    Show(upgradeHand, true);
}

void TutorialManager::RequestNotifAuthorization()
{
    AskForNotificationPermission();
}

void TutorialManager::AskForNotificationPermission()
{
    // Only asks: the reminders themselves are the reminder service's, scheduled when the game goes to the background.
    if (NotificationManager* reminders = NotificationManager::Instance.Get())
        reminders->RequestAuthorizationForIOS();
}

void TutorialManager::ShowSkinOffer()
{
    // Leaves the step at 10, so the loop tries again on its next pass.
    if (!skinTutUnlocked)
        return;
    UIManager* hud = UIManager::Instance.Get();
    if (hud != nullptr)
        hud->ShowSecondUIButtons(true);
    if (RemoteConfigManager::SkinsTutorialEnabled()) {
        if (hud != nullptr)
            hud->ShowSkinOfferPanel(VersionName::Version2, true);
    } else if (const ShopManager* shop = ShopManager::instance.Get()) {
        // With the skins tutorial off no popup opens; the skin is switched on directly if the shop
        // has it.
        if (const ShopItem* skin = shop->GetItem(VersionName::Version2))
            skin->SetIsActive(true);
    }
    // Set in the same pass as the offer, so the next pass does not open the panel again.
    SetStep(11);
}

// Scene calls.

void TutorialManager::OnPlayerEnter()
{
    // Reached from TutorialCollider when the player walks in. It has no flag argument, so each
    // call raises the step.
    SetGuideText("");
    StepUp();
}

// Leaves the decision to the caller's argument; TutorialCollider does not come this way but tests
// its own flags and calls StepUp.
void TutorialManager::OnCustomerEnter(bool increaseStep)
{
    if (increaseStep)
        StepUp();
}

void TutorialManager::OnCustomerExit(bool increaseStep)
{
    if (increaseStep)
        StepUp();
}

void TutorialManager::TutAfterCashier()
{
    const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    // With the level system on, zone 1 stays locked here and the reward track's hint is shown
    // instead; Start opens the zone in a later session if it is still locked. Without a config
    // manager the zone opens at once.
    if (tuning != nullptr && tuning->LevelSystemV2IsActiveInCurrentArea()) {
        StartRoutine(ShowBattlePassTut());
        return;
    }
    UnlockZone1();
}

engine::Routine TutorialManager::ShowBattlePassTut()
{
    co_await engine::WaitSeconds(kBattlePassHintSettleSeconds);
    // The hint waits for the popups in line to be closed.
    for (;;) {
        // The HUD is looked up again each frame, since it may be gone when the routine resumes;
        // without one the wait ends.
        const UIManager* hud = UIManager::Instance.Get();
        if (hud == nullptr || !hud->HasPopup())
            break;
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(kBattlePassHintLastSeconds);
    Show(battlePassOpenTutPanel, true);
}

void TutorialManager::UnlockZone1()
{
    Block* zone = zone1.Get();
    // Makes repeated calls harmless, and ties the text and the vaccum to the moment of unlocking:
    // a zone already open shows neither.
    if (zone == nullptr || zone->IsBuildingUnlocked())
        return;
    zone->UnlockBuilding();
    Show(txtCleanTheRest, true);
    Show(vaccum, true);
}

void TutorialManager::ShowCockroachTut()
{
    Invoke("_ShowCockroachTut", kCockroachDelaySeconds, [this] { _ShowCockroachTut(); });
}

void TutorialManager::_ShowCockroachTut()
{
    // Tested when the delay ends, not when it begins, so an event started in the meantime is not
    // started again.
    if (!RemoteConfigManager::HalloweenEventEnable() || PlayerPrefsManager::OfRun().IsHalloweenEventStarted())
        return;
    HalloweenManager* event = HalloweenManager::Instance.Get();
    if (event == nullptr)
        return;
    engine::Object* cockroach = event->SpawnEnemy(true);
    ZoomManager* zoom = ZoomManager::Instance();
    // Without a cockroach to show the camera has no tour to end, so the event begins at once.
    if (cockroach == nullptr || zoom == nullptr) {
        ShowHalloweenPanel();
        return;
    }
    // Subscribed first, so a tour that ends with this cockroach reaches the panel.
    Subscribe(zoom->ZoomFinishedEvent, [this] { ShowHalloweenPanel(); });
    zoom->zoomArray.emplace_back(*cockroach);
}

void TutorialManager::ShowHalloweenPanel()
{
    // The two parts are independent: without a HUD the intro is skipped, but the event still
    // starts.
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowHalloweenIntroPanel();
    if (HalloweenManager* event = HalloweenManager::Instance.Get())
        event->StartEvent();
}

// The one-time upgrade hints.

bool TutorialManager::TrashBinUpgradeTutDone() const
{
    return engine::Services::GetPrefs().GetInt(kTrashBinUpgradeTutKey, 0) != 0;
}

// Does not look at TrashBinUpgradeTutDone; the caller has to ask first, or a finished hint shows
// again.
void TutorialManager::ShowTrashBinUpgradeTut()
{
    trashBinUpgradeTutIsActive = true;
    Show(upgradeHand, true);
}

void TutorialManager::HideTrashBinUpgradeTut()
{
    Show(upgradeHand, false);
    trashBinUpgradeTutIsActive = false;
    // Written on hiding, not on showing, so a game closed with the hand still up counts the hint
    // as not done.
    engine::Services::GetPrefs().SetInt(kTrashBinUpgradeTutKey, 1);
}

bool TutorialManager::CleanBotUpgradeTutDone() const
{
    return engine::Services::GetPrefs().GetInt(kCleanBotUpgradeTutKey, 0) != 0;
}

void TutorialManager::ShowCleanBotUpgradeTut()
{
    // The hand is the same object that the trash bin hint and the upgrade step use, so hiding it
    // for one hides it for all.
    Show(upgradeHand, true);
}

// Unlike the trash bin hint, this one has no active flag to reset; the saved key is its only
// state.
void TutorialManager::HideCleanBotUpgradeTut()
{
    Show(upgradeHand, false);
    engine::Services::GetPrefs().SetInt(kCleanBotUpgradeTutKey, 1);
}

} // namespace game
