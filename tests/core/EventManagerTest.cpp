/*
 * Checks the analytics that the event manager sends by comparing the recorded events, as text
 * lines, with exact expected lists. A case writes saved and remote values first, launches a
 * restaurant in a simulated world, then calls the manager or lets simulated time run and reads the
 * records back. Save data outlives a restart within one case, which is how the once-per-install
 * and once-per-restaurant rules are tested. Timed behaviour rests on the manager's ten-second
 * pass, so the run lengths are chosen to fall between passes.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Clock.h"
#include "tests/core/AdsTestWorld.h"

namespace {

using engine::AnalyticsKind;
using game::EventManager;
using game::RestaurantName;
using Lines = std::vector<std::string>;

class AnalyticsEvents : public ads_test::AdsWorldTest {
protected:
    // Dereferences the instance unchecked, so call it only after a launch and before the manager
    // is destroyed.
    EventManager& Manager() { return *EventManager::Instance.Get(); }
    Lines Attributions() const { return EventsOfKind(AnalyticsKind::Attribution); }
    Lines Checkpoints() const { return EventsOfKind(AnalyticsKind::Checkpoint); }
};

// Compares the whole list at once, so a missing, extra, reordered or renamed event fails.
TEST_F(AnalyticsEvents, FixedNameEventsMatchTheGoldenSequence)
{
    // The restaurant matters for the expected text: DecorationShown and DecorationPicked report
    // Rest_3, the current one, while DecorationAvailable reports the number it is given.
    Launch(RestaurantName::Restaurant3);
    // Drops what the launch itself sent, so the list begins with the first call below.
    ClearEvents();

    // Steps 1, 11 and 19 send a checkpoint after the step event; 20 and 0 send the step event
    // alone.
    EventManager::TutorialStepStarted(1);
    EventManager::TutorialStepStarted(11);
    EventManager::TutorialStepStarted(19);
    EventManager::TutorialStepStarted(20);
    EventManager::TutorialStepStarted(0);
    EventManager::TutorialStepCompleted();
    // The saved level id starts at 0. The first call reports level -1 as achieved and level 0 as
    // started, the second reports 0 and 1.
    EventManager::CompleteAndStartNewLevel();
    EventManager::CompleteAndStartNewLevel();
    EventManager::RewardedAdSuggested("PlayerUpgradeStack");
    EventManager::RVNotAvailable("OpenPosition");
    EventManager::TrackRVWatchedEvent(5);
    EventManager::TrackISWatchedEvent(10);
    EventManager::LogUpgradesAvailable();
    EventManager::LogMapAvailable();
    EventManager::LogMapOpened();
    EventManager::LogSkinsAvailable();
    EventManager::LogSkinsOpened();
    EventManager::DecorationAvailable(2);
    // One call sends three lines, one for each option from 1 to 3.
    EventManager::DecorationShown();
    EventManager::DecorationPicked(2);

    EXPECT_EQ(Events(),
        Lines({
            "tutorial_step_started 1",
            "checkpoint Tutorial:Step1-OpenCashDesk",
            "tutorial_step_started 11",
            "checkpoint Tutorial:Step11-ClickOnFreeStackUpgradeButton",
            "tutorial_step_started 19",
            "checkpoint Tutorial:Step19-DeliverSprayToCleaner",
            "tutorial_step_started 20",
            "tutorial_step_started 0",
            "tutorial_step_completed",
            "level_completed",
            "attribution Level_achieved_-1",
            "level_started 0",
            "level_completed",
            "attribution Level_achieved_0",
            "level_started 1",
            "rewarded_ad_suggested PlayerUpgradeStack default",
            "custom ad_not_ready OpenPosition rv",
            "attribution RV_watched_5",
            "attribution IS_watched_10",
            "design upgrades available",
            "design map available",
            "design map opened",
            "design skins available",
            "design skins opened",
            "design Decorations Rest_2 Available",
            "design Decorations Rest_3 OptionShown_1",
            "design Decorations Rest_3 OptionShown_2",
            "design Decorations Rest_3 OptionShown_3",
            "design Decorations Rest_3 OptionPicked_2",
        }));
    EXPECT_EQ(Saves().LevelID(), 2);
}

// The names of the values are as fixed as the event names: the shortage report is read by its keys.
TEST_F(AnalyticsEvents, AdShortageCarriesItsNamedValues)
{
    Launch();
    ClearEvents();
    EventManager::RVNotAvailable("SkipDeliveryTimer");
    const engine::Analytics::RecordList& records = sdk->GetAnalytics().Records();
    // Stops here on a wrong count, because the lines below index the first record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, AnalyticsKind::Custom);
    EXPECT_EQ(records[0].name, "ad_not_ready");
    // Comparing vectors fixes the order of the two parameters as well as their keys and values.
    EXPECT_EQ(records[0].parameters,
        (std::vector<engine::AnalyticsParameter> { { "ad_unit_id", "SkipDeliveryTimer" }, { "ad_type", "rv" } }));
}

// With a limit of one video in a row, the first suggestion goes out, watching the video uses up
// the limit, and the second suggestion leaves no line.
TEST_F(AnalyticsEvents, RewardedAdSuggestionIsSilentWhileTheLimitHolds)
{
    SetRemote("B_LIMIT_RV", true);
    SetRemote("I_MAX_RV_IN_A_ROW", 1);
    Launch();
    ClearEvents();
    EventManager::RewardedAdSuggested("Skin");
    WatchRewardedVideo();
    EventManager::RewardedAdSuggested("Skin");
    EXPECT_EQ(Events(), Lines({ "rewarded_ad_suggested Skin default" }));
}

TEST_F(AnalyticsEvents, SuggestionTypeSaysWhetherAHighValueVideoIsLoaded)
{
    SetRemote("B_ACTIVE_RV_HVA", true);
    Launch();
    ClearEvents();
    EventManager::RewardedAdSuggested("Skin");
    // Takes away only the high-value video, so the second suggestion falls back to the default
    // type.
    SdkAds().SetAvailability(engine::AdKind::HighValueRewarded, engine::AdAvailability::Never());
    EventManager::RewardedAdSuggested("LevelUp");
    EXPECT_EQ(Events(), Lines({ "rewarded_ad_suggested Skin high_value", "rewarded_ad_suggested LevelUp default" }));
}

// Saved starting state of a trash track, the count at the scene start, and the checkpoints of the first four
// ten-second passes (at most one per pass).
struct TrashCase {
    const char* name;
    // Chooses the key prefix: C for cleaners, P for the player.
    bool isCleaner;
    // Position in the milestone list. The cases starting at 5 for the player and 7 for cleaners
    // are already past its end, where milestones grow by a fixed step.
    int savedIndex;
    // The milestone the track is waiting for when the game starts.
    int savedNext;
    int count;
    Lines checkpoints;
    // The awaited milestone found in the save after the four passes.
    int nextAfter;
    // Makes gtest print the case name in its messages instead of the raw bytes of the struct.
    friend void PrintTo(const TrashCase& c, std::ostream* os) { *os << c.name; }
};

class TrashMilestones : public AnalyticsEvents, public ::testing::WithParamInterface<TrashCase> { };

TEST_P(TrashMilestones, OneMilestonePerPass)
{
    const TrashCase& c = GetParam();
    const std::string prefix = c.isCleaner ? "C" : "P";
    // The track is saved before the launch so that the manager starts from it.
    prefs->SetInt(prefix + "TrCountIndex", c.savedIndex);
    prefs->SetInt(prefix + "NCumTrCount", c.savedNext);
    prefs->SetInt(prefix + "TrCount", c.count);
    Launch();
    // Passes fall at 10, 20, 30 and 40 seconds; the extra half second lets the fourth finish and
    // stays well short of a fifth.
    RunFor(40.5);
    EXPECT_EQ(Checkpoints(), c.checkpoints);
    EXPECT_EQ(prefs->GetInt(prefix + "NCumTrCount", 1), c.nextAfter);
}

// A count of 60 sends 1, 5 and 50 on three passes, then waits for 200, so the fourth pass is
// silent. Reaching a milestone exactly is enough: 20000 is sent at a count of 20000, while 49
// sends nothing for 50. In the last case 2147483147 plus 1000 would pass the int limit, so the
// next milestone becomes 2147483647; the count equals it, and each later pass sends it again.
INSTANTIATE_TEST_SUITE_P(AnalyticsEvents, TrashMilestones,
    ::testing::Values(
        TrashCase { "PlayerFreshInstallAfter60", false, 0, 1, 60,
            { "PlayerTrashCount:Restaurant1:1", "PlayerTrashCount:Restaurant1:5", "PlayerTrashCount:Restaurant1:50" },
            200 },
        TrashCase { "PlayerPastTheListStepsBy1000", false, 5, 1000, 3500,
            { "PlayerTrashCount:Restaurant1:1000", "PlayerTrashCount:Restaurant1:2000",
                "PlayerTrashCount:Restaurant1:3000" },
            4000 },
        TrashCase { "CleanersPastTheListStepBy5000", true, 7, 5000, 20000,
            { "WorkersTrashCount:Restaurant1:5000", "WorkersTrashCount:Restaurant1:10000",
                "WorkersTrashCount:Restaurant1:15000", "WorkersTrashCount:Restaurant1:20000" },
            25000 },
        TrashCase { "BelowTheNextMilestone", true, 2, 50, 49, {}, 50 },
        // Saved values at the top of the int range: the next milestone stays there instead of wrapping around.
        TrashCase { "SavedCountsAtTheTopOfTheRangeStayThere", false, 2147483647, 2147483147, 2147483647,
            { "PlayerTrashCount:Restaurant1:2147483147", "PlayerTrashCount:Restaurant1:2147483647",
                "PlayerTrashCount:Restaurant1:2147483647", "PlayerTrashCount:Restaurant1:2147483647" },
            2147483647 }),
    [](const ::testing::TestParamInfo<TrashCase>& p) { return p.param.name; });

// Changes to the counts live in memory until a pass, a pause or the manager's destruction writes
// them.
TEST_F(AnalyticsEvents, BinnedTrashCountsAreSavedByPassesPausesAndTheSceneEnd)
{
    prefs->SetInt("PTrCount", 100);
    Launch();
    EXPECT_EQ(Manager().PlayerTrashCount, 100);

    Manager().PlayerTrashCount += 3;
    Manager().CleanerTrashCount += 2;
    RunFor(10.5);
    EXPECT_EQ(prefs->GetInt("PTrCount", 0), 103) << "the ten-second pass";

    Manager().PlayerTrashCount += 4;
    W().SetPaused(true);
    EXPECT_EQ(prefs->GetInt("PTrCount", 0), 107) << "pausing";
    W().SetPaused(false);

    // A second copy in the scene removes itself without touching the counts.
    W().CreateObject("Copy").AddComponent<EventManager>();
    // Cleaners now stand at 7 in memory, but the save still holds 2: the copy's removal writes
    // nothing, and the next pass is not due for another nine seconds.
    Manager().CleanerTrashCount += 5;
    RunFor(0.5);
    EXPECT_EQ(prefs->GetInt("CTrCount", 0), 2);

    // Destroying the real manager writes the pending 7; the short run lets the destruction take
    // effect.
    W().Destroy(Manager().GetObject());
    RunFor(0.05);
    EXPECT_EQ(prefs->GetInt("PTrCount", 0), 107);
    EXPECT_EQ(prefs->GetInt("CTrCount", 0), 7) << "the scene end";
}

// The starts fall on days 0, 1, 1, 2, 3, 3 and 7. Days 1, 3 and 7 each send their milestone at the
// first start only, and day 2 has none.
TEST_F(AnalyticsEvents, RetentionMilestonesFollowTheCalendarOncePerInstall)
{
    struct Start {
        int daysLater;
        Lines sent;
    };
    const Start starts[] = {
        { 0, {} },
        { 1, { "Retention_D1" } },
        { 0, {} },
        { 1, {} },
        { 1, { "Retention_D3" } },
        { 0, {} },
        { 4, { "Retention_D7" } },
    };
    Launch();
    int day = 0;
    for (const Start& s : starts) {
        // The clock moves in seconds, 86400 to a day.
        engine::Clock::Advance(s.daysLater * 86400);
        day += s.daysLater;
        SCOPED_TRACE("day " + std::to_string(day));
        Restart();
        EXPECT_EQ(Attributions(), s.sent);
    }
}

TEST_F(AnalyticsEvents, SessionTimeMilestoneFiresOncePerInstall)
{
    Launch();
    // 295 seconds hold 29 passes; the next ten bring the thirtieth, at 300 seconds or five
    // minutes.
    RunFor(295.0);
    EXPECT_TRUE(Attributions().empty());
    RunFor(10.0);
    EXPECT_EQ(Attributions(), Lines({ "Session_time_5" })) << "at the thirtieth pass";
    RunFor(60.0);
    EXPECT_EQ(Attributions(), Lines({ "Session_time_5" }));

    Restart();
    RunFor(305.0);
    EXPECT_TRUE(Attributions().empty()) << "a later five-minute visit sends nothing";
}

// Restaurant 2 starts twice while its report is switched off, and those visits do not use up its
// single report: it is still sent once the second switch is on.
TEST_F(AnalyticsEvents, DecorationsAvailableOncePerRestaurantWhenSwitchedOn)
{
    Launch(RestaurantName::Restaurant2);
    EXPECT_TRUE(Events().empty()) << "off by default";

    SetRemote("B_DECORATION_UPGRADES_CHOICE_ENABLE", true);
    Restart(RestaurantName::Restaurant2);
    EXPECT_TRUE(Events().empty()) << "the restaurant 1 switch does not cover restaurant 2";
    Restart(RestaurantName::Restaurant1);
    EXPECT_EQ(Events(), Lines({ "design Decorations Rest_1 Available" }));
    Restart(RestaurantName::Restaurant1);
    EXPECT_TRUE(Events().empty());

    SetRemote("B_DECORATION_UPGRADES_ALL_RESTAURANTS", true);
    Restart(RestaurantName::Restaurant2);
    EXPECT_EQ(Events(), Lines({ "design Decorations Rest_2 Available" }));
}

} // namespace
