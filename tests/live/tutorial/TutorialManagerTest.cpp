#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "engine/platform/Notifications.h"
#include "engine/services/Services.h"
#include "live/halloween/HalloweenManager.h"
#include "live/services/NotificationManager.h"
#include "live/shop/ShopManager.h"
#include "live/tutorial/TutorialCollider.h"
#include "live/tutorial/TutorialManager.h"
#include "tests/support/BlocksTestWorld.h"
#include "tests/support/TestWorld.h"
#include "upgrades/UpgradeManager.h"

namespace {

class TutorialStep : public testing_support::WorldTest { };

// The step lives in the save for the whole game: a new tutorial object reads it back, and every change is saved.
TEST_F(TutorialStep, IsReadBackFromTheSaveAndSavedAtEveryChange)
{
    game::TutorialManager& fresh = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    EXPECT_EQ(fresh.Step(), 0) << "a new installation starts at step 0";
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 0);
    fresh.StepUp();
    fresh.SetStep(fresh.Step() + 1);
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 2);

    W().Destroy(fresh.GetObject());
    W().Step();
    EXPECT_EQ(game::TutorialManager::Instance.Get(), nullptr);
    game::TutorialManager& later = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    EXPECT_EQ(later.Step(), 2);
    EXPECT_EQ(game::TutorialManager::Instance.Get(), &later);
}

TEST_F(TutorialStep, TheTrashBinHintIsDoneOnceHiddenAndStaysDone)
{
    game::TutorialManager& tutorial = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    EXPECT_FALSE(tutorial.TrashBinUpgradeTutDone());
    tutorial.ShowTrashBinUpgradeTut(); // No hand set in this scene: only the flag.
    EXPECT_TRUE(tutorial.TrashBinUpgradeTutIsActive());
    EXPECT_FALSE(tutorial.TrashBinUpgradeTutDone());
    tutorial.HideTrashBinUpgradeTut();
    EXPECT_FALSE(tutorial.TrashBinUpgradeTutIsActive());
    EXPECT_TRUE(tutorial.TrashBinUpgradeTutDone());
    EXPECT_EQ(prefs->GetInt("TUT_TBUP", 0), 1);
}

} // namespace

namespace {

// The step machine in a small restaurant made in code: a HUD with its two button groups, the guide line and the
// hands, the four step volumes (plain objects, hidden until their step), the cashier's block and a zone block.

class TutorialSteps : public floor_tests::BlocksTest {
protected:
    // Builds the scene; it starts at the next step. The step is saved before, as a restart finds it.
    void Build(int savedStep, bool hintsOnly = false)
    {
        prefs->SetInt("TutStep", savedStep);
        Begin(1);
        engine::Object* hudObject = nullptr;
        for (engine::Object* root : W().Roots())
            hudObject = root->Name() == "HUD" ? root : hudObject;
        ASSERT_NE(hudObject, nullptr);
        engine::Object& hud = *hudObject;
        game::UIManager& ui = *hud.GetComponent<game::UIManager>();
        auto part = [&](const char* name, bool shown) -> engine::Object& {
            engine::Object& o = W().CreateObject(name, &hud);
            o.SetActive(shown);
            return o;
        };
        ui.leftButtons = engine::Ref<engine::Object>(part("LeftButtons", true));
        ui.rightButtons = engine::Ref<engine::Object>(part("RightButtons", true));
        ui.upgradeButton = engine::Ref<engine::Object>(part("UpgradeButton", true));
        ui.mapButton = engine::Ref<engine::Object>(part("MapButton", true));
        ui.skinButton = engine::Ref<engine::Object>(part("SkinButton", true));
        engine::Object& text = part("TutorialText", true);
        guideText = &text.AddComponent<engine::Text>();

        cashier = &AddBlock({ .name = "T_Cashier", .position = { -8, 0, -3 }, .cost = 0, .type = game::BlockType::Other,
            .relax = false, .seats = 0, .sortID2 = -1 });
        zone = &AddBlock({ .name = "T_Zone1", .position = { 0, 0, 8 }, .cost = 0, .type = game::BlockType::Zone,
            .relax = false, .seats = 0, .sortID2 = -1 });

        engine::Object& o = W().CreateObject("Tutorial");
        tutorial = &o.AddComponent<game::TutorialManager>();
        tutorial->hintsOnly = hintsOnly;
        const char* names[] = { "ServeVolume", "FirstTableVolume", "TrashBinVolume", "WashVolume" };
        engine::Ref<game::TutorialCollider>* slots[] = { &tutorial->serveManuallyTutCollider,
            &tutorial->firstBlockTutCollider, &tutorial->trashBinTutCollider, &tutorial->firstBlockWashTutCollider };
        const int minSteps[] = { 1, 3, 4, 5 };
        for (int i = 0; i < 4; ++i) {
            engine::Object& volume = W().CreateObject(names[i], &o);
            volume.SetPosition({ 20.0f + 5.0f * static_cast<float>(i), 0, 20 });
            volume.AddComponent<engine::SphereCollider>().SetTrigger(true);
            game::TutorialCollider& trigger = volume.AddComponent<game::TutorialCollider>();
            trigger.minTutorialStep = minSteps[i];
            *slots[i] = engine::Ref<game::TutorialCollider>(trigger);
            volume.SetActive(false);
            volumes[i] = &volume;
        }
        tutorial->cashier = engine::Ref<game::Block>(*cashier);
        tutorial->zone1 = engine::Ref<game::Block>(*zone);
        tutorial->tutorialText = engine::Ref<engine::Text>(*guideText);
        tutorial->upgradeHand = engine::Ref<engine::Object>(part("UpgradeHand", false));
        tutorial->skinHand = engine::Ref<engine::Object>(part("SkinHand", false));
        tutorial->txtCleanTheRest = engine::Ref<engine::Object>(part("CleanTheRest", false));
        tutorial->vaccum = engine::Ref<engine::Object>(part("Vacuum", false));
        End();
    }

    game::TutorialManager& Tut() { return *tutorial; }
    using BlocksTest::Shown;
    bool Shown(const char* name)
    {
        engine::Object* o = W().FindByName(name);
        return o != nullptr && o->ActiveInHierarchy();
    }
    bool VolumeShown(int i) { return volumes[i]->ActiveSelf(); }
    std::string ShownVolumes()
    {
        std::string shown;
        for (int i = 0; i < 4; ++i)
            shown += VolumeShown(i) ? "1" : "0";
        return shown;
    }
    // The tutorial analytics sent since the last call, as "started n" and "completed".
    std::vector<std::string> Analytics()
    {
        std::vector<std::string> seen;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::TutorialStepStarted)
                seen.push_back("started " + std::string(r.parameters.at(0).value));
            if (r.kind == engine::AnalyticsKind::TutorialStepCompleted)
                seen.push_back("completed");
        }
        sdk->GetAnalytics().ClearRecords();
        return seen;
    }
    std::string Groups()
    {
        return std::string(Shown("LeftButtons") ? "L" : "-") + (Shown("UpgradeButton") ? "U" : "-")
            + (Shown("RightButtons") ? "R" : "-") + (Shown("MapButton") ? "M" : "-") + (Shown("SkinButton") ? "S" : "-");
    }

    game::TutorialManager* tutorial = nullptr;
    game::Block* cashier = nullptr;
    game::Block* zone = nullptr;
    engine::Text* guideText = nullptr;
    engine::Object* volumes[4] = {};
};

using Strings = std::vector<std::string>;

// A new player's whole walk, as the places and panels raise the step, checked at each step: what the loop shows,
// when it raises the step itself, and which analytics go out (once each).
TEST_F(TutorialSteps, GuidesANewPlayerFromTheCashDeskToTheSkinHand)
{
    Build(0);
    Analytics();
    RunFor(0.2);
    EXPECT_EQ(Groups(), "-----") << "both button groups are hidden at step 3 or less";
    EXPECT_EQ(ShownVolumes(), "0000");

    Tut().StepUp(); // The first table is bought.
    RunFor(0.5);
    EXPECT_EQ(ShownVolumes(), "1000") << "step 1: the cash desk";
    EXPECT_EQ(Analytics(), (Strings { "started 3" }));
    RunFor(2.0);
    EXPECT_EQ(Analytics(), Strings {}) << "once per scene";

    Tut().OnPlayerEnter(); // 2: the player serves at the desk.
    RunFor(1.0);
    EXPECT_EQ(Analytics(), Strings {}) << "step 2 waits for a customer";
    Tut().OnCustomerEnter(true); // 3: a customer sat down.
    RunFor(0.5);
    EXPECT_EQ(guideText->text, "Collect the garbage!");
    EXPECT_TRUE(VolumeShown(1));
    EXPECT_EQ(Analytics(), (Strings { "completed", "started 4" }));

    Tut().OnPlayerEnter(); // 4
    EXPECT_EQ(guideText->text, "") << "walking in clears the guide line";
    RunFor(0.5);
    EXPECT_TRUE(VolumeShown(2));
    EXPECT_EQ(Analytics(), (Strings { "completed", "started 5" }));
    Tut().OnPlayerEnter(); // 5
    RunFor(0.5);
    EXPECT_TRUE(VolumeShown(3));
    EXPECT_EQ(Analytics(), (Strings { "completed", "started 6" }));

    Tut().OnPlayerEnter(); // 6: the loop goes on to 7 at once and opens the cashier 3 s later.
    RunFor(1.0);
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 7);
    EXPECT_EQ(Shown(*cashier), "cover");
    EXPECT_EQ(Analytics(), (Strings { "started 10" })) << "step 7's first pass, before its gate is open";
    RunFor(2.6);
    EXPECT_EQ(Shown(*cashier), "buy point");
    EXPECT_EQ(Analytics(), (Strings { "completed", "started 7" }));
    RunFor(2.0);
    EXPECT_EQ(Tut().Step(), 7) << "step 7 waits for the cashier";
    EXPECT_EQ(Groups(), "-----");

    Tut().ShowUpgradePanelTut(); // The cashier is bought.
    RunFor(0.5);
    EXPECT_EQ(Tut().Step(), 8);
    EXPECT_EQ(Groups(), "LURMS");
    EXPECT_FALSE(Shown("UpgradeHand"));
    RunFor(2.0);
    EXPECT_TRUE(Shown("UpgradeHand")) << "the hand comes 2 s after the buttons";
    RunFor(2.0);
    EXPECT_EQ(Tut().Step(), 8) << "step 8 waits for the free upgrade";

    Tut().SetStep(Tut().Step() + 1); // The upgrade panel's free level.
    RunFor(0.5);
    EXPECT_EQ(Tut().Step(), 10);
    EXPECT_FALSE(Shown("UpgradeHand"));
    EXPECT_TRUE(Tut().IsInvoking("RequestNotifAuthorization")) << "the permission is asked 3 s later";
    RunFor(3.0);
    EXPECT_FALSE(Tut().IsInvoking("RequestNotifAuthorization"));
    EXPECT_EQ(Tut().Step(), 10) << "step 10 waits for the skin gate";

    game::UIManager::Instance->ShowSecondUIButtons(false);
    Tut().SkinTutorialCanBeShown();
    RunFor(0.5);
    EXPECT_EQ(Tut().Step(), 11);
    EXPECT_EQ(Groups(), "LURMS") << "step 10 shows the map and skin buttons again";
    EXPECT_TRUE(game::UIManager::Instance->IsInvoking("ShowSkinOffer")) << "the skin offer is queued 1 s later";
    RunFor(2.0);
    EXPECT_EQ(Tut().Step(), 11) << "step 11 waits for the offer's free button";

    Tut().StepUp(); // The skin offer's free button.
    RunFor(0.5);
    EXPECT_EQ(Tut().Step(), 13);
    EXPECT_TRUE(Shown("SkinHand"));
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 13);
    RunFor(5.0);
    EXPECT_EQ(Tut().Step(), 13) << "the loop idles once the tutorial is over";
    EXPECT_EQ(Analytics(), Strings {});
}

// With the upgrades tutorial off, step 7 waits only for its gate, then 8 becomes 9 and 9 becomes 10 on the next
// passes, without any hand and without the upgrade button's analytics.
TEST_F(TutorialSteps, WithTheUpgradesTutorialOffStepsSevenToNinePassWithoutAHand)
{
    remote->SetValue("B_UPGRADES_TUTORIAL_ENABLED", false);
    Build(7);
    Analytics();
    RunFor(2.0);
    EXPECT_EQ(Tut().Step(), 7);
    Tut().ShowUpgradePanelTut();
    std::vector<int> steps;
    for (int i = 0; i < 4; ++i) {
        RunFor(0.5);
        steps.push_back(Tut().Step());
    }
    EXPECT_EQ(steps, (std::vector<int> { 8, 9, 10, 10 }));
    RunFor(3.0);
    EXPECT_FALSE(Shown("UpgradeHand"));
    for (const std::string& event : Analytics())
        EXPECT_NE(event, "started 10");
}

// Step 9 asks a player who has not answered the reminders' permission yet (the prompt at the first start was left
// unanswered) once more, 3 s later; it schedules no reminder itself.
TEST_F(TutorialSteps, StepNineAsksAnUnansweredPlayerForRemindersAndSchedulesNone)
{
    engine::Notifications& platform = engine::Services::GetNotifications();
    platform.SetPermissionAnswer(engine::NotificationPermission::NotDetermined);
    Build(9);
    W().CreateObject("NotificationManager").AddComponent<game::NotificationManager>();
    RunFor(0.2);
    ASSERT_EQ(platform.PermissionRequestCount(), 1) << "asked at the first start";
    ASSERT_EQ(platform.Permission(), engine::NotificationPermission::NotDetermined);
    EXPECT_EQ(Tut().Step(), 10);
    RunFor(2.6);
    EXPECT_EQ(platform.PermissionRequestCount(), 1) << "not before 3 s";
    RunFor(0.4);
    EXPECT_EQ(platform.PermissionRequestCount(), 2) << "step 9 asked again";
    RunFor(5.0);
    EXPECT_EQ(platform.PermissionRequestCount(), 2);
    EXPECT_TRUE(platform.Scheduled().empty()) << "the tutorial schedules no reminder";
}

// With the skins tutorial off, step 10 gives the player the tutorial's skin instead of offering it, and the step
// stays at 11.
TEST_F(TutorialSteps, WithTheSkinsTutorialOffTheSkinIsGivenAndTheStepStaysAtEleven)
{
    remote->SetValue("B_SKINS_TUTORIAL_ENABLED", false);
    game::ShopManager& shop = W().CreateObject("Shop").AddComponent<game::ShopManager>();
    game::ShopItem skin;
    skin.version = game::VersionName::Version2;
    shop.shopItems.push_back(skin);
    Build(10);
    Tut().SkinTutorialCanBeShown();
    RunFor(5.0);
    EXPECT_EQ(Tut().Step(), 11);
    EXPECT_EQ(prefs->GetInt("SkinVersion2IsActive", 0), 1);
    EXPECT_FALSE(game::UIManager::Instance->IsInvoking("ShowSkinOffer")) << "no offer";
    EXPECT_FALSE(Shown("SkinHand"));
}

// A restart must never leave restaurant 1 stuck: the cashier's buy point comes up at scene start when the step
// says it is due and the cashier was neither on sale nor bought; otherwise the start leaves the cashier alone.
TEST_F(TutorialSteps, ARestartAfterStepSixPutsTheCashiersMissingBuyPointUp)
{
    struct Case {
        const char* name;
        int step;
        bool builderSaved;
        bool buildingSaved;
        const char* shownAtStart;
    };
    const Case cases[] = {
        { "quit in the 3 s before the cashier opens", 7, false, false, "buy point" },
        { "later step, cashier never saved", 9, false, false, "buy point" },
        { "cashier on sale", 7, true, false, "buy point" },
        { "cashier bought", 8, true, true, "building" },
        { "before the cashier is due", 5, false, false, "cover" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(Store::Fresh);
        if (c.builderSaved)
            prefs->SetInt("Builder_T_Cashier_Unlocked", 1);
        if (c.buildingSaved)
            prefs->SetInt("Building_T_Cashier_Unlocked", 1);
        Build(c.step);
        Analytics();
        RunFor(0.1);
        EXPECT_EQ(Shown(*cashier), c.shownAtStart);
        EXPECT_EQ(prefs->GetInt("Builder_T_Cashier_Unlocked", 0), std::string(c.shownAtStart) == "cover" ? 0 : 1);
        RunFor(4.0);
        EXPECT_EQ(Shown(*cashier), c.shownAtStart) << "nothing more comes later";
    }
}

// Zone 1 follows an open cashier: at scene start without its texts, after the cashier's opening with them; a missing
// zone or an open one is left alone.
TEST_F(TutorialSteps, ZoneOneOpensBehindAnOpenCashier)
{
    prefs->SetInt("Building_T_Cashier_Unlocked", 1);
    Build(13);
    RunFor(0.1);
    EXPECT_TRUE(zone->IsBuildingUnlocked()) << "opened at scene start";
    EXPECT_FALSE(Shown("CleanTheRest"));
    EXPECT_FALSE(Shown("Vacuum"));
    Tut().UnlockZone1();
    EXPECT_FALSE(Shown("CleanTheRest")) << "an open zone 1 is left alone";

    Restart(Store::Fresh);
    Build(13);
    RunFor(0.1);
    EXPECT_FALSE(zone->IsBuildingUnlocked()) << "the cashier is not open";
    Tut().TutAfterCashier(); // Without the level system with rewards: zone 1 at once.
    EXPECT_TRUE(zone->IsBuildingUnlocked());
    EXPECT_TRUE(Shown("CleanTheRest"));
    EXPECT_TRUE(Shown("Vacuum"));

    Restart(Store::Fresh);
    Build(13);
    Tut().zone1 = nullptr;
    Tut().UnlockZone1();
    EXPECT_FALSE(Shown("CleanTheRest")) << "no zone 1 in the scene";
}

// A scene with only the hints reads a step short of the end as the end, shows the whole HUD and leaves the saved
// step as the player left it; its volumes react to nobody.
TEST_F(TutorialSteps, AHintOnlySceneActsAsAfterTheTutorialWithoutWritingTheStep)
{
    Build(2, true);
    RunFor(1.0);
    EXPECT_EQ(Tut().Step(), game::TutorialManager::kFinishedStep);
    EXPECT_EQ(Groups(), "LURMS");
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 2);
    EXPECT_EQ(ShownVolumes(), "0000");
    EXPECT_EQ(Shown(*cashier), "buy point") << "the cashier of a guide that cannot be walked is put up at once";
}

// The cockroach introduction happens only while the Halloween event is on and has not started; it ends with the
// event's intro panel queued and the event started.
TEST_F(TutorialSteps, TheCockroachIntroductionStartsTheHalloweenEventOnce)
{
    struct Case {
        const char* name;
        bool eventOn;
        bool started;
        bool introQueued;
    };
    for (const Case c : { Case { "event off", false, false, false }, Case { "already started", true, true, false },
             Case { "event on", true, false, true } }) {
        SCOPED_TRACE(c.name);
        Restart(Store::Fresh);
        remote->SetValue("B_HALLOWEEN_EVENT_ENABLE", c.eventOn);
        prefs->SetInt("ISHLWNSTRT", c.started ? 1 : 0);
        engine::Object& intro = W().CreateObject("HalloweenIntroPanel");
        intro.SetActive(false);
        W().CreateObject("Halloween").AddComponent<game::HalloweenManager>();
        Build(13);
        game::UIManager::Instance->halloweenIntroPanel = engine::Ref<engine::Object>(intro);
        Tut().ShowCockroachTut();
        RunFor(2.9);
        EXPECT_TRUE(game::UIManager::Instance->popupQ.empty()) << "nothing before 3 s";
        RunFor(0.2);
        EXPECT_EQ(!game::UIManager::Instance->popupQ.empty(), c.introQueued);
        EXPECT_EQ(prefs->GetInt("ISHLWNSTRT", 0), (c.started || c.introQueued) ? 1 : 0);
    }
}

// A player who took the free level at the upgrade station before the tutorial asked for it (or bought the capacity)
// is never offered it again: step 8 goes on by itself instead of waiting for good.
TEST_F(TutorialSteps, StepEightGoesOnWhenTheFreeLevelIsAlreadyTaken)
{
    for (const int level : { 1, 2 }) {
        SCOPED_TRACE("capacity level " + std::to_string(level));
        Restart(Store::Fresh);
        Build(8);
        game::UpgradeManager& levels = Player().AddComponent<game::UpgradeManager>();
        levels.SetStackLevel(level);
        RunFor(2.0);
        EXPECT_EQ(Tut().Step(), level == 1 ? 8 : 10);
    }
}

// A restart at a step whose gate the cashier's purchase opened finds the gate open again once the cashier is bought,
// so the guide goes on; with the cashier still to buy the step waits for it.
TEST_F(TutorialSteps, ARestartAtAGatedStepGoesOnBehindABoughtCashier)
{
    struct Case {
        const char* name;
        int step;
        bool cashierBought;
        int stepAfter;
    };
    const Case cases[] = {
        { "step 7, cashier bought", 7, true, 8 },
        { "step 7, cashier on sale", 7, false, 7 },
        { "step 10, cashier bought", 10, true, 11 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart(Store::Fresh);
        prefs->SetInt("Builder_T_Cashier_Unlocked", 1);
        if (c.cashierBought)
            prefs->SetInt("Building_T_Cashier_Unlocked", 1);
        Build(c.step);
        RunFor(2.0);
        EXPECT_EQ(Tut().Step(), c.stepAfter);
    }
}

// A save that bought the first table before the guide ran (step 0) takes the guide as done and opens the cashier,
// so customers are seated and the HUD shows; a new player's step 0 is left alone.
TEST_F(TutorialSteps, AnAlreadyPlayedRestaurantSkipsTheGuide)
{
    for (const bool tableBought : { true, false }) {
        SCOPED_TRACE(tableBought ? "first table bought" : "new player");
        Restart(Store::Fresh);
        if (tableBought)
            prefs->SetInt("Building_T_Table1_Unlocked", 1);
        prefs->SetInt("TutStep", 0);
        Begin(1);
        game::Block& table = AddBlock({ .name = "T_Table1", .position = { -2, 0, -3 }, .cost = 0 });
        game::Block& desk = AddBlock({ .name = "T_Cashier", .position = { -8, 0, -3 }, .cost = 0,
            .type = game::BlockType::Other, .relax = false, .seats = 0, .sortID2 = -1 });
        game::TutorialManager& guide = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
        guide.firstBlock = engine::Ref<game::Block>(table);
        guide.cashier = engine::Ref<game::Block>(desk);
        End();
        RunFor(1.0);
        EXPECT_EQ(prefs->GetInt("TutStep", -1), tableBought ? 13 : 0);
        EXPECT_EQ(desk.IsBuildingUnlocked(), tableBought);
    }
}

TEST_F(TutorialStep, TheCleanBotHintIsDoneOnceHiddenAndStaysDone)
{
    engine::Object& hand = W().CreateObject("UpgradeHand");
    hand.SetActive(false);
    game::TutorialManager& tutorial = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    tutorial.upgradeHand = engine::Ref<engine::Object>(hand);
    EXPECT_FALSE(tutorial.CleanBotUpgradeTutDone());
    tutorial.ShowCleanBotUpgradeTut();
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_FALSE(tutorial.CleanBotUpgradeTutDone());
    tutorial.HideCleanBotUpgradeTut();
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_TRUE(tutorial.CleanBotUpgradeTutDone());
    EXPECT_EQ(prefs->GetInt("TUT_CBUP", 0), 1);
    EXPECT_EQ(prefs->GetInt("TUT_TBUP", 0), 0) << "the two hints are kept apart";
}

} // namespace
