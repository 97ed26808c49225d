/*
 * Drives a garbage truck round a small loop and checks where it halts, how long it stands and how
 * many items it loads meanwhile. TruckMove handles the route and the pause, and Truck moves items
 * from the producer rack to its own rack while the truck stands. SetUp() builds both but leaves
 * the producer rack empty, so a test that wants a load calls Fill() before time runs.
 */
#include <gtest/gtest.h>

#include "floor/visitors/RoadPoint.h"
#include "floor/visitors/Truck.h"
#include "floor/visitors/TruckMove.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;
using game::ServiceType;
using game::TakerGiverType;

// A square loop of four waypoints 1 unit apart, a 3-s stop at waypoint 2, the restaurant's giver rack and the
// truck's own rack.
class GarbageTruckTest : public FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        const engine::Vec3 corners[] = { { 0, 0, 40 }, { 1, 0, 40 }, { 1, 0, 41 }, { 0, 0, 41 } };
        engine::Object& loop = W().CreateObject("TruckRoad");
        engine::Object& body = W().CreateObject("GarbageTruck");
        // Away from the loop on purpose, so that finding the truck on waypoint 0 proves it was
        // placed there.
        body.SetPosition({ 5, 0, 5 });
        move = &body.AddComponent<game::TruckMove>();
        move->speed = 2.0f;
        for (int i = 0; i < 4; ++i) {
            engine::Object& point = W().CreateObject("Point" + std::to_string(i), &loop);
            point.SetPosition(corners[i]);
            if (i == 2) {
                game::RoadPoint& stop = point.AddComponent<game::RoadPoint>();
                stop.pause = true;
                stop.pauseTime = 3.0f;
            }
            move->road.emplace_back(point);
        }
        producer = &MakeRack("TrashRack", { -20, 0, 40 }, TakerGiverType::Giver, ServiceType::Fish, 12, 12);
        own = &MakeRack("TruckRack", { -25, 0, 40 }, TakerGiverType::Taker, ServiceType::Fish, 20, 20);
        truck = &body.AddComponent<game::Truck>();
        truck->truckMove = engine::Ref<game::TruckMove>(*move);
        truck->producer = engine::Ref<game::TakerGiver>(*producer);
        truck->selfTaker = engine::Ref<game::TakerGiver>(*own);
    }

    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            producer->Take(MakeItem(ServiceType::Fish));
    }
    // Counts the items parented under the truck's rack, so an item counts from the moment it is
    // attached there.
    int Loaded() const { return static_cast<int>(own->itemsParent->GetComponentsInChildren<game::Item>().size()); }

    game::TruckMove* move = nullptr;
    game::Truck* truck = nullptr;
    game::TakerGiver* producer = nullptr;
    game::TakerGiver* own = nullptr;
};

TEST_F(GarbageTruckTest, DrivesTheLoopStopsAtTheStopAndLoadsOnlyWhileStanding)
{
    // More than one stop can load, so the standing time sets the limit and not an empty rack.
    Fill(12);
    RunFor(0.02);
    EXPECT_NEAR(engine::Vec3::Distance(move->GetObject().Position(), { 0, 0, 40 }), 0.0f, 0.05f)
        << "placed on waypoint 0";
    // 0 -> 1 -> 2 is 2 units at 2 units/s.
    ASSERT_TRUE(RunUntil(2.0, [&] { return move->IsPaused(); }));
    EXPECT_NEAR(engine::Vec3::Distance(move->GetObject().Position(), { 1, 0, 41 }), 0.0f, 0.1f);
    EXPECT_TRUE(truck->isTakingTrash);
    RunFor(3.05);
    EXPECT_FALSE(move->IsPaused());
    EXPECT_FALSE(truck->isTakingTrash);
    const int loaded = Loaded();
    // 3 s at 0.3 s each makes 10; one either way allows for frame timing.
    EXPECT_GE(loaded, 9);
    EXPECT_LE(loaded, 11) << "one item per 0.3 s during a 3-s stop";
    RunFor(1.0);
    EXPECT_EQ(Loaded(), loaded) << "loading stops as soon as the truck drives on";

    // Round again: 2 -> 3 -> 0 -> 1 -> 2, four units.
    ASSERT_TRUE(RunUntil(2.5, [&] { return move->IsPaused(); }));
    // While it stands at waypoint 2 the truck already aims for 3. The remainder is taken so that
    // the check also holds for an index that keeps growing from lap to lap.
    EXPECT_EQ(move->TargetIndex() % 4, 3);
}

TEST_F(GarbageTruckTest, AnEmptyRackLeavesTheTruckStandingItsTimeWithNothingLoaded)
{
    RunFor(0.02);
    ASSERT_TRUE(RunUntil(2.0, [&] { return move->IsPaused(); }));
    // The checks at 2.9 s and 3.1 s enclose the 3-s pause, so an empty rack neither shortens nor
    // extends it.
    RunFor(2.9);
    EXPECT_TRUE(move->IsPaused());
    RunFor(0.2);
    EXPECT_FALSE(move->IsPaused());
    EXPECT_EQ(Loaded(), 0);
}

TEST_F(GarbageTruckTest, SpeedZeroPausesAndAnotherSpeedResumes)
{
    // At 2 units/s this is about 0.6 units, still on the first side of the square.
    RunFor(0.3);
    move->SetMoveSpeed(0.0f);
    const engine::Vec3 at = move->GetObject().Position();
    RunFor(1.0);
    EXPECT_EQ(move->GetObject().Position(), at);
    move->SetMoveSpeed(1.0f);
    RunFor(0.2);
    // 0.2 s at 1 unit/s adds 0.2 units and ends near 0.8, short of the corner, so the straight
    // distance equals the distance driven.
    EXPECT_NEAR(engine::Vec3::Distance(move->GetObject().Position(), at), 0.2f, 0.02f);
}

} // namespace
