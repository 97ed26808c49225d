/*
 * Runs the chain missions against saved preferences and reads the outcome from the save, the HUD,
 * the panel and the analytics events. Most tests write a save with SavedMissions(), open the
 * restaurant with OpenWithMissions() and then report progress, claim a reward or let time pass.
 * The save has to be written before the manager starts, because that is when it takes up the saved
 * phase, index and progress. Tests that need a second start call Reopen() and then AddMissions(),
 * since the manager is added by the test and not by the scene. The table of reward multipliers is
 * tested without a world.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PlayerPrefsManager.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "live/missions/QuestManager.h"
#include "live/missions/QuestPanel.h"
#include "live/missions/UIQuestRow.h"
#include "tests/upgrades/UpgradeTestWorld.h"

// The chain missions in a restaurant scene with the shipped HUD: its missions button is the HUD box and its missions
// panel the claim screen. The missions of these tests: wash 5 tables for 50 coins, carry 5 trash pieces for 80
// coins, use the clean bot once for 2 tickets, take 3 delivery orders for 100 coins.
namespace {

using Type = game::Quest::QuestType;
using Pay = game::Quest::RewardType;

constexpr const char* kBox = "LeftButtons/QuestButton";
constexpr const char* kPanel = "Panels/QuestPanel";
constexpr int kDay = 86400;

class ChainMissions : public upgrade_test::UpgradeWorldTest {
protected:
    // Opens the restaurant and adds the missions' manager, started at the next frame.
    void OpenWithMissions(game::RestaurantName restaurant = game::RestaurantName::Restaurant1,
        std::vector<game::Quest> quests = DefaultQuests())
    {
        Open(restaurant);
        AddMissions(std::move(quests));
    }
    // The same after Reopen().
    void AddMissions(std::vector<game::Quest> quests = DefaultQuests())
    {
        // Wires the manager to the HUD by hand. Every field has to be set before the Step() at the
        // end, as the manager starts in that frame and would otherwise find no missions and no box
        // to fill.
        engine::Object& o = W().CreateObject("QuestManager");
        game::QuestManager& m = o.AddComponent<game::QuestManager>();
        m.allQuests = std::move(quests);
        const std::string box = kBox;
        m.questBox = engine::Ref<engine::Object>(HudObject(box));
        m.fillImage = HudObject(box + "/FillBack/Fill").GetComponent<engine::Image>();
        m.icon1 = HudObject(box + "/Icon1").GetComponent<engine::Image>();
        m.icon2 = HudObject(box + "/Icon2").GetComponent<engine::Image>();
        m.progressText = HudObject(box + "/ProgressText").GetComponent<engine::Text>();
        m.hint = HudObject(box + "/Hint").GetComponent<engine::Image>();
        W().Step();
    }
    // The save of a player whose missions run: active since `ago` seconds, at that index and progress.
    void SavedMissions(bool active, int64_t ago, int step = 0, int progress = 0, int occurrence = 1)
    {
        // Writes the whole state, so nothing from an earlier phase of the same test is left over.
        // Call it before the scene is opened or reopened.
        prefs->SetInt("ISQSTUNLK", 1);
        prefs->SetInt("ISQSTACT", active ? 1 : 0);
        // The phase start is saved as text in whole seconds, so `ago` sets how much of the phase
        // has already run.
        prefs->SetString("QSTTS", std::to_string(engine::Clock::Now() - ago));
        prefs->SetInt("QSTSTP", step);
        prefs->SetInt("CQSTPROG", progress);
        prefs->SetInt("QSTRO", occurrence);
    }
    static std::vector<game::Quest> DefaultQuests()
    {
        // The order is part of the tests: index 2 is the clean-bot mission, and index 5 is the
        // trash mission in the second round, since 5 modulo 4 is 1.
        return { Mission(Type::CleanTable, 5, Pay::Money, 50, "ring"), Mission(Type::PickupTrash, 5, Pay::Money, 80),
            Mission(Type::UseCleanBot, 1, Pay::Skipit, 2), Mission(Type::DeliveryOrder, 3, Pay::Money, 100) };
    }
    // An empty icon2 means that the mission has no second icon, and the HUD box then hides that
    // image.
    static game::Quest Mission(Type type, int goal, Pay pay, int reward, std::string icon2 = "")
    {
        game::Quest q;
        q.type = type;
        q.icon1 = "circle";
        q.icon2 = std::move(icon2);
        q.goal = goal;
        q.rewardType = pay;
        q.reward = reward;
        return q;
    }
    // Looked up on each call, so after Reopen() and AddMissions() it gives the new manager. There
    // must be one, as the result is dereferenced unchecked.
    game::QuestManager& Quests() { return *game::QuestManager::Instance.Get(); }
    game::QuestPanel& QuestPanelOf() { return *HudObject(kPanel).GetComponent<game::QuestPanel>(); }
    std::string HudText(const std::string& path)
    {
        const engine::Text* t = HudObject(path).GetComponent<engine::Text>();
        // A missing text component gives a string of its own, so a failed comparison does not look
        // like an empty label.
        return t != nullptr ? t->GetText() : "(no text)";
    }
    // Asks for the whole chain of parents, so an active child of a hidden box counts as hidden.
    bool Shown(const std::string& path) { return HudObject(path).ActiveInHierarchy(); }
    std::vector<std::string> MissionEvents()
    {
        std::vector<std::string> found;
        for (const std::string& line : Params(engine::AnalyticsKind::Design)) {
            // True only when the line begins with the word. Other design events are dropped and
            // the order of the rest is kept, which the claim test relies on.
            if (line.rfind("ChainMissions", 0) == 0)
                found.push_back(line);
        }
        return found;
    }
    void OpenPanel()
    {
        Hud().ShowQuestPanel();
        W().Step();
    }
};

TEST(ChainMissionCycles, GoalsAndRewardsGrowWithEachRoundOfTheList)
{
    struct Case { int index, listLength, multiplier; };
    // The index divided by the list length gives the round, counted from 0. The expected values
    // fit one and a half times the round, rounded up and never below 1: index 12 of 4 is round 3,
    // so 4.5 becomes 5, and index 20 is round 5, so 7.5 becomes 8. An empty list or a negative
    // index gives 1, and the largest index stops at the largest int.
    const Case cases[] = { { 0, 4, 1 }, { 3, 4, 1 }, { 4, 4, 2 }, { 7, 4, 2 }, { 8, 4, 3 }, { 11, 4, 3 },
        { 12, 4, 5 }, { 15, 4, 5 }, { 16, 4, 6 }, { 20, 4, 8 }, { 5, 0, 1 }, { -3, 4, 1 },
        { 2147483647, 1, 2147483647 } };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " of " + std::to_string(c.listLength));
        EXPECT_EQ(game::QuestManager::RewardMultiplierOf(c.index, c.listLength), c.multiplier);
    }
}

TEST_F(ChainMissions, UnlockingStartsAnActivePhaseOnceAndKeepsTheMissionIndex)
{
    // An index other than 0 in a save that is still locked, so a reset on unlocking would be seen.
    prefs->SetInt("QSTSTP", 2);
    OpenWithMissions();
    EXPECT_FALSE(Shown(kBox)) << "locked missions show no HUD box";
    EXPECT_FALSE(Quests().IsUnlocked());

    Quests().UnlockAndActive();
    EXPECT_EQ(SavedInt("ISQSTUNLK"), 1);
    EXPECT_EQ(SavedInt("ISQSTACT"), 1);
    EXPECT_EQ(SavedInt("QSTRO"), 1);
    // No frame runs between the unlock and this line, so the saved start equals the current time.
    EXPECT_EQ(prefs->GetString("QSTTS", ""), std::to_string(engine::Clock::Now()));
    EXPECT_EQ(Quests().Step(), 2) << "unlocking does not reset the index";
    EXPECT_TRUE(Shown(kBox));
    EXPECT_EQ(HudText(std::string(kBox) + "/ProgressText"), "0/1") << "the clean-bot mission's goal";
    EXPECT_FALSE(Shown(std::string(kBox) + "/Icon2")) << "that mission has no second icon";

    Quests().UnlockAndActive();
    EXPECT_EQ(SavedInt("QSTRO"), 1) << "a second unlock counts no occurrence";
    // The number in the event counts from 1, so index 2 is reported as 3. A single entry also
    // shows that the second unlock sent nothing.
    EXPECT_EQ(MissionEvents(), std::vector<std::string> { "ChainMissions Available_3:Occurrence_1" });
}

TEST_F(ChainMissions, TheFirstZoneAsConfiguredStartUnlocksAtSceneStartWhenSwitchedOn)
{
    // The start setting already names this restaurant, so the switch is the only thing that holds
    // the missions back.
    remote->SetValue("S_CHAIN_MISSIONS_START_FROM_RESTAURANT_X_AREA_Y", "1;1");
    OpenWithMissions();
    EXPECT_FALSE(Quests().IsUnlocked()) << "the switch is off by default";

    remote->SetValue("B_CHAIN_MISSIONS_ENABLE", true);
    remote->SetValue("S_CHAIN_MISSIONS_START_FROM_RESTAURANT_X_AREA_Y", "2;1");
    // The unlock is decided when the scene starts, so each change of the settings needs a new
    // scene and a new manager to take effect.
    Reopen();
    AddMissions();
    EXPECT_FALSE(Quests().IsUnlocked()) << "restaurant 2 is the start, not this one";

    remote->SetValue("S_CHAIN_MISSIONS_START_FROM_RESTAURANT_X_AREA_Y", "1;1");
    Reopen();
    AddMissions();
    EXPECT_TRUE(Quests().IsUnlocked());
    EXPECT_TRUE(Shown(kBox));
    EXPECT_EQ(HudText(std::string(kBox) + "/ProgressText"), "0/5");
    EXPECT_EQ(SavedInt("QSTRO"), 1);
}

struct ReportCase {
    const char* name;
    bool active;
    // The step runs on over the rounds of the list, so 5 is the second mission in its second
    // round. Progress is what the save holds before the report.
    int step, progress;
    Type type;
    int num;
    // The progress after the report, both in memory and in the save.
    int expected;
};

class ChainMissionReports : public ChainMissions, public ::testing::WithParamInterface<ReportCase> { };

TEST_P(ChainMissionReports, CountOnlyTheCurrentKindInTheActivePhaseWithinZeroAndTheGoal)
{
    const ReportCase& c = GetParam();
    SavedMissions(c.active, 100, c.step, c.progress);
    OpenWithMissions();
    Quests().CompleteQuest(c.type, c.num);
    RunFor(0.3); // The fill's tween ends and writes the text.
    EXPECT_EQ(Quests().CurrentQuestProgression(), c.expected);
    EXPECT_EQ(SavedInt("CQSTPROG"), c.expected);
    // A resting phase hides the HUD box, so only its progress is checked.
    if (c.active) {
        const int goal = Quests().CurrentQuest()->Goal();
        EXPECT_EQ(HudText(std::string(kBox) + "/ProgressText"), std::to_string(c.expected) + "/" + std::to_string(goal));
        // The hint has to follow the goal both ways: on once it is reached, off while anything is
        // missing.
        EXPECT_EQ(Shown(std::string(kBox) + "/Hint"), c.expected >= goal);
    }
}

// Worked through: 3 + 7 = 10 stops at the goal of 5; 2 - 9 = -7 stops at 0; at index 5 the goal of
// 5 doubles to 10, so 6 + 10 = 16 stops at 10.
INSTANTIATE_TEST_SUITE_P(Cases, ChainMissionReports,
    ::testing::Values(ReportCase { "TrashRunPastTheGoalStopsAtIt", true, 1, 3, Type::PickupTrash, 7, 5 },
        ReportCase { "OneWashAddsOne", true, 0, 2, Type::CleanTable, 1, 3 },
        ReportCase { "AnotherKindCountsNothing", true, 0, 2, Type::PickupTrash, 4, 2 },
        ReportCase { "ANegativeReportStopsAtZero", true, 0, 2, Type::CleanTable, -9, 0 },
        ReportCase { "TheSecondCycleHasTwiceTheGoal", true, 5, 6, Type::PickupTrash, 10, 10 },
        ReportCase { "RestingCountsNothing", false, 0, 2, Type::CleanTable, 1, 2 }),
    [](const ::testing::TestParamInfo<ReportCase>& param) { return std::string(param.param.name); });

TEST_F(ChainMissions, AnActivePhaseEndsAfterTwoDaysAndANewOccurrenceStartsAfterADayOfRest)
{
    // Leaves 3 s of the active phase. The first wait ends about half a second past the two days,
    // where the phase must still hold, and the second ends it.
    SavedMissions(true, 2 * kDay - 3, 6, 2);
    OpenWithMissions();
    EXPECT_TRUE(Shown(kBox));
    RunFor(3.5);
    EXPECT_EQ(SavedInt("ISQSTACT"), 1) << "172800 s is still active";
    RunFor(2.0);
    EXPECT_EQ(SavedInt("ISQSTACT"), 0);
    EXPECT_FALSE(Shown(kBox));
    EXPECT_EQ(prefs->GetString("QSTTS", ""), std::to_string(engine::Clock::Now())) << "rest starts now";
    Quests().CompleteQuest(Type::DeliveryOrder, 1);
    EXPECT_EQ(SavedInt("CQSTPROG"), 2) << "resting counts nothing";

    // The rest runs out while the game is closed.
    SavedMissions(false, kDay - 1, 6, 2, 3);
    // The new manager reads the save just written, with 1 s of rest left and three occurrences
    // counted.
    Reopen();
    AddMissions();
    // Ends about half a second past the full day, still within the rest; the new phase comes
    // during the next 2 s.
    RunFor(1.5);
    EXPECT_EQ(SavedInt("ISQSTACT"), 0);
    RunFor(2.0);
    EXPECT_EQ(SavedInt("ISQSTACT"), 1);
    EXPECT_EQ(SavedInt("QSTSTP"), 0) << "a new occurrence starts from the first mission";
    EXPECT_EQ(SavedInt("CQSTPROG"), 0);
    // Counted on from the saved 3, while index and progress go back to 0.
    EXPECT_EQ(SavedInt("QSTRO"), 4);
    EXPECT_TRUE(Shown(kBox));
    EXPECT_EQ(MissionEvents(), std::vector<std::string> { "ChainMissions Available_1:Occurrence_4" });
}

TEST_F(ChainMissions, APlayerBackAfterFourDaysSeesThePhaseEndAndAFullRestBegin)
{
    // Four days would cover the active phase, the rest and more. The manager does not work through
    // the missed time: it ends the old phase now and lets the rest start from this moment.
    SavedMissions(true, 4 * kDay, 2, 0);
    const int64_t opened = engine::Clock::Now();
    OpenWithMissions();
    RunFor(1.05);
    EXPECT_EQ(SavedInt("ISQSTACT"), 0) << "the phase ends within the first second";
    const int64_t restStart = std::stoll(prefs->GetString("QSTTS", "0"));
    // A range of a second, as the exact moment depends on when the manager notices that the phase
    // is over.
    EXPECT_GE(restStart, opened + 1);
    EXPECT_LE(restStart, opened + 2);
    RunFor(5.0);
    EXPECT_EQ(SavedInt("ISQSTACT"), 0) << "and the rest runs its full day from then";
    EXPECT_EQ(Quests().Timer(), 6);
}

TEST_F(ChainMissions, ThePanelShowsTheTimeLeftInDaysAndHoursOrHoursAndMinutes)
{
    struct Case { int64_t ago; const char* shown; };
    // With exactly a day left the text is a day, never "00h 00m".
    for (const Case& c : { Case { 2 * kDay - 30 * 3600, "01d 06h" },
             Case { 2 * kDay - (5 * 3600 + 20 * 60), "05h 20m" }, Case { kDay, "01d 00h" } }) {
        SCOPED_TRACE(c.shown);
        // The phase lasts two days, so being active since 2 days less 30 hours leaves 30 hours,
        // shown as one day and six. Below a full day the text changes to hours and minutes.
        SavedMissions(true, c.ago);
        Reopen();
        AddMissions();
        OpenPanel();
        EXPECT_EQ(HudText(std::string(kPanel) + "/Timer"), c.shown);
    }
}

TEST_F(ChainMissions, ACompleteMissionIsClaimedOnceInThePanelAndTheListMovesOn)
{
    SavedMissions(true, 100, 0, 5);
    OpenWithMissions();
    EXPECT_TRUE(Shown(std::string(kBox) + "/Hint")) << "the box says a reward waits";
    SetCoins(10);
    OpenPanel();
    const std::string panel = std::string(kPanel) + "/Current/";
    EXPECT_TRUE(Shown(panel + "Completed"));
    EXPECT_FALSE(Shown(panel + "Incomplete"));
    EXPECT_EQ(HudText(panel + "Completed/Amount"), "50");
    EXPECT_EQ(HudText(panel + "Progress/Text"), "5/5");
    EXPECT_EQ(HudText(panel + "Title"), "Clean tables");
    EXPECT_TRUE(Shown(panel + "Icon2"));
    const engine::Object& rows = HudObject(std::string(kPanel) + "/Rows");
    ASSERT_EQ(rows.ChildCount(), 4u) << "a spacer and the three missions after the current one";
    std::vector<std::string> amounts;
    // The spacer is a child too but has no UIQuestRow, so it adds no amount and three remain, in
    // list order.
    for (engine::Object* row : rows.Children()) {
        if (const game::UIQuestRow* r = row->GetComponent<game::UIQuestRow>())
            amounts.push_back(r->rewardAmount.Get()->GetText());
    }
    EXPECT_EQ(amounts, (std::vector<std::string> { "80", "2", "100" }));

    engine::Button& claim = *HudObject(panel + "Completed/ClaimButton").GetComponent<engine::Button>();
    // Three claims in a row with no frame between them, the last past the button. The first must
    // already close the claim; otherwise the coins would pass 10 + 50 = 60 or the index would pass
    // 1.
    claim.Click();
    claim.Click();
    QuestPanelOf().OnClaimButtonClicked();
    EXPECT_EQ(SavedInt("CoinAmount"), 60) << "paid once";
    EXPECT_EQ(SavedInt("QSTSTP"), 1);
    EXPECT_EQ(SavedInt("CQSTPROG"), 0);
    // Claiming reports the finished mission and then the one that follows it, both numbered from
    // 1.
    EXPECT_EQ(MissionEvents(),
        (std::vector<std::string> { "ChainMissions Claimed_1:Occurrence_1", "ChainMissions Available_2:Occurrence_1" }));
    EXPECT_FALSE(Shown(std::string(kBox) + "/Hint"));

    RunFor(1.4); // The spacer shrinks, then the next mission shows as current.
    EXPECT_FALSE(Shown(panel + "Completed"));
    EXPECT_TRUE(Shown(panel + "Incomplete"));
    EXPECT_EQ(HudText(panel + "Incomplete/Amount"), "80");
    EXPECT_EQ(HudText(panel + "Progress/Text"), "0/5");
}

TEST_F(ChainMissions, ClaimingTheLastMissionStartsTheNextCycleWithDoubleGoalAndReward)
{
    SavedMissions(true, 100, 3, 3);
    OpenWithMissions();
    SetCoins(0);
    OpenPanel();
    HudObject(std::string(kPanel) + "/Current/Completed/ClaimButton").GetComponent<engine::Button>()->Click();
    EXPECT_EQ(SavedInt("CoinAmount"), 100);
    // The index keeps growing past the end of the list and is not set back to 0, since the round
    // is worked out from it. Index 4 is the first mission again in round 1, with 5 tables doubled
    // to 10 and 50 coins to 100.
    EXPECT_EQ(Quests().Step(), 4);
    EXPECT_EQ(Quests().CurrentQuest()->type, Type::CleanTable);
    EXPECT_EQ(Quests().CurrentQuest()->Goal(), 10);
    EXPECT_EQ(Quests().CurrentQuest()->Reward(), 100);
    RunFor(1.4);
    EXPECT_EQ(HudText(std::string(kPanel) + "/Current/Progress/Text"), "0/10");
}

TEST_F(ChainMissions, AnIncompleteMissionCannotBeClaimed)
{
    SavedMissions(true, 100, 0, 4);
    OpenWithMissions();
    SetCoins(0);
    OpenPanel();
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Current/Completed"));
    // Calls the handler directly, because the claim button is hidden at 4 of 5. The handler itself
    // has to refuse, not just the panel's display.
    QuestPanelOf().OnClaimButtonClicked();
    EXPECT_EQ(Quests().Step(), 0);
    EXPECT_EQ(SavedInt("CoinAmount", 0), 0);
}

TEST_F(ChainMissions, RewardsGrowWithTheRestaurantsIncomeMultiplierForTicketsToo)
{
    // Set before the restaurant opens. The mission pays 2 tickets, so a multiplier of 20 makes it
    // 40. The goal is not multiplied: the saved progress of 1 is still enough to claim.
    remote->SetValue("I_REST3_INCOME_MULTIPLIER", 20);
    SavedMissions(true, 100, 2, 1);
    OpenWithMissions(game::RestaurantName::Restaurant3);
    SetTickets(0);
    EXPECT_EQ(Quests().CurrentQuest()->Reward(), 40);
    OpenPanel();
    HudObject(std::string(kPanel) + "/Current/Completed/ClaimButton").GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Hub().SkipItAmount(), 40);
}

TEST_F(ChainMissions, ACorruptSaveOrAnEmptyListNeverLeavesTheList)
{
    // Both negative values have to be brought back to 0, as a negative index would point before
    // the first mission.
    SavedMissions(true, 100, -7, -3);
    OpenWithMissions();
    EXPECT_EQ(Quests().Step(), 0);
    EXPECT_EQ(Quests().CurrentQuestProgression(), 0);
    EXPECT_EQ(Quests().CurrentQuest()->type, Type::CleanTable);

    Reopen();
    AddMissions({});
    // With no missions at all a report, the open panel and the running updates still have to work.
    // CurrentQuest() gives null here, so its callers must check for that.
    Quests().CompleteQuest(Type::CleanTable, 1);
    OpenPanel();
    RunFor(2.0);
    EXPECT_EQ(Quests().CurrentQuest(), nullptr);
    EXPECT_EQ(SavedInt("CQSTPROG"), 0);
}

} // namespace
