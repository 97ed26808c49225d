/*
 * Feeds NaN, infinite and enormous coordinates into each place where the navigation code takes a
 * point, and expects a refusal or no effect. One parameterised test sets up an agent on a valid
 * area, uses the case's point in the role its Use value names, then lets the world run briefly to
 * see that nothing sets the agent walking. For obstacles the expectation is reversed: the agent
 * must still be able to walk.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

// Coordinates that are not numbers, infinite or astronomically far are refused like any unreachable target; they
// never reach a conversion to grid cells.
namespace {

using engine::Vec3;

// Comparisons with NaN are false, so a range check written as "below the minimum or above the
// maximum" lets it through. That is why it needs cases apart from the infinities.
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

enum class Use { Destination, Warp, SamplePosition, AgentStandsThere, ObstacleThere };
// `name` becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct PointCase {
    const char* name;
    Use use;
    Vec3 point;
};

class NonFinitePoint : public testing_support::WorldTest, public testing::WithParamInterface<PointCase> {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::NavArea& area = W().CreateObject("Floor").AddComponent<engine::NavArea>();
        area.cellSize = 0.5f;
        area.width = 40;
        area.depth = 40;
    }
};

TEST_P(NonFinitePoint, IsRefusedLikeAnUnreachableTarget)
{
    const PointCase& c = GetParam();
    engine::Object& walker = W().CreateObject("Walker");
    walker.SetPosition({ 2, 0, 2 });
    engine::NavAgent& agent = walker.AddComponent<engine::NavAgent>();
    ASSERT_TRUE(agent.IsOnNavMesh());
    switch (c.use) {
    case Use::Destination:
        EXPECT_FALSE(agent.SetDestination(c.point));
        EXPECT_FALSE(agent.HasPath());
        break;
    case Use::Warp:
        EXPECT_FALSE(agent.Warp(c.point));
        EXPECT_EQ(walker.Position(), (Vec3 { 2, 0, 2 })) << "the agent stays where it stood";
        break;
    case Use::SamplePosition: {
        Vec3 hit;
        // The limit is wide enough to find the area from any ordinary point, so the refusal is due
        // to the point itself.
        EXPECT_FALSE(engine::NavArea::SamplePosition(c.point, 1e9f, hit));
        break;
    }
    case Use::AgentStandsThere:
        // Moves the object directly after the agent was found on the area, so the request has to
        // cope with where the object is now. The destination is an ordinary one.
        walker.SetPosition(c.point);
        EXPECT_FALSE(agent.SetDestination({ 6, 0, 2 }));
        break;
    case Use::ObstacleThere: {
        engine::Object& crate = W().CreateObject("Crate");
        crate.SetPosition(c.point);
        crate.AddComponent<engine::NavObstacle>().size = { 1, 1, 1 };
        // Lets the area take in the crate before a path is asked for.
        RunFor(0.05);
        EXPECT_TRUE(agent.SetDestination({ 6, 0, 2 })) << "an obstacle nowhere blocks nothing";
        break;
    }
    }
    RunFor(0.1);
    if (c.use != Use::ObstacleThere) {
        EXPECT_EQ(agent.Velocity(), (Vec3 {})) << "nothing to walk to";
    }
}

// The huge values are finite, so a test for NaN or infinity alone would pass them, yet converting
// them to an integer cell index is undefined in C++. Their squares also overflow a float to
// infinity.
INSTANTIATE_TEST_SUITE_P(Cases, NonFinitePoint,
    testing::Values(PointCase { "DestinationNaN", Use::Destination, { kNan, 0, 2 } },
        PointCase { "DestinationInfinite", Use::Destination, { kInf, 0, 2 } },
        PointCase { "DestinationMinusInfinite", Use::Destination, { 2, 0, -kInf } },
        PointCase { "DestinationHuge", Use::Destination, { 1e30f, 0, 1e30f } },
        PointCase { "WarpNaN", Use::Warp, { 2, 0, kNan } },
        PointCase { "WarpHuge", Use::Warp, { 3e38f, 0, 2 } },
        PointCase { "SampleInfinite", Use::SamplePosition, { kInf, 0, kInf } },
        PointCase { "SampleNaN", Use::SamplePosition, { kNan, kNan, kNan } },
        PointCase { "StandingAtNaN", Use::AgentStandsThere, { kNan, 0, 2 } },
        PointCase { "StandingFarAway", Use::AgentStandsThere, { 1e30f, 0, 2 } },
        PointCase { "ObstacleAtInfinity", Use::ObstacleThere, { kInf, 0, 2 } },
        PointCase { "ObstacleHugeAndFar", Use::ObstacleThere, { -1e30f, 0, 1e30f } }),
    [](const testing::TestParamInfo<PointCase>& param) { return std::string(param.param.name); });

} // namespace
