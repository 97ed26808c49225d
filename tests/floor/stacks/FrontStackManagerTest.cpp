/*
 * Checks how the pile carried in front of the player trades items with racks and bins while the
 * player stands in their volumes. Each test builds racks or a bin, moves the player with Place or
 * Away and then runs simulated time, because contact and hand-over happen as frames pass. The
 * volume entered last decides whether the pile takes or gives. Results are read from the pile's
 * count and kinds and from the stock of the rack on the other side.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;
using game::ServiceType;
using game::TakerGiverType;

class FrontStackTest : public FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        MakePlayer();
    }

    // Fills the rack through Take rather than by setting a number, so its slots hold real items
    // that the player can pick up. The same count serves as slots and capacity, so the rack ends
    // exactly full.
    game::TakerGiver& FullGiver(const char* name, engine::Vec3 position, ServiceType kind, int count)
    {
        game::TakerGiver& rack = MakeRack(name, position, TakerGiverType::Giver, kind, count, count);
        for (int i = 0; i < count; ++i)
            rack.Take(MakeItem(kind));
        return rack;
    }
};

TEST_F(FrontStackTest, TakesOneItemEveryTenthOfASecondUpToFive)
{
    game::TakerGiver& rack = FullGiver("Grill", { 10, 0, 0 }, ServiceType::Hamber, 6);
    // Lets the items settle in their slots before the player arrives.
    RunFor(0.3);
    // The frame of each pick-up, counted from the first.
    std::vector<int64_t> frames;
    int last = 0;
    // Sampling at the end of each frame records the frame in which the count changed. The hook
    // captures last and frames by reference, so both must outlive the run below.
    W().AddHook(engine::FramePhase::End, [&] {
        if (Front().GetCurrentStackCount() != last) {
            last = Front().GetCurrentStackCount();
            frames.push_back(W().FrameCount());
        }
    });
    Place({ 10, 0, 0 });
    RunFor(1.5);
    ASSERT_EQ(frames.size(), 5u);
    // Ten frames stand for 0.1 s, so one simulated frame lasts 0.01 s.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i] - frames[i - 1], 10) << "pick-up " << i;
    EXPECT_EQ(Front().GetCurrentStackCount(), 5);
    EXPECT_TRUE(rack.HasItem()) << "the sixth stays in the rack";
}

TEST_F(FrontStackTest, HandsTheHighestMatchingItemAndClosesTheGap)
{
    CarryInFront({ ServiceType::Fish, ServiceType::Hamber,
        ServiceType::Fish, ServiceType::Hamber });
    ASSERT_EQ(FrontKinds(),
        (std::vector<ServiceType> { ServiceType::Fish, ServiceType::Hamber, ServiceType::Fish, ServiceType::Hamber }));
    // The pile is listed from the bottom up: index 0 and 2 are fish, so 2 is the highest. The
    // pointer is taken now because the indices shift once the item is handed over.
    game::Item* highestFish = Front().Items()[2].Get();
    game::TakerGiver& order = MakeRack("Order", { 10, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 1, 1);
    Place({ 10, 0, 0 });
    RunFor(0.15);
    EXPECT_EQ(FrontKinds(), (std::vector<ServiceType> { ServiceType::Fish, ServiceType::Hamber, ServiceType::Hamber }));
    // Give returns the top item without removing it, so it serves here as a look into the rack.
    EXPECT_EQ(order.Give(), highestFish);
    RunFor(0.3);
    // The Burger item above the handed one drops into its place.
    EXPECT_NEAR(Front().Items()[2]->GetObject().LocalPosition().y, 2 * Front().stackCellSize, 1e-4);
}

TEST_F(FrontStackTest, HandingTheLastItemEndsGivingUntilThePlayerEntersAgain)
{
    CarryInFront({ ServiceType::Fish });
    // With room for three and one fish delivered, the order still wants two more. Fullness
    // therefore cannot explain why giving stops.
    game::TakerGiver& order = MakeRack("Order", { 10, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 3, 3);
    Place({ 10, 0, 0 });
    RunFor(0.2);
    EXPECT_EQ(order.currentStock, 1);
    EXPECT_EQ(Front().GetCurrentStackCount(), 0);

    // A fish reaches the pile while the player still stands in the order (a giver overlapping it, say).
    game::TakerGiver& grill = FullGiver("Grill", { 11.5f, 0, 0 }, ServiceType::Fish, 1);
    RunFor(0.3);
    Place({ 10.75f, 0, 0 }); // In both volumes; the grill is entered last.
    RunFor(0.2);
    EXPECT_EQ(Front().GetCurrentStackCount(), 1);
    EXPECT_TRUE(grill.IsEmpty());
    // The player never left the order's volume, so no new entry happens there and the fish now
    // carried stays in hand.
    Place({ 10, 0, 0 }); // Leaves the grill, still in the order.
    RunFor(0.5);
    EXPECT_EQ(order.currentStock, 1) << "the order was forgotten with the last item";
    Away();
    RunFor(0.1);
    Place({ 10, 0, 0 });
    RunFor(0.2);
    EXPECT_EQ(order.currentStock, 2);
}

TEST_F(FrontStackTest, TheLastVolumeEnteredWinsAndLeavingItLeavesNothing)
{
    game::TakerGiver& giver = FullGiver("Grill", { 10, 0, 0 }, ServiceType::Hamber, 3);
    MakeRack("Order", { 11.5f, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 1, 1);
    RunFor(0.3);
    Place({ 9.5f, 0, 0 }); // Only the grill.
    RunFor(0.15);
    EXPECT_TRUE(Front().IsTaking());
    const int taken = Front().GetCurrentStackCount();
    // The order wants fish and the player carries only the other kind, so giving is on but nothing
    // moves. An unchanged count thus shows that taking from the grill has ended.
    Place({ 10.75f, 0, 0 }); // Both: the order is the last entered.
    RunFor(0.05);
    EXPECT_TRUE(Front().IsGiving());
    EXPECT_FALSE(Front().IsTaking());
    RunFor(0.5);
    EXPECT_EQ(Front().GetCurrentStackCount(), taken) << "taking stopped";
    // Leaving the order clears the current rack. The grill is not picked up again, although the
    // player still stands in it, because it is not entered anew.
    Place({ 10, 0, 0 }); // Leaves the order, still in the grill.
    RunFor(0.5);
    EXPECT_FALSE(Front().IsGiving());
    EXPECT_FALSE(Front().IsTaking());
    EXPECT_EQ(Front().GetCurrentStackCount(), taken);
    EXPECT_TRUE(giver.HasItem());
}

TEST_F(FrontStackTest, ThrowsItemsIntoAFullBinOnePerTenthOfASecond)
{
    CarryInFront({ ServiceType::Hamber, ServiceType::Hamber, ServiceType::Hamber });
    game::TrashBinManager& bin = MakeBin("Bin", { 10, 0, 0 });
    bin.SetIsFull(true);
    Place({ 10, 0, 0 });
    // Waiting for the first throw fixes the starting point, so the next two steps of 0.1 s each
    // see one more item go: 2, 1, 0.
    ASSERT_TRUE(RunUntil(0.2, [&] { return Front().GetCurrentStackCount() == 2; }));
    RunFor(0.1);
    EXPECT_EQ(Front().GetCurrentStackCount(), 1);
    RunFor(0.1);
    EXPECT_EQ(Front().GetCurrentStackCount(), 0);
    RunFor(0.3);
    EXPECT_EQ(bin.CurrentTrashCount(), 0) << "thrown food is not counted";
    EXPECT_EQ(bin.GetObject().ChildCount(), 0u) << "each item is destroyed when it lands";
}

TEST_F(FrontStackTest, AnOrderClearedWhileThePlayerStandsInItGetsNothing)
{
    CarryInFront({ ServiceType::Fish });
    game::TakerGiver& order = MakeRack("Order", { 10, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 1, 1);
    order.capacity = 0; // Nothing asked yet.
    Place({ 10, 0, 0 });
    RunFor(0.2);
    // The order is cleared and hidden while the player is still inside; an order later reuses the rack.
    order.GetObject().SetActive(false);
    // The rack now has room for the carried fish, so being inactive is what must keep it from
    // being served.
    order.capacity = 1;
    RunFor(0.5);
    EXPECT_EQ(Front().GetCurrentStackCount(), 1) << "an inactive rack must not swallow the item";
    EXPECT_EQ(order.currentStock, 0);
}

TEST_F(FrontStackTest, ClearStackEmptiesEverythingAtOnce)
{
    CarryInFront({ ServiceType::Fish, ServiceType::Fish });
    game::TakerGiver& order = MakeRack("Order", { 10, 0, 0 }, TakerGiverType::Taker, ServiceType::Fish, 2, 2);
    Place({ 10, 0, 0 });
    // Stops with one fish handed over and one still carried, so the clearing falls in the middle
    // of a run.
    ASSERT_TRUE(RunUntil(0.2, [&] { return order.currentStock == 1; }));
    Front().ClearStack();
    RunFor(0.5);
    EXPECT_EQ(Front().GetCurrentStackCount(), 0);
    EXPECT_EQ(order.currentStock, 1);
    EXPECT_EQ(Front().GetObject().ChildCount(), 0u);
}

} // namespace
