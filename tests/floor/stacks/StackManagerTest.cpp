/*
 * Checks the trash column on the player's back: how much it may hold, how pieces fly into it, and
 * how they are paid, counted and reported when a bin takes them. Tests set upgrade levels,
 * boosters and skins, give pieces, then place the player in a bin's volume and run time. Pieces
 * leave from the top, the first on contact and the rest at a short interval. The income counter
 * and the pending quest count live in the stack and outlast a single visit, so several tests leave
 * and come back.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/sdk/Sdk.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;

class StackManagerTest : public FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        MakePlayer();
    }

    // Collects the income events logged so far. The pointers refer to the recorder's own entries,
    // so call this again after more time has run instead of keeping an old result.
    std::vector<const engine::AnalyticsRecord*> TrashIncomeEvents()
    {
        std::vector<const engine::AnalyticsRecord*> out;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::ResourceFlow && r.Parameter("item_type") == "PlayerTrashIncome")
                out.push_back(&r);
        }
        return out;
    }
};

TEST_F(StackManagerTest, CapacityAddsTheSkinBonusToTheTruncatedBoostedStackCount)
{
    struct Case {
        const char* name;
        int stackLevel; // Stack count 3 + 2 x level with the default tuning.
        float booster;
        int skinBonus;
        int capacity;
    };
    // The order of the steps matters: 5 x 1.5 = 7.5 is cut to 7 and the bonus of 2 then makes 9.
    // Adding the bonus before the booster would give 7 x 1.5 = 10.5, cut to 10.
    const Case cases[] = {
        { "level 1 alone", 1, 1.0f, 0, 5 },
        { "booster 1.5 truncates 7.5", 1, 1.5f, 0, 7 },
        { "skin bonus only", 1, 1.0f, 2, 7 },
        { "booster and skin", 1, 1.5f, 2, 9 },
        { "level 2 doubled", 2, 2.0f, 0, 14 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets all three inputs, so nothing carries over from the case before.
        upgrades->stackTrack.level = c.stackLevel;
        Meta().StackMultiplier = c.booster;
        WearSkin(c.skinBonus, 1.0f);
        EXPECT_EQ(Back().GetCapacity(), c.capacity);
    }
}

TEST_F(StackManagerTest, PiecesJumpLongerFromTheTwentiethOn)
{
    // TakeTrash does not stop at the capacity: the default set-up allows 5 pieces, yet the column
    // reaches 20 here.
    GiveTrash(18);
    RunFor(1.0);
    game::Trash& nineteenth = MakePiece();
    Back().TakeTrash(nineteenth, game::GiverType::Other);
    game::Trash& twentieth = MakePiece();
    Back().TakeTrash(twentieth, game::GiverType::Other);

    // Column slots: the 19th at 18 cells, the 20th at 19 cells (the stack's own object is the parent, at y 0).
    const float cell = Back().stackCellSize;
    // A time between the two jump lengths: 0.21 s is past the 0.2 s jump and about halfway through
    // the 0.4 s one. The further 0.2 s below brings the total to 0.41 s.
    RunFor(0.21);
    EXPECT_NEAR(nineteenth.GetObject().LocalPosition().y, 18 * cell, 1e-4) << "a 0.2 s jump has landed";
    EXPECT_GT(std::abs(twentieth.GetObject().LocalPosition().y - 19 * cell), 1e-3) << "a 0.4 s jump is still flying";
    RunFor(0.2);
    EXPECT_NEAR(twentieth.GetObject().LocalPosition().y, 19 * cell, 1e-4);
    EXPECT_EQ(Back().GetCurrentStackCount(), 20);
}

TEST_F(StackManagerTest, PiecesBeforeTheFirstCleanUpAreDestroyed)
{
    Hub().CurrentAreaDirtyIsDone = false;
    game::Trash& piece = MakePiece();
    // The Ref turns null when the object is destroyed, whereas the plain reference would dangle.
    // No frame runs before the check, so the piece must be gone as soon as TakeTrash returns.
    engine::Ref<engine::Object> ref(piece.GetObject());
    Back().TakeTrash(piece, game::GiverType::Other);
    EXPECT_EQ(Back().GetCurrentStackCount(), 0);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(StackManagerTest, VipPieceWithSkinFactorPaysOneAndAHalfTimesTheSkinProfit)
{
    upgrades->profitTrack.level = 4; // Profit 0 + 1 x 4 = 4 coins per piece.
    WearSkin(0, 1.25f);
    Hub().SetCoinAmount(10.0f);
    // The VIP piece goes in first and so lies at the bottom, which makes it the second one paid.
    GiveTrash(1, true);
    GiveTrash(1, false);
    MakeBin("Bin", { 10, 0, 0 });
    Place({ 10, 0, 0 });
    RunFor(0.2);
    // The top piece (plain) pays 4 x 1.25 = 5, the VIP one under it 7.5.
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), 10.0f + 5.0f + 7.5f);
    EXPECT_EQ(Back().GetCurrentStackCount(), 0);
    EXPECT_EQ(game::EventManager::Instance->PlayerTrashCount, 2);
}

TEST_F(StackManagerTest, BinTurningFullKeepsTheRestAndReportsTheRunOnce)
{
    remote->SetValue("B_ACTIVE_LIMITED_TRASHBIN", true);
    remote->SetValue("I_TRASHBIN_INITIAL_CAPACITY", 1);
    game::TrashBinManager& bin = MakeBin("Bin", { 10, 0, 0 });
    GiveTrash(3);
    Place({ 10, 0, 0 });
    // A single frame separates the piece given on contact from those given at the interval.
    W().Step(); // Contact: the first piece goes at once.
    EXPECT_EQ(Back().GetCurrentStackCount(), 2);
    EXPECT_FALSE(bin.IsFull());
    RunFor(0.04); // The second piece finds the bin at capacity: taken, and the bin turns full.
    EXPECT_EQ(Back().GetCurrentStackCount(), 1);
    EXPECT_TRUE(bin.IsFull());
    EXPECT_EQ(Quests().ReportedCount(game::Quest::QuestType::PickupTrash), 0);
    RunFor(0.04); // Full: nothing is given, and the run of two is reported.
    EXPECT_EQ(Back().GetCurrentStackCount(), 1);
    EXPECT_EQ(Quests().ReportedCount(game::Quest::QuestType::PickupTrash), 2);
    RunFor(1.0);
    EXPECT_EQ(Quests().ReportedCount(game::Quest::QuestType::PickupTrash), 2) << "reported once, not every tick";
    // The bin ends one above its capacity of 1, because the piece that finds it at capacity is
    // still accepted and only then turns it full.
    EXPECT_EQ(bin.CurrentTrashCount(), 2);

    // The bin empties itself after the dispose time, and the hand-over resumes by itself.
    RunFor(36.0);
    EXPECT_FALSE(bin.IsFull());
    EXPECT_EQ(Back().GetCurrentStackCount(), 0);
    RunFor(0.1);
    // Reports add up: two from the first run and one for the piece that left after the bin
    // emptied, without the player entering again.
    EXPECT_EQ(Quests().ReportedCount(game::Quest::QuestType::PickupTrash), 3);
}

TEST_F(StackManagerTest, TheHundredthPieceSendsOneIncomeEventAndRestartsTheCount)
{
    upgrades->profitTrack.level = 3; // 3 coins per piece.
    // Level 100 gives a capacity of 3 + 2 x 100 = 203, well above the 99 pieces.
    upgrades->stackTrack.level = 100;
    MakeBin("Bin", { 10, 0, 0 });
    GiveTrash(99);
    RunFor(1.0);
    Place({ 10, 0, 0 });
    // Pieces follow each other within about 0.04 s, so 99 of them need roughly 4 s.
    RunFor(5.0);
    Away();
    RunFor(0.1);
    EXPECT_EQ(Back().GetCurrentStackCount(), 0);
    EXPECT_TRUE(TrashIncomeEvents().empty()) << "99 pieces send nothing";
    EXPECT_EQ(Back().TrashCount(), 99);

    // These are the 100th and 101st pieces. The 100th sends the event for 100 x 3 = 300 coins and
    // sets the count back to zero, and the 101st leaves it at 1.
    GiveTrash(2);
    RunFor(1.0);
    Place({ 10, 0, 0 });
    RunFor(1.0);
    const std::vector<const engine::AnalyticsRecord*> events = TrashIncomeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->Parameter("flow"), "source");
    EXPECT_EQ(events[0]->Parameter("currency"), "Money");
    EXPECT_EQ(events[0]->Parameter("amount"), "300");
    EXPECT_EQ(events[0]->Parameter("final_amount"), "300") << "the wallet when the 100th piece is paid";
    EXPECT_EQ(events[0]->Parameter("item_id"), "");
    EXPECT_EQ(Back().TrashCount(), 1);
}

TEST_F(StackManagerTest, LeavingTheBinStopsAtOnceAndReenteringResumes)
{
    MakeBin("Bin", { 10, 0, 0 });
    GiveTrash(10);
    RunFor(1.0);
    Place({ 10, 0, 0 });
    W().Step();  // Contact: one piece at once.
    RunFor(0.04); // A second one.
    EXPECT_EQ(Back().GetCurrentStackCount(), 8);
    Away();
    RunFor(0.02); // Exit mid-interval.
    // Long enough for all eight remaining pieces to go if the hand-over were still running.
    RunFor(1.0);
    EXPECT_EQ(Back().GetCurrentStackCount(), 8) << "nothing after leaving";
    EXPECT_EQ(Quests().ReportedCount(game::Quest::QuestType::PickupTrash), 0)
        << "a run cut by leaving is reported only once the column empties or a bin is full";
    Place({ 10, 0, 0 });
    RunFor(0.5);
    EXPECT_EQ(Back().GetCurrentStackCount(), 0);
    // The two pieces given before leaving are kept and reported together with the last eight.
    EXPECT_EQ(Quests().ReportedCount(game::Quest::QuestType::PickupTrash), 10);
}

TEST_F(StackManagerTest, FullSignShowsExactlyAtCapacity)
{
    engine::Object& sign = W().CreateObject("MaxBox", &Back().GetObject());
    Back().maxBox = engine::Ref<engine::Object>(sign);
    RunFor(0.1);
    EXPECT_FALSE(sign.ActiveSelf());
    GiveTrash(4); // Capacity 5 at level 1... the sign is a child, so it counts as nothing carried.
    RunFor(0.1);
    EXPECT_FALSE(sign.ActiveSelf());
    GiveTrash(1);
    RunFor(0.1);
    EXPECT_TRUE(sign.ActiveSelf());
    // The capacity becomes 5 x 2 = 10 while five pieces are carried, so the sign must follow
    // changes of capacity as well as of count.
    Meta().StackMultiplier = 2.0f;
    RunFor(0.1);
    EXPECT_FALSE(sign.ActiveSelf()) << "a larger capacity hides it";
}

} // namespace
