/*
 * Exercises the upgrade views in a small world built by the shared fixture: the main panel with
 * its tabs, badges and free-level tutorial, the clean bot's views, and the VIP table's menu. A
 * test usually sets remote values first, calls Open to build the world, sets levels and coins, and
 * then shows the view, which draws its rows and sends its analytics. Widgets are then read by
 * path, levels from the managers and coins from the hub. Analytics records pile up until
 * ClearEvents, so a test clears them before a step whose records it wants to count exactly.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cleaning/DustyFloorManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/OffscreenTarget.h"
#include "floor/vip/UpgradableTable.h"
#include "engine/ui/Text.h"
#include "floor/customers/Station.h"
#include "live/tutorial/TutorialManager.h"
#include "tests/upgrades/UpgradeTestWorld.h"
#include "upgrades/CleanBotUpgradePanel.h"
#include "upgrades/CleanBotUpgradeStation.h"
#include "upgrades/DeliveryFoodUpgradePanel.h"
#include "upgrades/UpgradeStation.h"
#include "upgrades/VIPTableUpgradeMenu.h"

namespace {

using game::RestaurantName;

class UpgradePanelTest : public upgrade_test::UpgradeWorldTest {
protected:
    // The step after the request gives the panel a frame to run before a test reads its widgets.
    void OpenPanel()
    {
        game::UIManager::Instance.Get()->ShowUpgradePopup();
        W().Step();
    }
    // Reads the object's own switch and not its parents', so a button inside a hidden tab can
    // still count as shown.
    bool Shown(std::string_view path) { return PanelPart(path).ActiveSelf(); }
    // The path must name an object that carries a Button, since the component is dereferenced at
    // once.
    engine::Button& ButtonAt(std::string_view path) { return *PanelPart(path).GetComponent<engine::Button>(); }
    // The placements of the rewarded-video suggestions sent so far.
    std::vector<std::string> Suggested() const
    {
        // The list keeps the order of sending, and the placement is the record's first parameter.
        // The values are copied into strings, so a list stays usable after the records are
        // cleared.
        std::vector<std::string> placements;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::RewardedAdSuggested)
                placements.emplace_back(r.parameters.at(0).value);
        }
        return placements;
    }
    // Without this, the first opening in restaurant 1 shows the free box and locks the close
    // button, which would disturb tests about other things. The tests here call it before Open.
    void SkipTutorial() { remote->SetValue("B_UPGRADES_TUTORIAL_ENABLED", false); }
};

TEST_F(UpgradePanelTest, DrawsPriceLevelBarAndButtonsOfEveryStat)
{
    SkipTutorial();
    Open();
    Player().SetProfitLevel(10); // The top of the profit list.
    // 250 coins lie between the prices checked below: enough for the free capacity level at 0, too
    // few for the speed level at 400.
    SetCoins(250.0f);
    OpenPanel();
    ASSERT_TRUE(PanelObject().ActiveSelf());

    // Affordable: the first capacity level is free.
    EXPECT_EQ(TextOf("PlayerTab/Stack/CoinButton/Cost"), "0");
    EXPECT_EQ(TextOf("PlayerTab/Stack/Level"), "1/13");
    // The bar shows the level over the number of levels, so level 1 of 13 already fills 1/13,
    // about 0.077, and not 0.
    EXPECT_NEAR(PanelPart("PlayerTab/Stack/Bar/Fill").GetComponent<engine::Image>()->FillAmount(), 1.0f / 13, 1e-5f);
    EXPECT_TRUE(ButtonAt("PlayerTab/Stack/CoinButton").IsInteractable());
    EXPECT_EQ(PanelPart("PlayerTab/Stack/CoinButton").GetComponent<engine::Image>()->Sprite(), "rounded");

    // Too dear: shown, switched off, the disabled face; its video button still offered.
    EXPECT_EQ(TextOf("PlayerTab/Speed/CoinButton/Cost"), "400");
    EXPECT_TRUE(Shown("PlayerTab/Speed/CoinButton"));
    EXPECT_FALSE(ButtonAt("PlayerTab/Speed/CoinButton").IsInteractable());
    EXPECT_EQ(PanelPart("PlayerTab/Speed/CoinButton").GetComponent<engine::Image>()->Sprite(), "rect");
    // The video button depends on the level and not on the coins, so it stays usable beside a coin
    // button that is switched off.
    EXPECT_TRUE(Shown("PlayerTab/Speed/AdButton"));
    EXPECT_TRUE(ButtonAt("PlayerTab/Speed/AdButton").IsInteractable());

    // At the top: "Max", a full bar, no buttons, the check mark.
    EXPECT_EQ(TextOf("PlayerTab/Profit/CoinButton/Cost"), "Max");
    EXPECT_EQ(TextOf("PlayerTab/Profit/Level"), "10/10");
    // 10/10 is exactly 1, so no tolerance is needed here, unlike the 1/13 above.
    EXPECT_EQ(PanelPart("PlayerTab/Profit/Bar/Fill").GetComponent<engine::Image>()->FillAmount(), 1.0f);
    EXPECT_FALSE(Shown("PlayerTab/Profit/CoinButton"));
    EXPECT_FALSE(Shown("PlayerTab/Profit/AdButton"));
    EXPECT_TRUE(Shown("PlayerTab/Profit/Check"));
    EXPECT_FALSE(Shown("PlayerTab/Speed/Check"));

    // The other tracks' rows are drawn too.
    EXPECT_EQ(TextOf("CleanerTab/Stack/CoinButton/Cost"), "200");
    EXPECT_EQ(TextOf("CustomerTab/Speed/CoinButton/Cost"), "1K");
    EXPECT_EQ(TextOf("TrashBinTab/Capacity/Level"), "1/10");
}

TEST_F(UpgradePanelTest, OneClickBuysOneLevelAndRedrawsTheRow)
{
    SkipTutorial();
    Open();
    // The shipped panel leaves its buy buttons to the code: one listener each, no scene call.
    for (const char* row : { "PlayerTab/Stack", "PlayerTab/Speed", "PlayerTab/Profit", "PlayerTab/Wash",
             "CleanerTab/Stack", "CleanerTab/Speed", "CleanerTab/Profit", "CleanerTab/Wash", "CustomerTab/Speed",
             "CustomerTab/Profit", "TrashBinTab/Capacity", "TrashBinTab/DisposeTime" }) {
        for (const char* button : { "/CoinButton", "/AdButton" }) {
            // The two checks belong together: an extra call stored in the scene, or a second
            // listener, would make one click act twice.
            const engine::Button& b = ButtonAt(std::string(row) + button);
            EXPECT_TRUE(b.onClickCalls.Empty()) << row << button;
            EXPECT_EQ(b.ListenerCount(), 1u) << row << button;
        }
    }
    // A second start of the rows must not bind the buttons again.
    Panel().InstantiateRows();
    // 1000 coins cover both coin purchases below: the speed level takes 400 and leaves 600, and
    // the cleaners' wash level takes 200 and leaves 400.
    SetCoins(1000.0f);
    OpenPanel();
    ButtonAt("PlayerTab/Speed/CoinButton").Click();
    EXPECT_EQ(Player().SpeedLevel(), 2);
    EXPECT_EQ(Hub().CoinAmount(), 600.0f);
    EXPECT_EQ(TextOf("PlayerTab/Speed/Level"), "2/7");
    EXPECT_EQ(TextOf("PlayerTab/Speed/CoinButton/Cost"), "1K");

    Click("TabCleaner");
    ButtonAt("CleanerTab/Wash/CoinButton").Click();
    EXPECT_EQ(Cleaners().WashLevel(), 2);
    EXPECT_EQ(Hub().CoinAmount(), 400.0f);

    // With a ticket in hand the video button spends it and grants the level at once, which is why
    // the ticket count falls from 1 to 0.
    SetTickets(1);
    ButtonAt("CleanerTab/Speed/AdButton").Click();
    EXPECT_EQ(Cleaners().SpeedLevel(), 2);
    EXPECT_EQ(Hub().SkipItAmount(), 0);
    EXPECT_EQ(TextOf("CleanerTab/Speed/Level"), "2/10");
}

TEST_F(UpgradePanelTest, SuggestsEachTabsVideosOncePerOpening)
{
    SkipTutorial();
    // A list with one price gives a stat two levels. Level 2, set below for both customer stats,
    // is therefore their top, and the customer tab has nothing left to suggest.
    remote->SetValue("S_REST1_CUSTOMER_SPEED_COST", "100");
    remote->SetValue("S_REST1_CUSTOMER_PROFIT_COST", "100");
    Open();
    Player().SetWashLevel(6); // At the top: no suggestion for it.
    Customers().SetSpeedLevel(2);
    Customers().SetProfitLevel(2);
    OpenPanel();
    EXPECT_EQ(Suggested(),
        (std::vector<std::string> { "PlayerUpgradeStack", "PlayerUpgradeSpeed", "PlayerUpgradeProfit" }));
    // From here the list holds what the tab clicks add. The player's tab was already suggested by
    // the opening, and the second click on the cleaners' tab adds nothing, so four placements
    // remain.
    ClearEvents();
    Click("TabPlayer");
    Click("TabCleaner");
    Click("TabCleaner");
    Click("TabCustomer"); // Every stat at its top.
    EXPECT_EQ(Suggested(), (std::vector<std::string> { "CleanerUpgradeStack", "CleanerUpgradeSpeed",
                               "CleanerUpgradeProfit", "CleanerUpgradeWash" }));
    EXPECT_TRUE(Shown("CustomerTab"));
    EXPECT_FALSE(Shown("CleanerTab"));

    // Drops the first opening's records, so the counts below belong to this close and the opening
    // that follows it.
    ClearEvents();
    Click("CloseButton");
    EXPECT_FALSE(PanelObject().ActiveSelf());
    EXPECT_EQ(EventsOfKind(engine::AnalyticsKind::MenuClosed), (std::vector<std::string> { "Upgrade-Panel" }));
    EXPECT_EQ(EventsOfKind(engine::AnalyticsKind::GameplayStarted).size(), 1u);
    OpenPanel();
    EXPECT_EQ(EventsOfKind(engine::AnalyticsKind::MenuOpened), (std::vector<std::string> { "Upgrade-Panel" }));
    EXPECT_EQ(Suggested().size(), 3u) << "a new opening suggests the player's tab again";
}

TEST_F(UpgradePanelTest, SelectingATabTintsItAndDimsTheOthers)
{
    SkipTutorial();
    Open();
    OpenPanel();
    Click("TabCleaner");
    // The expected colours are taken from the panel itself, so the test checks which colour goes
    // where and survives a change of palette.
    const engine::Color cleanerColour = Panel().tabEnabledCleaner;
    const engine::Color grey = Panel().tabDisabled;
    EXPECT_EQ(PanelPart("TabCleaner").GetComponent<engine::Image>()->GetColor(), cleanerColour);
    EXPECT_EQ(PanelPart("TabCleaner/Frame").GetComponent<engine::Image>()->GetColor(), cleanerColour);
    EXPECT_EQ(PanelPart("TabCleaner/Icon").GetComponent<engine::Image>()->Alpha(), 1.0f);
    EXPECT_EQ(PanelPart("TabPlayer").GetComponent<engine::Image>()->GetColor(), grey);
    // An unselected tab keeps its icon at half alpha, while its title changes to a colour of its
    // own instead of the grey used for the tab.
    EXPECT_EQ(PanelPart("TabPlayer/Icon").GetComponent<engine::Image>()->Alpha(), 0.5f);
    EXPECT_EQ(PanelPart("TabPlayer/Title").GetComponent<engine::Text>()->GetColor(), Panel().txtDisable);
}

TEST_F(UpgradePanelTest, TheFreeCapacityTutorialHoldsTheCloseButtonUntilTaken)
{
    Open();
    // With an empty wallet, the level gained below can't have been paid for in coins.
    SetCoins(0.0f);
    OpenPanel();
    EXPECT_TRUE(Shown("FreeBox"));
    EXPECT_FALSE(ButtonAt("CloseButton").IsInteractable());
    EXPECT_EQ(Params(engine::AnalyticsKind::TutorialStepStarted), (std::vector<std::string> { "11" }));

    ClearEvents();
    Click("FreeBox/FreeButton");
    EXPECT_EQ(Player().StackLevel(), 2);
    EXPECT_EQ(Hub().CoinAmount(), 0.0f);
    EXPECT_FALSE(PanelObject().ActiveSelf()) << "the free button closes the panel";
    // Both kinds of record go into one list because their order matters, and a separate list for
    // each kind would lose it.
    std::vector<std::string> steps;
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
        if (r.kind == engine::AnalyticsKind::TutorialStepStarted)
            steps.push_back("started " + std::string(r.parameters.at(0).value));
        if (r.kind == engine::AnalyticsKind::TutorialStepCompleted)
            steps.push_back("completed");
    }
    // The first "completed" ends step 11, whose start was cleared above. Step 12 then starts and
    // completes within the same click, as the free button also closes the panel.
    EXPECT_EQ(steps, (std::vector<std::string> { "completed", "started 12", "completed" }));

    // Capacity is now at level 2, so a second opening offers no free level and leaves the close
    // button usable.
    OpenPanel();
    EXPECT_FALSE(Shown("FreeBox"));
    EXPECT_TRUE(ButtonAt("CloseButton").IsInteractable());
}

// The free level is the tutorial's step 8; taking it moves the saved step on. Without a tutorial no step is saved.
TEST_F(UpgradePanelTest, TheFreeLevelMovesTheScenesTutorialOneStepOn)
{
    // One row of the table: the step saved before the free level is taken and the step expected
    // afterwards.
    struct Case {
        const char* name;
        int savedStep; // -1: the scene has no tutorial.
        int stepAfter; // The saved "TutStep" afterwards; -1 absent.
    };
    for (const Case c : { Case { "tutorial at step 8", 8, 9 }, Case { "no tutorial", -1, -1 },
             Case { "free level taken at the station before the tutorial asks for it", 4, 4 } }) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world and save by running the fixture's own tear-down and set-up by
        // hand. Otherwise the level, the saved step and the tutorial object of one case would
        // carry over to the next.
        TearDown();
        SetUp();
        // Saved before the tutorial component is added, so the step is already there when the
        // component starts.
        if (c.savedStep >= 0)
            prefs->SetInt("TutStep", c.savedStep);
        Open();
        if (c.savedStep >= 0)
            W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
        OpenPanel();
        ASSERT_TRUE(Shown("FreeBox"));
        Click("FreeBox/FreeButton");
        EXPECT_EQ(Player().StackLevel(), 2);
        // A saved 8 becomes 9, a saved 4 stays 4, and without a tutorial the key stays absent,
        // which reads as -1. Taking the level is thus no reason by itself to advance the tutorial.
        EXPECT_EQ(SavedInt("TutStep"), c.stepAfter);
        // In the case without a tutorial there is no instance to ask; in the others the step in
        // memory must agree with the saved one.
        if (const game::TutorialManager* tutorial = game::TutorialManager::Instance.Get()) {
            EXPECT_EQ(tutorial->Step(), c.stepAfter);
        }
    }
}

// A bin that filled shows the tutorial's trash-bin upgrade hint; the panel marks its trash-bin tab until that tab
// is opened, which ends the hint for good.
TEST_F(UpgradePanelTest, TheTrashBinTabWearsTheTutorialsMarkerUntilOpened)
{
    SkipTutorial();
    // The trash-bin tab is hidden unless bins are limited, so the marker needs this switch to have
    // a tab to sit on.
    remote->SetValue("B_ACTIVE_LIMITED_TRASHBIN", true);
    Open();
    engine::Object& hand = W().CreateObject("UpgradeHand");
    // The hand starts switched off, so finding it on later shows that the tutorial did it.
    hand.SetActive(false);
    game::TutorialManager& tutorial = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    tutorial.upgradeHand = engine::Ref<engine::Object>(hand);
    OpenPanel();
    EXPECT_FALSE(Shown("TabTrashBin/TabTutBox")) << "no hint yet";
    Click("CloseButton");

    tutorial.ShowTrashBinUpgradeTut();
    EXPECT_TRUE(hand.ActiveSelf());
    OpenPanel();
    EXPECT_TRUE(Shown("TabTrashBin/TabTutBox"));
    Click("TabCleaner");
    EXPECT_TRUE(Shown("TabTrashBin/TabTutBox")) << "another tab leaves the hint";
    Click("TabTrashBin");
    EXPECT_FALSE(Shown("TabTrashBin/TabTutBox"));
    // Opening the tab ends the hint in every place that holds it: the running state, the finished
    // state, the hand in the scene and the saved flag.
    EXPECT_FALSE(tutorial.TrashBinUpgradeTutIsActive());
    EXPECT_TRUE(tutorial.TrashBinUpgradeTutDone());
    EXPECT_FALSE(hand.ActiveSelf());
    EXPECT_EQ(SavedInt("TUT_TBUP"), 1);
    // A fresh opening draws the tabs again, which would bring the marker back if the hint were
    // merely hidden.
    Click("CloseButton");
    OpenPanel();
    EXPECT_FALSE(Shown("TabTrashBin/TabTutBox"));
}

TEST_F(UpgradePanelTest, TheCloseButtonWorksAfterATutorialOpeningEndedFromOutside)
{
    Open();
    OpenPanel();
    ASSERT_FALSE(ButtonAt("CloseButton").IsInteractable());
    // The player steps off the station mid-tutorial; the capacity is then bought elsewhere.
    game::UIManager::Instance.Get()->HideUpgradePopup();
    W().Step();
    Player().UpgradeStack();
    OpenPanel();
    // The lock was set by the first opening, and the free button that normally releases it was not
    // pressed. The next opening has to release it, or the player could not close the panel.
    EXPECT_TRUE(ButtonAt("CloseButton").IsInteractable());
    EXPECT_FALSE(Shown("FreeBox")) << "no second free level";
}

TEST_F(UpgradePanelTest, NoTutorialOutsideRestaurantOne)
{
    // The tutorial is not switched off here, so its absence comes from the restaurant alone.
    Open(RestaurantName::Restaurant2);
    OpenPanel();
    EXPECT_FALSE(Shown("FreeBox"));
    EXPECT_TRUE(ButtonAt("CloseButton").IsInteractable());
    EXPECT_TRUE(Params(engine::AnalyticsKind::TutorialStepStarted).empty());
}

TEST_F(UpgradePanelTest, TheTrashBinTabShowsOnlyWithLimitedBins)
{
    SkipTutorial();
    Open();
    OpenPanel();
    EXPECT_FALSE(Shown("TabTrashBin"));
    EXPECT_FALSE(Shown("TrashBinTab"));
    Click("CloseButton");

    // The switch is changed while the panel is closed; the next opening picks it up and shows the
    // tab.
    remote->SetValue("B_ACTIVE_LIMITED_TRASHBIN", true);
    OpenPanel();
    EXPECT_TRUE(Shown("TabTrashBin"));
    Click("TabTrashBin");
    EXPECT_TRUE(Shown("TrashBinTab"));
    EXPECT_EQ(Suggested().back(), "TrashBinUpgradeDisposeTime");
}

TEST_F(UpgradePanelTest, BadgesMarkTabsWithAnAffordableLevel)
{
    SkipTutorial();
    Open();
    // One coin short of the cleaners' 200, so the single coin added below is what lights the
    // badge.
    SetCoins(199.0f);
    OpenPanel();
    RunFor(0.5);
    EXPECT_FALSE(Shown("TabCleaner/UpgradeHint"));
    SetCoins(200.0f);
    // The panel stays open here, so the steps give it time to notice the new balance by itself.
    for (int i = 0; i < 10; ++i)
        W().Step();
    EXPECT_TRUE(Shown("TabCleaner/UpgradeHint")) << "cleaners' first levels cost 200";
    EXPECT_FALSE(Shown("TabCustomer/UpgradeHint")) << "customers' first levels cost 1000";
    // A price of 0 lights nothing: the player's free capacity level has no badge anyway, the bins' lists here.
    remote->SetValue("S_TRASHBIN_CAPACITY_UPGRADE_COST", "0");
    remote->SetValue("S_TRASHBIN_DISPOSE_TIME_UPGRADE_COST", "0");
    for (int i = 0; i < 10; ++i)
        W().Step();
    EXPECT_FALSE(Shown("TabTrashBin/UpgradeHint"));
}

TEST_F(UpgradePanelTest, ClosingLetsCleanersCelebrateOnlyAfterACleanersPurchase)
{
    SkipTutorial();
    Open();
    std::vector<bool> seen;
    // Notes the cleaners' upgraded flag at the moment the event is raised, since its value after
    // the test would not tell the two closings apart.
    Cleaners().CheckUpgradeStatusEvent.SubscribeForever([this, &seen] { seen.push_back(Cleaners().IsUpgraded); });
    OpenPanel();
    Click("CloseButton");
    SetCoins(500.0f);
    OpenPanel();
    Click("TabCleaner");
    Click("CleanerTab/Stack/CoinButton");
    Click("CloseButton");
    // Two entries mean one event for each close: false after an opening without a purchase, true
    // after the stack level was bought from the 500 coins.
    EXPECT_EQ(seen, (std::vector<bool> { false, true }));
}

TEST_F(UpgradePanelTest, StandingOnTheStationOpensThePanelAndLeavingHidesIt)
{
    SkipTutorial();
    Open();
    engine::Object& station = W().CreateObject("UpgradeStation");
    // The station's collider is a trigger, and the body counts as the player by its tag. The body
    // begins 20 units away, so moving it to the origin is a real entry and moving it back a real
    // exit; each needs a step to be noticed.
    station.AddComponent<engine::SphereCollider>().SetTrigger(true);
    station.AddComponent<game::UpgradeStation>();
    engine::Object& body = W().CreateObject("PlayerBody");
    body.SetTag("Player");
    body.SetPosition({ 0, 0, 20 });
    body.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
    W().Step();
    EXPECT_FALSE(PanelObject().ActiveSelf());
    body.SetPosition({ 0, 0, 0 });
    W().Step();
    EXPECT_TRUE(PanelObject().ActiveSelf());
    body.SetPosition({ 0, 0, 20 });
    W().Step();
    EXPECT_FALSE(PanelObject().ActiveSelf());
}

// The opened panel as a portrait phone shows it, as a PNG in the build directory for a reviewer.
TEST_F(UpgradePanelTest, DrawsTheOpenedPanelOverTheRestaurant)
{
    SkipTutorial();
    Open();
    SetCoins(250.0f);
    // With 250 coins and profit at its top, one picture holds all three kinds of row: affordable,
    // too dear and finished.
    Player().SetProfitLevel(10);
    OpenPanel();
    engine::OffscreenTarget frame;
    ASSERT_TRUE(frame.IsReady());
    frame.Draw(W());
    const std::string directory = std::string(TIDYTABLES_BINARY_DIR) + "/screenshots";
    // The directory must exist before the PNG is written; creating it again on a later run does no
    // harm.
    std::filesystem::create_directories(directory);
    const engine::Status written = frame.SavePng(directory + "/upgrade_panel.png");
    EXPECT_TRUE(written.IsOk()) << written.ErrorText();
    // The window's cream behind the title, clear of the rows.
    const engine::OffscreenTarget::Pixel window = frame.PixelAt(540, 960 + 690);
    EXPECT_NEAR(window.r, 244, 3);
    EXPECT_NEAR(window.g, 239, 3);
    EXPECT_NEAR(window.b, 230, 3);
}

class CleanBotPanels : public UpgradePanelTest {
protected:
    // Paths are relative to the rows of the clean bot's window, so "Range/Level" is the level text
    // of the range row.
    engine::Object& BotPart(std::string_view path)
    {
        return HudObject("Panels/CleanBotUpgradePanel/Window/Rows/" + std::string(path));
    }
};

TEST_F(CleanBotPanels, DrawsTheBotsTracksAndBuysFromThem)
{
    // One price makes two levels, so the level 2 set below is the top and draws as "2/2" with the
    // check mark.
    remote->SetValue("S_REST1_CLEANBOT_RANGE_COST", "300");
    Open();
    engine::Object& stand = W().CreateObject("CleanBotUpgradeStand");
    Bot().upgradePos = engine::Ref<engine::Object>(stand);
    // Records the first dusty floor as dealt with; until then the stand stays hidden whatever the
    // bot's levels are.
    game::DustyFloorManager::SetFirstDustyFloor(false);
    Bot().SetRangeLevel(2);
    SetCoins(250.0f);
    HudObject("Panels/CleanBotUpgradePanel").SetActive(true);
    W().Step();
    EXPECT_EQ(BotPart("Range/CoinButton/Cost").GetComponent<engine::Text>()->GetText(), "Max");
    EXPECT_EQ(BotPart("Range/Level").GetComponent<engine::Text>()->GetText(), "2/2");
    EXPECT_FALSE(BotPart("Range/CoinButton").ActiveSelf());
    EXPECT_FALSE(BotPart("Range/AdButton").ActiveSelf());
    EXPECT_TRUE(BotPart("Range/Check").ActiveSelf());
    EXPECT_FALSE(BotPart("Speed/CoinButton").GetComponent<engine::Button>()->IsInteractable()) << "300 > 250";
    // The range is at its top and therefore missing from the suggestions, while the speed row is
    // suggested although its coin price is out of reach.
    EXPECT_EQ(Suggested(), (std::vector<std::string> { "CleanBotUpgradeSpeed", "CleanBotUpgradeActiveTime" }));
    EXPECT_TRUE(stand.ActiveSelf());

    // Calling the rows' set-up again binds nothing twice.
    game::CleanBotUpgradePanel::Instance.Get()->InstantiateRows();
    SetCoins(250.0f);
    BotPart("ActiveTime/CoinButton").GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Bot().ActiveTimeLevel(), 2);
    // The active-time level costs 200, which leaves 50 of the 250.
    EXPECT_EQ(Hub().CoinAmount(), 50.0f);
    EXPECT_EQ(BotPart("ActiveTime/Level").GetComponent<engine::Text>()->GetText(), "2/10") << "redrawn at once";
}

TEST_F(CleanBotPanels, TheStandWaitsForTheFirstHandCleaningAndHidesWhenAllIsMaxed)
{
    // One price for each stat puts its top at level 2, so a single upgrade of each is enough to
    // finish the bot.
    remote->SetValue("S_REST1_CLEANBOT_RANGE_COST", "300");
    remote->SetValue("S_REST1_CLEANBOT_SPEED_COST", "300");
    remote->SetValue("S_REST1_CLEANBOT_ACTIVE_TIME_COST", "300");
    Open();
    engine::Object& stand = W().CreateObject("CleanBotUpgradeStand");
    Bot().upgradePos = engine::Ref<engine::Object>(stand);
    Bot().UpdateUIForUpgradePos();
    EXPECT_FALSE(stand.ActiveSelf()) << "the first dusty floor is not cleaned yet";
    game::DustyFloorManager::SetFirstDustyFloor(false);
    Bot().UpdateUIForUpgradePos();
    EXPECT_TRUE(stand.ActiveSelf());
    // One ticket for each of the three video upgrades below.
    SetTickets(3);
    Bot().UpgradeRangeAd();
    Bot().UpgradeSpeedAd();
    Bot().UpgradeActiveTimeAd();
    // The stand is brought up to date explicitly before the check; with nothing left to buy it has
    // no use and is switched off.
    Bot().UpdateUIForUpgradePos();
    EXPECT_FALSE(stand.ActiveSelf());
}

TEST_F(CleanBotPanels, TheStandOpensTheBotsViewWhileThePlayerStandsOnIt)
{
    Open();
    engine::Object& panel = HudObject("Panels/CleanBotUpgradePanel");
    engine::Object& stand = W().CreateObject("CleanBotUpgradeStand");
    stand.AddComponent<engine::SphereCollider>().SetTrigger(true);
    // The station is given the panel to show directly, so the test depends on this reference and
    // not on a search of the scene.
    stand.AddComponent<game::CleanBotUpgradeStation>().cleanBotUpgradePanel = engine::Ref<engine::Object>(panel);
    engine::Object& body = W().CreateObject("PlayerBody");
    body.SetTag("Player");
    body.SetPosition({ 0, 0, 20 });
    body.AddComponent<engine::SphereCollider>().SetRadius(0.4f);
    W().Step();
    body.SetPosition({ 0, 0, 0 });
    W().Step();
    EXPECT_TRUE(panel.ActiveSelf());
    RunFor(0.6); // The queue's next look.
    EXPECT_TRUE(Hud().StopPlayerMovement()) << "the player stands still while the view is up";
    body.SetPosition({ 0, 0, 20 });
    W().Step();
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(CleanBotPanels, TheDeliveryFoodViewLeavesCoinButtonsAndChecksAsTheSceneSetThem)
{
    remote->SetValue("S_REST1_CLEANBOT_RANGE_COST", "300");
    Open();
    Bot().SetRangeLevel(2);
    engine::Object& view = W().CreateObject("DeliveryFoodUpgradePanel");
    // The view stays off while its widgets are made and linked, so that switching it on below
    // draws with the references in place.
    view.SetActive(false);
    game::DeliveryFoodUpgradePanel& panel = view.AddComponent<game::DeliveryFoodUpgradePanel>();
    panel.btnEnable = "rounded";
    panel.btnDisable = "rect";
    engine::Object& coin = W().CreateObject("Coin", &view);
    coin.AddComponent<engine::Image>();
    engine::Button& coinButton = coin.AddComponent<engine::Button>();
    engine::Object& ad = W().CreateObject("Ad", &view);
    ad.AddComponent<engine::Button>();
    engine::Object& check = W().CreateObject("Check", &view);
    engine::Image& checkImage = check.AddComponent<engine::Image>();
    check.SetActive(false);
    // The range row alone gets widgets; the other references of the view stay empty.
    panel.cleanBotUpgradeRow.btnUpgradeRange = engine::Ref<engine::Button>(coinButton);
    panel.cleanBotUpgradeRow.btnUpgradeRangeAd = engine::Ref<engine::Button>(*ad.GetComponent<engine::Button>());
    panel.cleanBotUpgradeRow.imageCheckRange = engine::Ref<engine::Image>(checkImage);
    view.SetActive(true);
    W().Step();
    // At the same top level the clean bot's own panel hides the coin button and shows the check
    // mark. This view disables the button, gives it the disabled sprite and hides the video
    // button.
    EXPECT_TRUE(coin.ActiveSelf()) << "left visible";
    EXPECT_FALSE(coinButton.IsInteractable());
    EXPECT_EQ(coin.GetComponent<engine::Image>()->Sprite(), "rect");
    EXPECT_FALSE(ad.ActiveSelf());
    EXPECT_FALSE(check.ActiveSelf()) << "left as the scene set it";
}

} // namespace

namespace {

class VIPTableMenu : public upgrade_test::UpgradeWorldTest { };

TEST_F(VIPTableMenu, RedrawsItsTableAndSuggestsTheVideoBelowTheLastLevel)
{
    Open();
    engine::Object& tableObject = W().CreateObject("R1_VIPTable");
    game::UpgradableTable& table = tableObject.AddComponent<game::UpgradableTable>();
    // The number of variants is the number of levels, which is where the 3 in "2/3" comes from.
    for (int i = 0; i < 3; ++i) // Three level variants.
        table.buildings.emplace_back(W().CreateObject("Variant" + std::to_string(i), &tableObject).AddComponent<game::Station>());
    engine::Text& levelText = W().CreateObject("Level", &tableObject).AddComponent<engine::Text>();
    table.txtLevel = engine::Ref<engine::Text>(levelText);
    table.SetLevel(2);
    engine::Object& menuObject = W().CreateObject("Menu", &tableObject);
    // The menu does its work when it is switched on, so it stays off until it knows its table.
    menuObject.SetActive(false);
    menuObject.AddComponent<game::VIPTableUpgradeMenu>().upgradableTable = engine::Ref<game::UpgradableTable>(table);
    // Emptied so that the text checked next can come from opening the menu and not from the
    // SetLevel call above.
    levelText.SetText("");
    menuObject.SetActive(true);
    EXPECT_EQ(levelText.GetText(), "2/3") << "opening the menu redraws its table";
    // Adds 1 for each matching record, so a suggestion sent twice would fail the check as surely
    // as a missing one.
    int suggested = 0;
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
        suggested += r.kind == engine::AnalyticsKind::RewardedAdSuggested && r.parameters.at(0).value == "UpgradeVIPTable";
    EXPECT_EQ(suggested, 1);

    table.SetLevel(3); // The last level.
    ClearEvents();
    // Off and on again repeats the opening, now with the table at 3 of 3: the text is still
    // redrawn, but there is no further level for a video to offer.
    menuObject.SetActive(false);
    menuObject.SetActive(true);
    EXPECT_EQ(levelText.GetText(), "3/3");
    EXPECT_TRUE(EventsOfKind(engine::AnalyticsKind::RewardedAdSuggested).empty());
}

} // namespace
