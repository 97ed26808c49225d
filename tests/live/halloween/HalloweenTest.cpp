/*
 * Checks the Halloween event's arithmetic on its own and then its behaviour in a whole restaurant.
 * The first two tests call static functions of the manager with plain numbers. The others write a
 * save first, with EventSave() or by hand, and then open the restaurant, because the state they
 * check is what the game makes of that save at its start. Results are read from the saved
 * preferences, from the manager and from the texts and panels a player would see. The end tests
 * also start again on the same save, to prove that a panel does not come back.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "live/halloween/HalloweenManager.h"
#include "tests/support/RestaurantWorld.h"

// The Halloween event in the shipped restaurant 1, with its switch on and a save in which the event runs: its HUD box,
// the leaderboard of nine bots, the end panels and the spawning of cockroaches. The clock starts on a whole hour.
namespace {

using game::HalloweenManager;
using testing_support::RestaurantTest;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
// The order matters: tests address bots by index, with the easy ones at 0 to 4, the hard ones at 5
// to 7 and the strongest at 8.
constexpr const char* kBotKeys[] = { "Bot_Easy_0_SCR", "Bot_Easy_1_SCR", "Bot_Easy_2_SCR", "Bot_Easy_3_SCR",
    "Bot_Easy_4_SCR", "Bot_Hard_0_SCR", "Bot_Hard_1_SCR", "Bot_Hard_2_SCR", "Bot_SuperHard_0_SCR" };

TEST(HalloweenChances, CountWholeHoursSinceTheLastUpdateLessTheLastTwelveHours)
{
    struct Case {
        const char* name;
        int64_t sinceStart; // Seconds from the start to the update.
        int64_t sinceLast;  // Seconds from the last update; -1 for none saved.
        int64_t chances;
    };
    // The expected values are the whole hours since the last update, less one for each hour by
    // which the time left is under 12. With 10 hours left and 10 since the last update that is 10
    // - 2 = 8. A day after the end the time left is -24 hours, so 36 of the 48 hours drop out and
    // 12 remain.
    const Case cases[] = {
        { "the same hour", 2 * kDay, 0, 0 },
        { "30 hours with 5 days left", 2 * kDay, 30 * kHour, 30 },
        { "no update saved counts from the start", 5 * kHour, -1, 5 },
        { "59 minutes are no hour", 2 * kDay, 59 * 60, 0 },
        { "13 hours left: no damping", 7 * kDay - 13 * kHour, 10 * kHour, 10 },
        { "11 whole hours left", 7 * kDay - 11 * kHour, 3 * kHour, 2 },
        { "10 hours left and 10 since the last", 7 * kDay - 10 * kHour, 10 * kHour, 8 },
        { "a day after the end", 8 * kDay, 2 * kDay, 48 - 24 - 12 },
    };
    const int64_t start = 1767225600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t now = start + c.sinceStart;
        // A last update of 0 stands for none saved, and the count then runs from the start.
        const int64_t last = c.sinceLast < 0 ? 0 : now - c.sinceLast;
        EXPECT_EQ(HalloweenManager::HourlyChances(start, last, now), c.chances);
    }
}

TEST(HalloweenPrizes, PayTheFirstFivePlacesTimesTheIncomeMultiplier)
{
    // Ranks count from 0, so index 4 is fifth place and the last two entries are places without a
    // prize.
    const int coins[] = { 15000, 10000, 5000, 2000, 1000, 0, 0 };
    const int tickets[] = { 5, 3, 1, 0, 0, 0, 0 };
    for (int rank = 0; rank < 7; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(HalloweenManager::PrizeCoins(rank, 20), coins[rank] * 20);
        EXPECT_EQ(HalloweenManager::PrizeTickets(rank), tickets[rank]);
    }
    // 15000 times 500000 is 7.5 billion, more than an int holds, so the result must stop at the
    // largest int and not wrap round to a wrong or negative prize.
    EXPECT_EQ(HalloweenManager::PrizeCoins(0, 500000), 2147483647) << "saturates";
}

class Halloween : public RestaurantTest {
protected:
    // A save in which the event started `startedAgo` seconds before the current hour and the leaderboard was last
    // updated `lastAgo` seconds before it.
    void EventSave(int64_t startedAgo, int64_t lastAgo, int points, std::vector<float> bots)
    {
        remote->SetValue("B_HALLOWEEN_EVENT_ENABLE", true);
        // Rounded down to the hour, so the saved times differ from the current hour by exactly the
        // seconds passed in.
        const int64_t hour = engine::Clock::Now() / kHour * kHour;
        prefs->SetInt("ISHLWNSTRT", 1);
        prefs->SetString("HLWNST", std::to_string(hour - startedAgo));
        prefs->SetString("HLWNLCT", std::to_string(hour - lastAgo));
        prefs->SetInt("HLWNPNT", points);
        // Bots beyond the end of the vector get no saved score. The vector may hold nine at most,
        // the number of keys.
        for (size_t i = 0; i < bots.size(); ++i)
            prefs->SetFloat(kBotKeys[i], bots[i]);
    }
    // Dereferenced without a check, so it may be used only once OpenRestaurant() has succeeded.
    HalloweenManager& Manager() { return *HalloweenManager::Instance.Get(); }
    engine::Object& Enemies() { return *Manager().enemyParent.Get(); }
    // The fallback of -1 tells a score that was never saved from a real one.
    float Bot(size_t i) { return prefs->GetFloat(kBotKeys[i], -1.0f); }
};

struct EndCase {
    const char* name;
    // Also the player's expected rank, as ranks count from 0: four bots above means rank 4, fifth
    // place.
    int botsAbove;
    const char* panel;
    // Null when the place wins nothing; the test then skips the checks on the prize and on closing
    // the panel.
    const char* prizeBox;
    const char* prize;
};

class HalloweenEnd : public Halloween, public ::testing::WithParamInterface<EndCase> { };

TEST_P(HalloweenEnd, ShowsTheReachedPlacesPanelOnceAtTheFirstStartAfterTheSevenDays)
{
    const EndCase& c = GetParam();
    // The player has 10 points, so bots at 1 stay below and those raised to 50 stand above.
    std::vector<float> bots(9, 1.0f);
    for (int i = 0; i < c.botsAbove; ++i)
        bots[static_cast<size_t>(i)] = 50.0f;
    EventSave(8 * kDay, kHour, 10, bots);
    prefs->SetInt("CoinAmount", 100);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(c.panel); }));
    EXPECT_EQ(prefs->GetInt("ISHLWNFNSH"), 1);
    EXPECT_EQ(Manager().CurrentPlayerRank(), c.botsAbove);
    EXPECT_FALSE(Person().IsShown("HUD/HalloweenBox"));
    // One hour has passed since the last update, but the event ended a day ago, so the formula
    // leaves no chance to score.
    EXPECT_EQ(Bot(0), bots[0]) << "the bots' chances ended 12 hours before the event";
    if (c.prizeBox != nullptr) {
        // The prize is still open while the panel shows; it is paid, and marked as handed out,
        // when the player closes it. The 100 coins in the save become 1100.
        EXPECT_EQ(prefs->GetInt("ISHLWNRWD"), 0);
        EXPECT_EQ(Person().TextOf(std::string(c.panel) + "/" + c.prizeBox + "/Coins"), c.prize);
        EXPECT_FALSE(Person().IsShown(std::string(c.panel) + "/Reward1"));
        ASSERT_TRUE(Person().Tap(std::string(c.panel) + "/Window/CloseButton"));
        EXPECT_EQ(prefs->GetInt("CoinAmount"), 1100);
        EXPECT_EQ(prefs->GetInt("SkipItAM", 0), 0) << "place 5 wins no tickets";
    }
    EXPECT_EQ(prefs->GetInt("ISHLWNRWD"), 1) << "handed out";

    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant());
    // As long as the first start was given to show the panel, so its absence now means something.
    RunFor(2.0);
    EXPECT_FALSE(Person().IsShown(c.panel)) << "once only";
    EXPECT_FALSE(Person().IsShown("HUD/Panels/HalloweenRewardPanel"));
}

INSTANTIATE_TEST_SUITE_P(Places, HalloweenEnd,
    ::testing::Values(EndCase { "place5", 4, "HUD/Panels/HalloweenRewardPanel", "Reward5", "1K" },
        EndCase { "place6", 5, "HUD/Panels/HalloweenNoRewardPanel", nullptr, nullptr }),
    [](const ::testing::TestParamInfo<EndCase>& p) { return std::string(p.param.name); });

TEST_F(Halloween, AnEndedEventWhosePlaceFellBelowFiveShowsTheNoRewardPanelNotAnEmptyPrize)
{
    EventSave(9 * kDay, 2 * kDay, 1, std::vector<float>(9, 50.0f));
    // The event is marked as finished but the prize not as handed out, so the end panel is still
    // due at this start.
    prefs->SetInt("ISHLWNFNSH", 1);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown("HUD/Panels/HalloweenNoRewardPanel"); }));
    EXPECT_FALSE(Person().IsShown("HUD/Panels/HalloweenRewardPanel"));
    EXPECT_EQ(prefs->GetInt("ISHLWNRWD"), 1);
}

TEST_F(Halloween, StartsOnceAtTheWholeHourWhateverAsksAgain)
{
    remote->SetValue("B_HALLOWEEN_EVENT_ENABLE", true);
    // Moves the clock 20 minutes and 34 seconds past the hour, so a start time that was not
    // rounded down would be noticed.
    engine::Clock::Set(engine::Clock::Now() + 1234);
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_FALSE(Person().IsShown("HUD/HalloweenBox")) << "not started yet";
    const int64_t hour = engine::Clock::Now() / kHour * kHour;
    Manager().StartEvent();
    EXPECT_EQ(prefs->GetInt("ISHLWNSTRT"), 1);
    EXPECT_EQ(prefs->GetString("HLWNST", ""), std::to_string(hour));
    EXPECT_TRUE(Person().IsShown("HUD/HalloweenBox"));
    RunFor(2.0);
    // The seven days count from the whole hour, so more than 20 minutes are already gone and the
    // timer shows 23 hours, not 7 full days.
    EXPECT_EQ(Manager().TimerStr(), "06d 23h");
    engine::Clock::Set(engine::Clock::Now() + 2 * kHour);
    Manager().StartEvent();
    EXPECT_EQ(prefs->GetString("HLWNST", ""), std::to_string(hour)) << "the seven days do not start over";
    EXPECT_FALSE(Manager().IsSpawning()) << "cockroaches wait for the tutorial's";
}

TEST_F(Halloween, FewerThanTwoPointsPutEveryBotBackToItsBaseAndATieRanksThePlayerBelow)
{
    // The 30 hours since the last update would normally give the bots chances to score; with a
    // single point they go back to their base instead.
    EventSave(2 * kDay, 30 * kHour, 1, std::vector<float>(9, 9.0f));
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_TRUE(Person().IsShown("HUD/HalloweenBox"));
    EXPECT_EQ(Person().TextOf("HUD/HalloweenBox/PointText"), "x1");
    EXPECT_EQ(Bot(0), 1.0f);
    EXPECT_EQ(Bot(7), 2.0f);
    EXPECT_EQ(Bot(8), 3.0f);
    // Rank 9 counts from 0, which is why the player stands in Row10 below.
    EXPECT_EQ(Manager().CurrentPlayerRank(), 9) << "after the easy bots of equal score";

    ASSERT_TRUE(Person().Tap("HUD/HalloweenBox"));
    RunFor(0.6);
    const std::string panel = "HUD/Panels/HalloweenScorePanel";
    ASSERT_TRUE(Person().IsShown(panel));
    EXPECT_EQ(Person().TextOf(panel + "/Rows/Row10/Name"), "You");
    EXPECT_EQ(Person().TextOf(panel + "/Rows/Row10/Score"), "1");
    EXPECT_EQ(Person().TextOf(panel + "/Rows/Row1/Score"), "3");
    EXPECT_TRUE(Person().IsShown(panel + "/Rows/Row1/Rank1"));
    EXPECT_TRUE(Person().IsShown(panel + "/Rows/Row5/Gift"));
    EXPECT_FALSE(Person().IsShown(panel + "/Rows/Row6/Gift"));
    EXPECT_EQ(Person().TextOf(panel + "/Timer"), "04d 23h");

    // The first place's gift shows its prize at its own size for 5 s.
    const engine::Object& prize = *W().FindByName(panel + "/Rows/Row1/Reward1");
    EXPECT_EQ(Person().TextOf(panel + "/Rows/Row1/Reward1/Coins"), "15K");
    ASSERT_TRUE(Person().Tap(panel + "/Rows/Row1/Gift"));
    RunFor(0.3);
    EXPECT_NEAR(prize.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(prize.LocalScale().y, 1.0f, 1e-4f);
    RunFor(5.0);
    EXPECT_NEAR(prize.LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(Halloween, ASecondStartWithinTheHourMovesNoBot)
{
    // No hour has passed since the last update, and 100 points are too many for the reset to base.
    // A score of 7.5 is no bot's base here, so either kind of change would show.
    EventSave(kDay, 0, 100, std::vector<float>(9, 7.5f));
    ASSERT_TRUE(OpenRestaurant());
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(Bot(i), 7.5f) << kBotKeys[i];
    EXPECT_EQ(Manager().CurrentPlayerRank(), 0);
}

TEST_F(Halloween, OneCockroachEveryMinuteWhileFewerThanTenLiveFromOneSpawnRoutine)
{
    EventSave(kHour, 0, 0, {});
    ASSERT_TRUE(OpenRestaurant());
    // The player turns its back on the reward spots of its zone, so none of the cockroaches gets killed.
    ASSERT_TRUE(Person().WalkTo({ 0, 0, -7 }, 5.0));
    // Counts the living cockroaches and those killed for a point, so a kill cannot hide that one
    // was spawned.
    const auto made = [&] { return static_cast<int>(Enemies().ChildCount()) + prefs->GetInt("HLWNPNT", 0); };
    EXPECT_EQ(made(), 0);
    ASSERT_TRUE(RunUntil(61.0, [&] { return made() == 1; }));
    Manager().ActivateSpawning(); // Scene data may ask again: still one routine.
    RunFor(59.5);
    EXPECT_EQ(made(), 1);
    ASSERT_TRUE(RunUntil(1.0, [&] { return made() == 2; }));
    // Fills up to nine by hand to save the minutes of waiting. The assertion ends the test when
    // nothing is spawned, as the loop would otherwise never finish.
    while (Enemies().ChildCount() < 9)
        ASSERT_NE(Manager().SpawnEnemy(false), nullptr);
    ASSERT_TRUE(RunUntil(61.0, [&] { return Enemies().ChildCount() == 10; }));
    RunFor(120.0);
    EXPECT_EQ(Enemies().ChildCount(), 10u) << "ten alive: none more";
    W().Destroy(*Enemies().Child(0));
    // The free place is not filled at once: the next cockroach may come no sooner than 59 s and no
    // later than 60.5 s after this one is gone.
    RunFor(59.0);
    EXPECT_EQ(Enemies().ChildCount(), 9u);
    ASSERT_TRUE(RunUntil(1.5, [&] { return Enemies().ChildCount() == 10; }));
}

} // namespace
