/*
 * Checks a table's trash from its making to its washing: how fast pieces appear and where they
 * stop, who gets them when two carriers stand there, and who washes the empty table and what that
 * wash brings in mission steps, fever and coins. The cases build their tables through the shared
 * cleaning fixture and then either let time run with people in place or call MakeClean directly,
 * where only the reward matters.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "cleaning/TrashGenerator.h"
#include "core/PlayerPrefsManager.h"
#include "live/missions/QuestManager.h"
#include "floor/money/FeverModeHandler.h"
#include "floor/vip/UpgradableTable.h"
#include "tests/cleaning/CleaningFixture.h"

namespace {

using cleaning_tests::CleaningTest;

// The interval is one second divided by the seats, times one less the group's factor: 4 seats with
// 0.1 give 1 / 4 * 0.9 = 0.225 s. A groupFactor of 0 means that none is saved for the group.
struct IntervalCase {
    const char* name;
    int seats;
    float groupFactor;
    float interval; // Seconds between two pieces, by hand.
};

class TrashGeneratorInterval : public CleaningTest, public testing::WithParamInterface<IntervalCase> {};

TEST_P(TrashGeneratorInterval, IsTheBaseOverTheSeatsShortenedByTheGroupFactor)
{
    const IntervalCase& c = GetParam();
    W().CreateObject("Saves").AddComponent<game::PlayerPrefsManager>();
    // Set before the table is built, so the group's factor is already there when the table works
    // out its interval.
    if (c.groupFactor > 0.0f)
        game::PlayerPrefsManager::Instance->SetTrashGeneratorFactor(game::BlockGroupName::Group1, c.groupFactor);
    W().BeginBuild();
    game::Block& block = MakeTable("Table", { 10, 0, 0 }, c.seats);
    block.groupName = game::BlockGroupName::Group1;
    W().EndBuild();
    RunFor(0.05);
    EXPECT_FLOAT_EQ(Table(block).Interval(), c.interval);

    KeepEating(block);
    RunFor(2.0);
    // With 4 seats 2 / 0.25 = 8 pieces are due, with the factor about 8.9. The margin of one piece
    // allows for the start and for a piece just short of its time. Without seats the interval is
    // infinite and nothing may lie there.
    const float expected = c.seats == 0 ? 0.0f : 2.0f / c.interval;
    EXPECT_NEAR(static_cast<float>(Table(block).trashStack.size()), expected, 1.0f)
        << "pieces lying after two seconds of eating";
}

INSTANTIATE_TEST_SUITE_P(Cases, TrashGeneratorInterval,
    testing::Values(IntervalCase { "OneSeatOneASecond", 1, 0.0f, 1.0f },
        IntervalCase { "FourSeatsFourASecond", 4, 0.0f, 0.25f },
        IntervalCase { "DecoratedGroupNineTenths", 4, 0.1f, 0.225f },
        IntervalCase { "NoSeatNoTrash", 0, 0.0f, std::numeric_limits<float>::infinity() }),
    [](const testing::TestParamInfo<IntervalCase>& param) { return std::string(param.param.name); });

TEST_F(CleaningTest, ATableStopsAtFiftyPiecesWhileCustomersKeepEating)
{
    W().BeginBuild();
    game::Block& block = MakeTable("Table", { 10, 0, 0 }, 4);
    W().EndBuild();
    KeepEating(block);
    // Four seats would make about 80 pieces in 20 s, well over the limit of 50.
    RunFor(20.0);
    EXPECT_EQ(Table(block).trashStack.size(), 50u);
    EXPECT_FALSE(Table(block).IsActive());
}

TEST_F(CleaningTest, TheFirstCarrierToArriveGetsEveryPieceWhileItHasRoom)
{
    MakePlayer();
    W().BeginBuild();
    game::Block& block = MakeTable("Table", { 10, 0, 0 }, 2);
    game::Assistant& cleaner = MakeCleaner("Cleaner", { 30, 0, 30 });
    W().EndBuild();
    // Resting keeps the cleaner from looking for work by itself, so it stands where the test puts
    // it.
    cleaner.isResting = true;
    Litter(block, 12);
    Place({ 10, 0, 0 });
    // The player is there 0.1 s ahead of the cleaner, which makes the order of arrival plain.
    RunFor(0.1);
    cleaner.GetObject().SetPosition({ 10.5f, 0, 0 });
    ASSERT_TRUE(RunUntil(3.0, [&] { return Back().GetCurrentStackCount() == Back().GetCapacity(); }));
    EXPECT_EQ(cleaner.GetCurrentStackCount(), 0) << "the second carrier waits while the first has room";
    ASSERT_TRUE(RunUntil(3.0, [&] { return cleaner.GetCurrentStackCount() == cleaner.GetCapacity(); }));
    // What is left is 12 less both carriers' capacities, so both must fit within the 12 pieces for
    // the waits above to end.
    EXPECT_EQ(Table(block).trashStack.size(),
        static_cast<size_t>(12 - Back().GetCapacity() - cleaner.GetCapacity()));
}

TEST_F(CleaningTest, ThePlayerWashesAnEmptyTableInItsWashingTimeAndItCountsForTheMission)
{
    MakePlayer();
    W().BeginBuild();
    game::Block& block = MakeTable("Table", { 10, 0, 0 }, 2);
    W().EndBuild();
    // A table that is free and has no trash becomes dusty only through this flag; the short run
    // lets the table notice it.
    Table(block).IsWashed = false;
    RunFor(0.2);
    ASSERT_TRUE(Table(block).IsDusty()) << "free, empty and unwashed asks for washing";
    Place({ 10, 0, 0 });
    const float washing = Back().GetWashingTime();
    // Ends 0.2 s before the washing time; the next run ends 0.2 s after it. The player's own
    // washing time is read from the back stack, so the test holds whatever its value.
    RunFor(washing - 0.2);
    EXPECT_FALSE(Table(block).IsWashed);
    EXPECT_GT(Table(block).WashingTimeCounter(), 0.0f);
    RunFor(0.4);
    EXPECT_TRUE(Table(block).IsWashed);
    EXPECT_TRUE(block.IsClean());
    EXPECT_EQ(Quests().ReportedCount(game::Quest::QuestType::CleanTable), 1);
}

// Only a wash the player finishes raises the fever meter by one step; the night cleaning's or a cleaner's does not.
TEST_F(CleaningTest, ThePlayersWashRaisesTheFeverMeterOthersDoNot)
{
    MakePlayer();
    W().BeginBuild();
    game::Block& block = MakeTable("Table", { 10, 0, 0 }, 2);
    game::FeverModeHandler& fever = W().CreateObject("FeverBar").AddComponent<game::FeverModeHandler>();
    W().EndBuild();
    Table(block).IsWashed = false;
    RunFor(0.2);
    Place({ 10, 0, 0 });
    ASSERT_TRUE(RunUntil(Back().GetWashingTime() + 1.0, [&] { return Table(block).IsWashed; }));
    // The player goes away first, so that the second wash can come only from the MakeClean call
    // below.
    Away();
    RunFor(0.3);
    EXPECT_NEAR(fever.feverValue, fever.cleanTableFactor, 0.02f);

    Table(block).IsWashed = false;
    Table(block).MakeClean(false);
    RunFor(0.3);
    // Still a single step: a second one would put the meter near twice cleanTableFactor.
    EXPECT_NEAR(fever.feverValue, fever.cleanTableFactor, 0.03f) << "a wash by anyone else adds nothing";
}

TEST_F(CleaningTest, AWasherLeavingStartsTheCountAgainAndOneStillStandingThereTakesOver)
{
    MakePlayer();
    W().BeginBuild();
    game::Block& block = MakeTable("Table", { 10, 0, 0 }, 2);
    game::Assistant& cleaner = MakeCleaner("Cleaner", { 30, 0, 30 });
    W().EndBuild();
    cleaner.isResting = true;
    Table(block).IsWashed = false;
    RunFor(0.2);
    Place({ 10, 0, 0 });
    RunFor(1.0);
    // A resting cleaner that stands there (without the table as target) is not taken as washer: the player is.
    cleaner.GetObject().SetPosition({ 10.5f, 0, 0.5f });
    RunFor(0.5);
    // The player breaks off about 1.5 s into the wash, before it is done. The time already spent
    // is lost and not passed on to the cleaner standing there.
    Away();
    RunFor(0.05);
    EXPECT_LT(Table(block).WashingTimeCounter(), 0.1f) << "the count starts again";
    EXPECT_FALSE(Table(block).IsWashed);
    // Now the cleaner targets the table: it takes over without stepping out.
    cleaner.targetBlock = engine::Ref<game::Block>(block);
    Away();
    Table(block).GetObject().GetComponent<engine::SphereCollider>()->SetEnabled(false);
    Table(block).GetObject().GetComponent<engine::SphereCollider>()->SetEnabled(true);
    // The 10 s are only an upper limit; the run ends as soon as the table is washed.
    ASSERT_TRUE(RunUntil(10.0, [&] { return Table(block).IsWashed; }));
    // Zero also shows that the wash the player broke off was not reported.
    EXPECT_EQ(Quests().ReportedCount(game::Quest::QuestType::CleanTable), 0) << "a cleaner's wash is no mission step";
}

TEST_F(CleaningTest, AWashedVipTablePaysTheCustomerProfitTimesItsLevelAFifthOfItForACleaner)
{
    MakePlayer();
    W().BeginBuild();
    game::Block& block = MakeTable("VipTable", { 10, 0, 0 }, 2, true);
    game::UpgradableTable& vip = block.GetObject().AddComponent<game::UpgradableTable>();
    W().EndBuild();
    vip.SetLevel(2);
    const float before = Hub().CoinAmount();
    // The argument tells whether the player did the wash: true pays in full, 10 * 2 = 20 coins at
    // level 2.
    Table(block).MakeClean(true);
    // The customers' profit is 10 at level 1 in restaurant 1 (8 + 2 per level).
    EXPECT_FLOAT_EQ(Hub().CoinAmount() - before, 20.0f);
    Table(block).MakeClean(false);
    // The second wash adds a fifth, 20 / 5 = 4, so 24 coins in all since the start.
    EXPECT_FLOAT_EQ(Hub().CoinAmount() - before, 20.0f + 4.0f);
    // The save holds whole coins, so the amount is cut to an integer before comparing. The default
    // of -1 tells a missing entry from a saved 0.
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), static_cast<int>(Hub().CoinAmount()));
}

} // namespace
