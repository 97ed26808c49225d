/*
 * Checks the overlap, raycast and capsule push-out functions of engine::geometry against tables of
 * small shapes whose answers can be worked out by hand. Three builders fill a WorldShape by value,
 * the tables hold those shapes beside the expected results, and a loop in each table test feeds
 * the rows to the function under test. Outputs such as distance, normal and depth are compared
 * within a tolerance, and only after the call has reported a hit. The tests share no mutable
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/physics/Geometry.h"

namespace {

using engine::Quat;
using engine::Vec3;
using engine::WorldShape;

// Sets only the kind, centre and radius; the other fields keep whatever WorldShape gives them by
// default.
WorldShape Sphere(Vec3 c, float r)
{
    WorldShape s;
    s.kind = engine::ShapeKind::Sphere;
    s.center = c;
    s.radius = r;
    return s;
}

// The half extents are measured from the centre, so { 1, 1, 1 } makes a cube with sides of 2. The
// yaw is in degrees and turns the box about y, which leaves its top and bottom level.
WorldShape Box(Vec3 c, Vec3 half, float yawDegrees = 0.0f)
{
    WorldShape s;
    s.kind = engine::ShapeKind::Box;
    s.center = c;
    s.halfExtents = half;
    s.rotation = Quat::Euler(0, yawDegrees, 0);
    return s;
}

// a and b are the ends of the core segment, not the tips: the surface reaches r beyond them. Ends
// at y = -1 and 1 with r = 0.5 give a capsule from -1.5 to 1.5.
WorldShape Capsule(Vec3 a, Vec3 b, float r)
{
    WorldShape s;
    s.kind = engine::ShapeKind::Capsule;
    s.segmentA = a;
    s.segmentB = b;
    // The centre is derived from the ends, so it must be set again if a segment end is changed
    // later.
    s.center = (a + b) * 0.5f;
    s.radius = r;
    return s;
}

struct OverlapCase {
    const char* name;
    WorldShape a;
    WorldShape b;
    bool overlaps;
};

TEST(Geometry, OverlapOfEachPairOfShapes)
{
    // Rows mostly come in pairs just either side of contact, so a small error flips one of them.
    // Exact contact counts as apart: radii 1 + 1 at distance 2 expect false. For the boxes beside
    // each other's corner, the second box's nearest corner is (0.8, 0.8) in x and z, which lies
    // 1.6 / 1.414 = 1.13 along the turned face's normal, beyond that face at 1.
    const OverlapCase cases[] = {
        { "spheres apart", Sphere({ 0, 0, 0 }, 1), Sphere({ 2.1f, 0, 0 }, 1), false },
        { "spheres overlapping", Sphere({ 0, 0, 0 }, 1), Sphere({ 1.9f, 0, 0 }, 1), true },
        { "spheres only touching", Sphere({ 0, 0, 0 }, 1), Sphere({ 2, 0, 0 }, 1), false },
        { "sphere off a box corner", Sphere({ 1.7f, 1.7f, 0 }, 0.9f), Box({}, { 1, 1, 1 }), false },
        { "sphere into a box corner", Sphere({ 1.5f, 1.5f, 0 }, 0.8f), Box({}, { 1, 1, 1 }), true },
        // Turned 45 degrees the box reaches 1.41 along x.
        { "sphere near a turned box", Sphere({ 2.0f, 0, 0 }, 0.7f), Box({}, { 1, 1, 1 }, 45), true },
        { "sphere past a turned box", Sphere({ 2.0f, 0, 0.5f }, 0.3f), Box({}, { 1, 1, 1 }, 45), false },
        { "boxes apart", Box({}, { 1, 1, 1 }), Box({ 2.1f, 0, 0 }, { 1, 1, 1 }), false },
        { "boxes overlapping", Box({}, { 1, 1, 1 }), Box({ 1.9f, 0.5f, 0 }, { 1, 1, 1 }), true },
        // Corner to face: the turned box's corner reaches x = 1.41; the other box starts at 1.3, then at 1.5.
        { "turned box corner into a box", Box({}, { 1, 1, 1 }, 45), Box({ 2.3f, 0, 0 }, { 1, 1, 1 }), true },
        { "turned box corner short of a box", Box({}, { 1, 1, 1 }, 45), Box({ 2.5f, 0, 0 }, { 1, 1, 1 }), false },
        // Only the turned box's own face separates these two.
        { "boxes beside each other's corner", Box({}, { 1, 1, 1 }, 45), Box({ 1.8f, 0, 1.8f }, { 1, 1, 1 }), false },
        { "capsule beside a sphere", Capsule({ 0, -1, 0 }, { 0, 1, 0 }, 0.5f), Sphere({ 0.9f, 0.8f, 0 }, 0.5f), true },
        { "capsule under a sphere", Capsule({ 0, -1, 0 }, { 0, 1, 0 }, 0.5f), Sphere({ 0, 2.6f, 0 }, 0.5f), false },
        { "capsule end into a box", Capsule({ 0, 1.2f, 0 }, { 0, 3, 0 }, 0.5f), Box({}, { 1, 1, 1 }), true },
        { "capsule above a box", Capsule({ 0, 1.6f, 0 }, { 0, 3, 0 }, 0.5f), Box({}, { 1, 1, 1 }), false },
        { "capsule through a box", Capsule({ -3, 0, 0 }, { 3, 0, 0 }, 0.1f), Box({}, { 1, 1, 1 }), true },
        { "capsule past a box edge", Capsule({ -3, 0, 1.7f }, { 3, 0, 1.7f }, 0.6f), Box({}, { 1, 1, 1 }), false },
        // A walker inside a room's volume, and one leaving it: the core starts inside a turned box.
        { "capsule inside a turned box", Capsule({ 0.2f, -0.5f, 0.1f }, { 0.2f, 0.5f, 0.1f }, 0.3f),
            Box({ 0, 0, 0 }, { 1, 1, 1 }, 30), true },
        { "capsule from inside a turned box out", Capsule({ 0.5f, 0, 0 }, { 6, 0, 0 }, 0.01f),
            Box({}, { 1, 1, 1 }, 30), true },
        { "capsule starting on a box face", Capsule({ 1, 0, 0 }, { 4, 0, 0 }, 0.01f), Box({}, { 1, 1, 1 }), true },
        { "capsule starting beside a turned box", Capsule({ 1.6f, 0, 0 }, { 4, 0, 0 }, 0.1f),
            Box({}, { 1, 1, 1 }, 45), false },
        { "crossed capsules", Capsule({ -2, 0, 0 }, { 2, 0, 0 }, 0.5f), Capsule({ 0, 0.9f, -2 }, { 0, 0.9f, 2 }, 0.5f),
            true },
        { "crossed capsules apart", Capsule({ -2, 0, 0 }, { 2, 0, 0 }, 0.5f),
            Capsule({ 0, 1.1f, -2 }, { 0, 1.1f, 2 }, 0.5f), false },
        { "parallel capsules", Capsule({ 0, 0, 0 }, { 0, 2, 0 }, 0.5f), Capsule({ 0.9f, 1, 0 }, { 0.9f, 3, 0 }, 0.5f),
            true },
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::geometry::Overlap(c.a, c.b), c.overlaps);
        // Swapping the arguments covers both orders of a mixed pair, such as sphere with box and
        // box with sphere, without a second row.
        EXPECT_EQ(engine::geometry::Overlap(c.b, c.a), c.overlaps) << "the order of the pair must not matter";
    }
}

// Distance and normal matter only when hits is true; rows that expect a miss fill them with zeros.
// The directions have unit length, so distance is in world units.
struct RayCase {
    const char* name;
    WorldShape shape;
    Vec3 origin;
    Vec3 direction;
    bool hits;
    float distance;
    Vec3 normal;
};

TEST(Geometry, RayEntersEachShapeAtItsSurface)
{
    // A ray that starts inside a shape expects no hit, not a hit at distance zero or at the far
    // side. For the capsule cap, the tip is at 1 + 0.5 = 1.5, so a ray from y = 5 travels 3.5.
    const RayCase cases[] = {
        { "sphere ahead", Sphere({ 0, 0, 5 }, 1), {}, { 0, 0, 1 }, true, 4, { 0, 0, -1 } },
        { "sphere behind", Sphere({ 0, 0, -5 }, 1), {}, { 0, 0, 1 }, false, 0, {} },
        { "from inside a sphere", Sphere({}, 1), {}, { 0, 0, 1 }, false, 0, {} },
        { "box ahead", Box({ 0, 0, 5 }, { 1, 1, 1 }), {}, { 0, 0, 1 }, true, 4, { 0, 0, -1 } },
        { "box from above", Box({}, { 1, 1, 1 }), { 0, 5, 0 }, { 0, -1, 0 }, true, 4, { 0, 1, 0 } },
        { "box missed", Box({ 0, 0, 5 }, { 1, 1, 1 }), { 1.5f, 0, 0 }, { 0, 0, 1 }, false, 0, {} },
        { "from inside a box", Box({}, { 1, 1, 1 }), {}, { 1, 0, 0 }, false, 0, {} },
        { "capsule side", Capsule({ 0, -1, 5 }, { 0, 1, 5 }, 0.5f), { 0, 0.5f, 0 }, { 0, 0, 1 }, true, 4.5f,
            { 0, 0, -1 } },
        { "capsule cap", Capsule({ 0, -1, 0 }, { 0, 1, 0 }, 0.5f), { 0, 5, 0 }, { 0, -1, 0 }, true, 3.5f,
            { 0, 1, 0 } },
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects a negative distance, so a hit that forgets to write its distance fails
        // the check below.
        float distance = -1.0f;
        Vec3 normal;
        bool hit = engine::geometry::Raycast(c.shape, c.origin, c.direction, 100.0f, distance, normal);
        // A mismatch here ends the whole test, so the rows after it don't run.
        ASSERT_EQ(hit, c.hits);
        if (!hit)
            continue;
        EXPECT_NEAR(distance, c.distance, 1e-4f);
        EXPECT_NEAR(normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(normal.z, c.normal.z, 1e-4f);
    }
}

// The box's near face is at z = 4, so a limit of 3.9 stops the ray just short of it.
TEST(Geometry, RayShorterThanTheDistanceMisses)
{
    float distance = 0.0f;
    Vec3 normal;
    EXPECT_FALSE(engine::geometry::Raycast(Box({ 0, 0, 5 }, { 1, 1, 1 }), {}, { 0, 0, 1 }, 3.9f, distance, normal));
}

// The normal points from the shape towards the capsule, and depth is how far the capsule must move
// along it to come free.
struct PushCase {
    const char* name;
    Vec3 a;
    Vec3 b;
    float radius;
    WorldShape shape;
    Vec3 normal;
    float depth;
};

TEST(Geometry, CapsuleIsPushedOutAlongTheNearestWay)
{
    // The wall starts at x = 2. A core at 1.7 with radius 0.5 reaches 2.2, hence depth 0.2. With
    // the core at 2.2, already inside, the depth is the 0.2 back to the face plus the radius, 0.7.
    const PushCase cases[] = {
        // Standing 0.1 into the top of a box: straight up.
        { "onto a box top", { 0, 1.4f, 0 }, { 0, 3, 0 }, 0.5f, Box({}, { 1, 1, 1 }), { 0, 1, 0 }, 0.1f },
        // Walking 0.2 into a wall's side: straight back out, level.
        { "into a wall", { 1.7f, 0.5f, 0 }, { 1.7f, 1.5f, 0 }, 0.5f, Box({ 2.5f, 1, 0 }, { 0.5f, 1, 5 }), { -1, 0, 0 },
            0.2f },
        // The core inside the box: out through the nearest face, radius included.
        { "core inside a wall", { 2.2f, 0.5f, 0 }, { 2.2f, 1.5f, 0 }, 0.5f, Box({ 2.5f, 1, 0 }, { 0.5f, 5, 5 }),
            { -1, 0, 0 }, 0.7f },
        { "against a ball", { 0, 0, 0 }, { 0, 2, 0 }, 0.5f, Sphere({ 0.8f, 1, 0 }, 0.5f), { -1, 0, 0 }, 0.2f },
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 normal;
        float depth = 0.0f;
        ASSERT_TRUE(engine::geometry::CapsulePenetration(c.a, c.b, c.radius, c.shape, normal, depth));
        EXPECT_NEAR(depth, c.depth, 1e-3f);
        EXPECT_NEAR(normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(normal.y, c.normal.y, 1e-3f);
        EXPECT_NEAR(normal.z, c.normal.z, 1e-3f);
    }
}

// The gap between a capsule's core and a box, read through a capsule wide enough to reach it: where along the core
// the nearest point lies (an end, the middle, or anywhere on a stretch that runs level with a face) must not matter.
TEST(Geometry, CapsuleCoreFindsItsNearestPointToABox)
{
    struct GapCase {
        const char* name;
        Vec3 a;
        Vec3 b;
        WorldShape box;
        // Distance from the core segment to the box surface, with no radius taken off.
        float gap;
    };
    const WorldShape cube = Box({}, { 1, 1, 1 });
    // The core from (0, 3) to (3, 0) passes the edge at (1, 1) at 1 / 1.41421 = 0.70711. Moved to
    // z = 2 it is also 1 beyond the face, giving the square root of 0.5 + 1, 1.22474.
    const GapCase cases[] = {
        { "near end above", { 0, 2, 0 }, { 0, 5, 0 }, cube, 1.0f },
        { "far end beside", { 5, 5, 5 }, { 2, 0.5f, 0 }, cube, 1.0f },
        { "level with a face", { -3, 2, 0 }, { 3, 2, 0 }, cube, 1.0f },
        { "across an edge, nearest in the middle", { 0, 3, 0 }, { 3, 0, 0 }, cube, 0.70711f },
        { "across an edge and above the top", { 3, 0, 2 }, { 0, 3, 2 }, cube, 1.22474f },
        { "level with an edge", { 2, 2, -3 }, { 2, 2, 3 }, cube, 1.41421f },
        { "beside a turned box's edge", { 2, -0.5f, 0 }, { 2, 0.5f, 0 }, Box({}, { 1, 1, 1 }, 45.0f), 0.58579f },
        { "a point of a core", { 0, 0, 3 }, { 0, 0, 3 }, cube, 2.0f },
    };
    // Must exceed every gap in the table, or the capsule would not touch the box and there would
    // be no depth to read.
    constexpr float kReach = 10.0f;
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool isReversed : { false, true }) {
            Vec3 normal;
            float depth = 0.0f;
            ASSERT_TRUE(engine::geometry::CapsulePenetration(
                isReversed ? c.b : c.a, isReversed ? c.a : c.b, kReach, c.box, normal, depth));
            // For a core outside the box, depth is radius minus gap, so subtracting it from the
            // radius gives the gap back: a depth of 8 means a gap of 2.
            EXPECT_NEAR(kReach - depth, c.gap, 1e-4f) << (isReversed ? "ends swapped" : "");
        }
    }
}

} // namespace
