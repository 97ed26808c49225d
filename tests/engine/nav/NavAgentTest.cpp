/*
 * Walks navigation agents over a flat area in a simulated world and checks flags, velocity and
 * position against values worked out by hand. SetUp creates the area, the fixture's helpers add
 * agents and box obstacles, and each test then advances the world with Step, RunFor or RunUntil,
 * so distances follow from speed times simulated time. A destination is accepted or refused within
 * the call itself, while walking, turning and the reaction to a new obstacle are checked after the
 * world has moved on. Arrived folds the agent's flags into the one condition the longer walks wait
 * for.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::NavAgent;
using engine::Vec3;

// A 20 x 20 m area of half-metre cells with its corner at the origin, and one agent at (2, 0, 2) walking 2 m/s.
class NavAgentTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::NavArea& area = W().CreateObject("Floor").AddComponent<engine::NavArea>();
        area.cellSize = 0.5f;
        area.width = 40;
        area.depth = 40;
    }

    // The position is set before the component is added: tests expect the agent to be on the area
    // as soon as this returns, with no step in between, so the object must already stand in its
    // place.
    NavAgent& MakeAgent(Vec3 at = { 2, 0, 2 })
    {
        engine::Object& o = W().CreateObject("Walker");
        o.SetPosition(at);
        NavAgent& agent = o.AddComponent<NavAgent>();
        agent.speed = 2.0f;
        return agent;
    }

    // The box is centred on `at` and `size` holds full edge lengths: { 6, 0, 4 } with { 1, 1, 6 }
    // covers x 5.5 to 6.5 and z 1 to 7. Tests that add a crate before the agent expect it to count
    // at once, without a step.
    void AddObstacle(Vec3 at, Vec3 size)
    {
        engine::Object& o = W().CreateObject("Crate");
        o.SetPosition(at);
        o.AddComponent<engine::NavObstacle>().size = size;
    }

    // The arrival test the game's walkers use.
    static bool Arrived(const NavAgent& a)
    {
        // Zero velocity alone proves nothing, since an agent that has not started, is stopped or
        // waits for a new path also stands still. The distance check tells those apart from one
        // that has arrived, and the velocity check rules out one still rolling inside its stopping
        // distance.
        return !a.IsPathPending() && a.RemainingDistance() <= a.stoppingDistance
            && (!a.HasPath() || a.Velocity() == Vec3 {});
    }
};

TEST_F(NavAgentTest, ShortWalkReportsItsFlagsFromStartToArrival)
{
    NavAgent& agent = MakeAgent();
    agent.stoppingDistance = 0.5f;
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({ 6, 0, 2 }));
    EXPECT_FALSE(agent.IsPathPending()) << "paths are made at once";
    EXPECT_TRUE(agent.HasPath());
    // The distance runs to the destination itself, 6 - 2 = 4 m; the stopping distance is not
    // subtracted.
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 4.0f);
    EXPECT_EQ(agent.Velocity(), (Vec3 {})) << "it has not moved yet";
    EXPECT_FALSE(Arrived(agent));

    W().Step();
    EXPECT_NEAR(agent.Velocity().x, 2.0f, 1e-3f);
    EXPECT_EQ(agent.Velocity().z, 0.0f);
    // One step is 10 ms, so 2 m/s moves the agent 0.02 m.
    EXPECT_NEAR(agent.GetObject().Position().x, 2.02f, 1e-5f);
    EXPECT_FALSE(Arrived(agent));

    ASSERT_TRUE(RunUntil(5.0, [&] { return Arrived(agent); }));
    // The agent halts 0.5 m short of x = 6, which leaves 3.5 m to walk. That takes 1.75 s, or 175
    // steps, and the exact comparison would catch a single step too many.
    EXPECT_EQ(engine::Time::timeMicros(), 1750000) << "3.5 m at 2 m/s";
    EXPECT_EQ(agent.Velocity(), (Vec3 {}));
    EXPECT_NEAR(agent.GetObject().Position().x, 5.5f, 1e-4f);
    EXPECT_NEAR(agent.RemainingDistance(), 0.5f, 1e-4f);
    EXPECT_TRUE(agent.HasPath());

    // A further second shows that the kept path does not pull the agent on to the destination.
    RunFor(1.0);
    EXPECT_EQ(agent.Velocity(), (Vec3 {}));
    EXPECT_NEAR(agent.GetObject().Position().x, 5.5f, 1e-4f);
}

TEST_F(NavAgentTest, AStoppedAgentStandsStillUntilResumed)
{
    NavAgent& agent = MakeAgent();
    ASSERT_TRUE(agent.SetDestination({ 10, 0, 2 }));
    RunFor(0.5);
    agent.SetStopped(true);
    EXPECT_EQ(agent.Velocity(), (Vec3 {}));
    const Vec3 at = agent.GetObject().Position();
    RunFor(1.0);
    EXPECT_EQ(agent.GetObject().Position(), at);
    EXPECT_EQ(agent.Velocity(), (Vec3 {}));
    EXPECT_TRUE(agent.HasPath()) << "stopping keeps the path";
    agent.SetStopped(false);
    RunFor(0.5);
    // Half a second before the stop and half a second after it give 1 m each, 2 to 3 to 4; the
    // second spent stopped adds nothing.
    EXPECT_NEAR(agent.GetObject().Position().x, 4.0f, 1e-4f);
}

TEST_F(NavAgentTest, UnreachableTargetsAreRefusedAndTheAgentStands)
{
    // A closed ring of crates round (15, 15).
    AddObstacle({ 15, 0, 12 }, { 8, 1, 1 });
    AddObstacle({ 15, 0, 18 }, { 8, 1, 1 });
    AddObstacle({ 12, 0, 15 }, { 1, 1, 8 });
    AddObstacle({ 18, 0, 15 }, { 1, 1, 8 });
    NavAgent& agent = MakeAgent();
    // A valid walk comes first, so that the refusal below has a path to drop and a moving agent to
    // halt.
    ASSERT_TRUE(agent.SetDestination({ 10, 0, 2 }));
    RunFor(0.5);
    EXPECT_FALSE(agent.SetDestination({ 15, 0, 15 })) << "inside the ring";
    EXPECT_FALSE(agent.HasPath());
    RunFor(0.1);
    EXPECT_EQ(agent.Velocity(), (Vec3 {}));
    EXPECT_FALSE(agent.SetDestination({ 50, 0, 50 })) << "far off the area";
    EXPECT_TRUE(agent.SetDestination({ 20.4f, 0, 2 })) << "just off the edge is moved onto it";
    EXPECT_NEAR(agent.Destination().x, 20.0f, 1e-2f);
}

TEST_F(NavAgentTest, WalksAroundAnObstacleToItsDestination)
{
    AddObstacle({ 6, 0, 4 }, { 1, 1, 6 });
    NavAgent& agent = MakeAgent({ 2, 0, 4 });
    agent.speed = 3.5f;
    ASSERT_TRUE(agent.SetDestination({ 10, 0, 4 }));
    EXPECT_GT(agent.PathCorners().size(), 2u);
    bool touched = false;
    const bool arrived = RunUntil(10.0, [&] {
        const Vec3 p = agent.GetObject().Position();
        // These bounds are the crate's own box. Checking each time the condition runs catches a
        // crossing in mid-walk, which the final position would not show.
        touched = touched || (p.x >= 5.5f && p.x <= 6.5f && p.z >= 1.0f && p.z <= 7.0f);
        return Arrived(agent);
    });
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(touched) << "walked through the crate";
    EXPECT_NEAR(agent.GetObject().Position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(agent.GetObject().Position().z, 4.0f, 1e-4f);
}

TEST_F(NavAgentTest, AnObstacleThatAppearsOnThePathIsWalkedAround)
{
    NavAgent& agent = MakeAgent({ 2, 0, 4 });
    ASSERT_TRUE(agent.SetDestination({ 10, 0, 4 }));
    EXPECT_EQ(agent.PathCorners().size(), 2u) << "open ground: straight";
    RunFor(0.5);
    // By now the agent has walked 1 m to x = 3, so the crate lands ahead of it, across the
    // straight path.
    AddObstacle({ 6, 0, 4 }, { 1, 1, 6 });
    bool touched = false;
    ASSERT_TRUE(RunUntil(10.0, [&] {
        const Vec3 p = agent.GetObject().Position();
        touched = touched || (p.x >= 5.5f && p.x <= 6.5f && p.z >= 1.0f && p.z <= 7.0f);
        return Arrived(agent);
    }));
    EXPECT_FALSE(touched);
    EXPECT_GT(agent.PathCorners().size(), 2u);
}

TEST_F(NavAgentTest, AnAgentWalledInOnTheWayStands)
{
    NavAgent& agent = MakeAgent({ 2, 0, 2 });
    ASSERT_TRUE(agent.SetDestination({ 10, 0, 2 }));
    RunFor(0.2);
    // This crate spans z 0 to 20, the area's full depth, and cuts it in two with the agent and its
    // destination on different sides. No way round exists, so the path must go.
    AddObstacle({ 6, 0, 10 }, { 1, 1, 20 });
    W().Step();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), (Vec3 {}));
}

// A crowd walking when the area changes finds its new paths over a few frames, a few agents a frame, standing
// until its turn; in the end every agent walks around the obstacle to its destination.
TEST_F(NavAgentTest, ACrowdFindsItsNewPathsOverAFewFrames)
{
    constexpr int kAgents = 30;
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < kAgents; ++i) {
        // Rows half a metre apart, from z = 1 to z = 15.5, each agent walking straight along x so
        // that the paths stay independent.
        NavAgent& agent = MakeAgent({ 2, 0, 1.0f + 0.5f * static_cast<float>(i) });
        ASSERT_TRUE(agent.SetDestination({ 10, 0, agent.GetObject().Position().z }));
        crowd.push_back(&agent);
    }
    RunFor(0.5);
    AddObstacle({ 6, 0, 9 }, { 1, 1, 14 });
    W().Step();
    int standing = 0;
    // A waiting agent keeps its path but has no velocity, while one that has had its turn is
    // walking again after the same step. Counting the standing ones therefore shows how many turns
    // the frame gave out.
    for (const NavAgent* a : crowd)
        standing += a->HasPath() && a->Velocity() == Vec3 {} ? 1 : 0;
    EXPECT_EQ(standing, kAgents - engine::NavArea::kRepathsPerFrame) << "the rest wait for a later frame";
    bool touched = false;
    ASSERT_TRUE(RunUntil(20.0, [&] {
        bool all = true;
        for (const NavAgent* a : crowd) {
            const Vec3 p = a->GetObject().Position();
            // Checked 0.1 m inside the crate's faces along x, 5.6 to 6.4 instead of 5.5 to 6.5, so
            // brushing an edge does not count as walking through.
            touched = touched || (p.x >= 5.6f && p.x <= 6.4f && p.z >= 2.0f && p.z <= 16.0f);
            all = all && Arrived(*a);
        }
        return all;
    }));
    EXPECT_FALSE(touched) << "no agent walked through the obstacle while waiting for its turn";
    for (const NavAgent* a : crowd)
        EXPECT_NEAR(a->GetObject().Position().x, 10.0f, 0.05f);
}

// With the area rebuilt every frame or every other frame (an obstacle that comes and goes), the agents that waited
// longest get the next turns: every agent of a crowd larger than a frame's turns still gets where it walks.
TEST_F(NavAgentTest, EveryAgentGetsARepathTurnWhateverTheRebuildRate)
{
    for (int every : { 1, 2 }) {
        SCOPED_TRACE("rebuilt every " + std::to_string(every) + " frame(s)");
        constexpr int kAgents = 24;
        std::vector<NavAgent*> crowd;
        for (int i = 0; i < kAgents; ++i) {
            NavAgent& agent = MakeAgent({ 2, 0, 1.0f + 0.5f * static_cast<float>(i) });
            ASSERT_TRUE(agent.SetDestination({ 10, 0, agent.GetObject().Position().z }));
            crowd.push_back(&agent);
        }
        engine::Object& blinker = W().CreateObject("Blinker");
        // Far from the rows, which run between x = 2 and x = 10: the blinker forces rebuilds
        // without standing in anyone's way.
        blinker.SetPosition({ 18, 0, 18 });
        blinker.AddComponent<engine::NavObstacle>().size = { 1, 1, 1 };
        int frame = 0;
        const bool allArrived = RunUntil(40.0, [&] {
            // With `every` at 1 the blinker toggles on each check, with 2 on every second one.
            if (++frame % every == 0)
                blinker.SetActive(!blinker.ActiveSelf());
            bool all = true;
            for (const NavAgent* a : crowd)
                all = all && Arrived(*a);
            return all;
        });
        int stillStanding = 0;
        for (const NavAgent* a : crowd)
            stillStanding += a->GetObject().Position().x < 9.9f ? 1 : 0;
        EXPECT_TRUE(allArrived) << stillStanding << " of " << kAgents << " agents never got there";
        // Both rounds share one world. Agents left from the first would compete for turns in the
        // second, so they and the blinker go first. This is also why the arrival above is an
        // EXPECT: a failed round still cleans up.
        for (NavAgent* a : crowd)
            W().Destroy(a->GetObject());
        W().Destroy(blinker);
        W().Step();
    }
}

TEST_F(NavAgentTest, TurnsToFaceTheWayItWalks)
{
    NavAgent& agent = MakeAgent();
    ASSERT_TRUE(agent.SetDestination({ 10, 0, 2 }));
    RunFor(0.3);
    // The agent starts out facing +z and has to turn to +x. After 36 degrees its forward vector is
    // (sin 36, cos 36), about (0.588, 0.809).
    const Vec3 turning = agent.GetObject().Forward();
    EXPECT_NEAR(turning.x, 0.58778525f, 1e-4f) << "120 degrees a second: 36 degrees in 0.3 s";
    EXPECT_NEAR(turning.z, 0.80901699f, 1e-4f);
    // The quarter turn takes 0.75 s at that rate, so 0.8 s in total completes it.
    RunFor(0.5);
    EXPECT_NEAR(agent.GetObject().Forward().x, 1.0f, 1e-4f);
}

TEST_F(NavAgentTest, DisabledAgentIsOffTheAreaUntilEnabledAgain)
{
    NavAgent& agent = MakeAgent();
    ASSERT_TRUE(agent.SetDestination({ 10, 0, 2 }));
    RunFor(0.2);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.HasPath()) << "disabling drops the path";
    EXPECT_EQ(agent.Velocity(), (Vec3 {}));
    EXPECT_FALSE(agent.SetDestination({ 4, 0, 4 }));
    EXPECT_FALSE(agent.Warp({ 4, 0, 4 }));
    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({ 4, 0, 4 }));
}

TEST_F(NavAgentTest, AnAgentFarFromTheAreaIsNotOnItUntilWarped)
{
    NavAgent& agent = MakeAgent({ 50, 0, 50 });
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({ 3, 0, 3 }));
    EXPECT_FALSE(agent.Warp({ 60, 0, 60 }));
    EXPECT_EQ(agent.GetObject().Position(), (Vec3 { 50, 0, 50 }));
    EXPECT_TRUE(agent.Warp({ 3, 0.4f, 3 }));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(agent.GetObject().Position(), (Vec3 { 3, 0, 3 })) << "placed on the ground";
    EXPECT_TRUE(agent.SetDestination({ 5, 0, 3 }));
}

TEST_F(NavAgentTest, AnAgentJustOffTheWalkableCellsIsMovedOntoThem)
{
    AddObstacle({ 4, 0, 4 }, { 2, 1, 2 });
    // The crate with the agents' radius blocks 2.75 .. 5.25; (3, 0, 4) stands inside that margin.
    NavAgent& agent = MakeAgent({ 3, 0, 4 });
    ASSERT_TRUE(agent.IsOnNavMesh());
    // The margin's edge at 2.75 falls inside the cell from 2.5 to 3, which is blocked as a whole,
    // so the nearest walkable x is 2.5.
    EXPECT_NEAR(agent.GetObject().Position().x, 2.5f, 1e-2f);
    EXPECT_NEAR(agent.GetObject().Position().z, 4.0f, 1e-3f);
}

TEST_F(NavAgentTest, SamplePositionFindsTheNearestWalkablePointOfAnyArea)
{
    AddObstacle({ 4, 0, 4 }, { 2, 1, 2 });
    Vec3 hit;
    // The blocked cells cover 2.5 to 5.5 on both axes. From z = 3.2 the near edge is 0.7 m away
    // and the sides at least 1.5 m, so the answer moves along z.
    ASSERT_TRUE(engine::NavArea::SamplePosition({ 4, 0, 3.2f }, 10.0f, hit));
    EXPECT_NEAR(hit.z, 2.5f, 1e-2f) << "the grown crate's near edge, rounded out to whole cells";
    EXPECT_FALSE(engine::NavArea::SamplePosition({ 40, 0, 40 }, 5.0f, hit));
}

} // namespace
