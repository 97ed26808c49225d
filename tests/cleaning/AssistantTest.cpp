/*
 * Puts a cleaner into small scenes of tables and bins, lets simulated time run and checks which
 * table it picks, how much it carries and what it earns. A scene is set up between BeginBuild and
 * EndBuild, with the registry made after the tables, bins and cleaner. Litter is dropped
 * afterwards, and RunFor or RunUntil moves the world on. Some tests set isResting so that the
 * cleaner does not start work while they arrange things by hand.
 */
#include <string>

#include <gtest/gtest.h>

#include "cleaning/Assistant.h"
#include "cleaning/TrashBinManager.h"
#include "core/EventManager.h"
#include "engine/sdk/Analytics.h"
#include "floor/customers/CustomerManager.h"
#include "tests/cleaning/CleaningFixture.h"

namespace {

using cleaning_tests::CleaningTest;

class CleanerLoop : public CleaningTest {
protected:
    // Leaves bin null when withBin is false, so a test that builds without a bin must not read it.
    // Tests with another layout skip this method and fill the pointers themselves.
    void Build(bool withBin)
    {
        W().BeginBuild();
        table = &MakeTable("Table", { 10, 0, 0 }, 2);
        if (withBin)
            bin = &MakeBin("Bin", { 0, 0, 10 });
        cleaner = &MakeCleaner("Cleaner", { -5, 0, 0 });
        MakeRegistry();
        W().EndBuild();
    }

    game::Block* table = nullptr;
    game::TrashBinManager* bin = nullptr;
    game::Assistant* cleaner = nullptr;
};

TEST_F(CleanerLoop, CollectsBinsAndWashesATableAndEarnsTheProfitOfEveryPiece)
{
    Build(true);
    // Five pieces against a capacity of three take at least two trips, for example three and then
    // two, so the walk back from the bin is covered as well.
    Litter(*table, 5);
    const float before = Hub().CoinAmount();
    ASSERT_EQ(cleaner->GetCapacity(), 3) << "two and one level of one";
    // Both conditions are needed: the table can be washed while the last pieces are still in the
    // cleaner's hands, and the bin would then hold fewer than five.
    ASSERT_TRUE(RunUntil(60.0, [&] { return Table(*table).IsWashed && cleaner->GetCurrentStackCount() == 0; }))
        << "carried " << cleaner->GetCurrentStackCount() << ", lying " << Table(*table).trashStack.size();
    EXPECT_TRUE(Table(*table).trashStack.empty());
    EXPECT_EQ(bin->CurrentTrashCount(), 5);
    EXPECT_EQ(game::EventManager::Instance->CleanerTrashCount, 5);
    // 0.2 coins a piece at level 1 in restaurant 1.
    EXPECT_NEAR(Hub().CoinAmount() - before, 1.0f, 0.001f);
    RunFor(2.0);
    EXPECT_EQ(cleaner->targetBlock.Get(), nullptr) << "nothing left to do: back to the rest point";
}

TEST_F(CleanerLoop, ACleanerWithItsOwnBlocksNeverServesAnotherDirtyTable)
{
    W().BeginBuild();
    table = &MakeTable("Table", { 10, 0, 0 }, 2);
    game::Block& own = MakeTable("Bar", { -10, 0, 10 }, 2);
    bin = &MakeBin("Bin", { 0, 0, 10 });
    cleaner = &MakeCleaner("Cleaner", { -5, 0, 0 });
    cleaner->cleaningBlockList = { engine::Ref<game::Block>(own) };
    MakeRegistry();
    W().EndBuild();
    Litter(*table, 2);
    // The cleaner's own table is still clean here, so the foreign one is the sole work on offer.
    // An idle cleaner therefore shows that the list holds, not that it preferred another table.
    RunFor(30.0);
    EXPECT_EQ(Table(*table).trashStack.size(), 2u) << "the nearer dirty table is not its own";
    EXPECT_EQ(cleaner->targetBlock.Get(), nullptr);
    Litter(own, 2);
    ASSERT_TRUE(RunUntil(60.0, [&] { return Table(own).IsWashed && cleaner->GetCurrentStackCount() == 0; }));
    EXPECT_EQ(bin->CurrentTrashCount(), 2);
}

TEST_F(CleanerLoop, ACleanerStandingStillForTenSecondsPlansAgain)
{
    W().BeginBuild();
    table = &MakeTable("Near", { 0, 0, 5 }, 2);
    game::Block& far = MakeTable("Far", { 20, 0, 5 }, 2);
    cleaner = &MakeCleaner("Cleaner", { -5, 0, 0 });
    MakeRegistry();
    W().EndBuild();
    Litter(*table, 2);
    Litter(far, 2);
    // Both tables were littered at the same moment, so the nearer one is expected: about 7 units
    // away against about 25 for the far one.
    ASSERT_TRUE(RunUntil(2.0, [&] { return cleaner->targetBlock.Get() == table; }));
    // Something holds it where it is (the table stops a washer the same way).
    engine::NavAgent& agent = *cleaner->GetObject().GetComponent<engine::NavAgent>();
    agent.SetStopped(true);
    RunFor(9.5);
    EXPECT_EQ(cleaner->targetBlock.Get(), table) << "not yet ten seconds";
    // 9.5 s and 1 s make 10.5 s of standing still, which crosses the ten-second limit between the
    // two checks.
    RunFor(1.0);
    EXPECT_FALSE(agent.IsStopped()) << "it plans again and walks on";
    // These tables belong to no zone of the registry, so the search beyond the zone may give the same table again.
    EXPECT_NE(cleaner->targetBlock.Get(), nullptr);
    (void)far;
}

TEST_F(CleanerLoop, TheFiveHundredthPieceSendsOneIncomeEventAndVipPiecesPayHalfAgain)
{
    Build(true);
    cleaner->isResting = true;
    // The pieces are handed over directly, far past the capacity of three, so that one unloading
    // reaches the five hundredth piece. Piece 0 is the VIP one.
    for (int i = 0; i < 500; ++i)
        cleaner->TakeTrash(MakePiece(i == 0), game::GiverType::Other);
    const float before = Hub().CoinAmount();
    // This is where Build puts the bin, so the resting cleaner unloads without having to walk.
    cleaner->GetObject().SetPosition({ 0, 0, 10 });
    ASSERT_TRUE(RunUntil(30.0, [&] { return cleaner->GetCurrentStackCount() == 0; }));
    // 499 ordinary pieces at 0.2 give 99.8 and the VIP piece gives 0.2 * 1.5 = 0.3, together 100.1
    // coins.
    EXPECT_NEAR(Hub().CoinAmount() - before, 499 * 0.2f + 0.3f, 0.01f);
    EXPECT_EQ(cleaner->TrashCount(), 0) << "the count starts again after the event";
    int events = 0;
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
        events += r.kind == engine::AnalyticsKind::ResourceFlow && r.Parameter("item_id") == "CleanersTrashIncome";
    EXPECT_EQ(events, 1);
}

TEST_F(CleanerLoop, WithoutAnyBinALoadedCleanerKeepsItsLoadAndWaitsAtItsRestPoint)
{
    Build(false);
    // Three pieces fill the cleaner exactly, so after one visit it has a full load and nowhere to
    // empty it.
    Litter(*table, 3);
    ASSERT_TRUE(RunUntil(20.0, [&] { return cleaner->GetCurrentStackCount() == 3; }));
    RunFor(20.0);
    EXPECT_EQ(cleaner->GetCurrentStackCount(), 3);
    EXPECT_LT((cleaner->GetObject().Position() - cleaner->RestPosition()).Length(), 0.5f);
}

TEST_F(CleanerLoop, ACleanerOutForTheNightStaysAtTheEntranceUntilMorning)
{
    engine::Object& lines = W().CreateObject("Customers");
    lines.SetPosition({ -10, 0, -10 });
    game::Station& entrance = lines.AddComponent<game::Station>();
    entrance.stationType = game::StationType::Entrance;
    // The customer manager and its entrance are in place before GoOut is called, since the
    // entrance is where the cleaner is expected to go.
    game::CustomerManager& customers = lines.AddComponent<game::CustomerManager>();
    customers.managerData.resize(1);
    customers.managerData[0].entrance = engine::Ref<game::Station>(entrance);
    Build(true);
    RunFor(0.5);
    cleaner->GoOut();
    Litter(*table, 3);
    // 40 s is well past the ten seconds after which a cleaner standing still plans again, and the
    // litter gives it something to plan for.
    RunFor(40.0);
    EXPECT_EQ(cleaner->TargetStationType(), game::StationType::Entrance);
    EXPECT_LT((cleaner->GetObject().Position() - engine::Vec3 { -10, 0, -10 }).Length(), 0.5f);
    EXPECT_EQ(cleaner->GetCurrentStackCount(), 0) << "not sent back to work by the stuck rule";
    cleaner->ComeIn();
    ASSERT_TRUE(RunUntil(30.0, [&] { return cleaner->GetCurrentStackCount() == 3; }));
}

// One row of CleanerPick. The name becomes the suffix of the test's name, and expected is the
// scene name of the table that must be chosen.
struct WaitCase {
    const char* name;
    double farLeftEarlier; // Seconds the far table waited before the near one was left.
    const char* expected;
};

class CleanerPick : public CleaningTest, public testing::WithParamInterface<WaitCase> {};

// Far tables are not left waiting while the ones by the cleaner keep getting dirty: the table left longest is served
// first, and of two left at the same moment the nearer.
TEST_P(CleanerPick, TheTableWaitingLongestIsServedFirstAndOfTwoLeftTogetherTheNearer)
{
    const WaitCase& c = GetParam();
    W().BeginBuild();
    game::Block& near = MakeTable("Near", { 0, 0, 5 }, 2);
    game::Block& far = MakeTable("Far", { 20, 0, 5 }, 2);
    game::Assistant& cleaner = MakeCleaner("Cleaner", { -5, 0, 0 });
    // Resting keeps the cleaner from choosing before both tables are dirty; otherwise it would set
    // off for the far one as soon as that was littered.
    cleaner.isResting = true;
    MakeRegistry();
    W().EndBuild();
    Litter(far, 2);
    // With 2.0 the far table has waited longer and wins despite its distance. With 0.0 no time
    // passes between the two litterings, so distance decides and the near table wins.
    RunFor(c.farLeftEarlier);
    Litter(near, 2);
    RunFor(0.2);
    cleaner.isResting = false;
    ASSERT_TRUE(RunUntil(1.0, [&] { return cleaner.targetBlock.Get() != nullptr; }));
    EXPECT_EQ(cleaner.targetBlock.Get()->GetObject().Name(), c.expected);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ
// from one another.
INSTANTIATE_TEST_SUITE_P(Cases, CleanerPick,
    testing::Values(WaitCase { "FarTableWaitedLonger", 2.0, "Far" }, WaitCase { "LeftTogether", 0.0, "Near" }),
    [](const testing::TestParamInfo<WaitCase>& param) { return std::string(param.param.name); });

TEST_F(CleaningTest, ACleanerServingAnotherTableTakesNoTrashInPassingOneServingNoneDoes)
{
    W().BeginBuild();
    game::Block& passed = MakeTable("Passed", { 10, 0, 0 }, 2);
    game::Block& served = MakeTable("Served", { 30, 0, 0 }, 2);
    game::Assistant& cleaner = MakeCleaner("Cleaner", { 40, 0, 40 });
    MakeRegistry();
    W().EndBuild();
    cleaner.isResting = true;
    // The target is set by hand while the cleaner rests, which imitates one on its way to the
    // served table without making it walk there.
    cleaner.targetBlock = engine::Ref<game::Block>(served);
    Litter(passed, 4);
    // Half a unit from the passed table, close enough to pick up its trash, as the second half of
    // the test shows.
    cleaner.GetObject().SetPosition({ 10.5f, 0, 0 });
    RunFor(1.0);
    EXPECT_EQ(cleaner.GetCurrentStackCount(), 0) << "on its way to another table";
    EXPECT_EQ(Table(passed).trashStack.size(), 4u);
    cleaner.targetBlock.Reset();
    RunFor(1.0);
    // Four pieces lie there, more than one load, so the capacity is what stops the pick-up.
    EXPECT_EQ(cleaner.GetCurrentStackCount(), cleaner.GetCapacity()) << "serving no table, it carries what it finds";
}

} // namespace
