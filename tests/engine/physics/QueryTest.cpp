/*
 * Checks the static queries of Physics, overlaps and raycasts, against small sets of spheres and
 * boxes placed at known distances. Helpers in the fixture create the objects and turn results into
 * a string of names, so one comparison covers which colliders were found, how many and in what
 * order. Queries go to the current world and see positions as of the last step or sync, which is
 * why some tests run steps before they ask. The later tests cover a missing world, NaN, zero or
 * negative input and an object at infinity.
 */
#include <array>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

class QueryTest : public testing_support::WorldTest {
protected:
    // The collider keeps its default radius, which the long ray test below counts on being 0.5.
    engine::Object& Ball(const char* name, Vec3 at, int layer = 0, bool isTrigger = false)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        o.SetLayer(layer);
        o.AddComponent<engine::SphereCollider>().SetTrigger(isTrigger);
        return o;
    }
    // The box keeps its default size of 1, so a crate at z = 5 has its near face at 4.5. The
    // expected ray distances rest on that.
    engine::Object& Crate(const char* name, Vec3 at, int layer = 0)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        o.SetLayer(layer);
        o.AddComponent<engine::BoxCollider>();
        return o;
    }
    // Keeps the order of the results and ends each name with a space; nothing found gives an empty
    // string. The order is part of what the tests compare, so don't sort here.
    static std::string Names(const std::vector<engine::Collider*>& found)
    {
        std::string out;
        for (engine::Collider* c : found)
            out += c->GetObject().Name() + " ";
        return out;
    }
    static std::string Names(const std::vector<engine::RaycastHit>& hits)
    {
        std::string out;
        for (const engine::RaycastHit& h : hits)
            out += h.collider->GetObject().Name() + " ";
        return out;
    }
};

// One row of the overlap table: the filter passed to the query and the names it must give, nearest
// first.
struct OverlapCase {
    const char* name;
    engine::LayerMask layers;
    engine::QueryTriggers triggers;
    const char* found;
};

// Four balls around the origin at distances 1, 2, 3 and 9, on layers 0, 3, 5 and 3; the one at 3 is a trigger.
TEST_F(QueryTest, OverlapSphereFindsByLayerNearestFirst)
{
    // Created in an order that differs from the distances, so a result in creation order would
    // fail. Far shares layer 3 with Two, but its surface starts at 8.5, well outside the radius of
    // 3, so no row lists it.
    Ball("Far", { 0, 0, 9 }, 3);
    Ball("Three", { 0, 0, -3 }, 5, true);
    Ball("One", { 1, 0, 0 }, 0);
    Ball("Two", { 0, 2, 0 }, 3);
    const OverlapCase cases[] = {
        { "every layer", engine::kAllLayers, engine::QueryTriggers::Collide, "One Two Three " },
        { "layers 3 and 5", engine::LayerBit(3) | engine::LayerBit(5), engine::QueryTriggers::Collide, "Two Three " },
        { "layer 0 only", engine::LayerBit(0), engine::QueryTriggers::Collide, "One " },
        { "no triggers", engine::kAllLayers, engine::QueryTriggers::Ignore, "One Two " },
        { "an empty layer", engine::LayerBit(7), engine::QueryTriggers::Collide, "" },
    };
    for (const OverlapCase& c : cases) {
        // Adds the row's name to a failure message, since all rows share one expectation.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Names(engine::Physics::OverlapSphere({}, 3.0f, c.layers, c.triggers)), c.found);
    }
}

TEST_F(QueryTest, OverlapSphereIntoCallerStorageKeepsTheNearest)
{
    // All three lie within the radius of 4 but the array holds two. Two is created before One, so
    // simply filling the array in creation order and sorting later would not be told apart from a
    // right answer by One and Two alone; it is Three that must be left out.
    Ball("Two", { 2, 0, 0 });
    Ball("One", { 1, 0, 0 });
    Ball("Three", { 3, 0, 0 });
    std::array<engine::Collider*, 2> found {};
    // The result counts the entries written, not the colliders in range, which would be 3. It is
    // asserted because both entries are dereferenced next.
    ASSERT_EQ(engine::Physics::OverlapSphereNonAlloc({}, 4.0f, found), 2);
    EXPECT_EQ(found[0]->GetObject().Name(), "One");
    EXPECT_EQ(found[1]->GetObject().Name(), "Two");
}

TEST_F(QueryTest, QueriesSkipWhatWasDestroyedOrSwitchedOff)
{
    engine::Object& gone = Ball("Gone", { 1, 0, 0 });
    engine::Object& off = Ball("Off", { 0, 1, 0 });
    engine::Object& hidden = Ball("Hidden", { 0, 0, 1 });
    Ball("Kept", { -1, 0, 0 });
    // Lets the physics take in all four balls first, so that the three below have to be left out
    // again rather than never having been added.
    RunFor(0.02);
    W().Destroy(gone); // Its OnDisable comes only at the end of the frame.
    off.GetComponent<engine::SphereCollider>()->SetEnabled(false);
    hidden.SetActive(false);
    // No step runs between the changes and this query, so the query itself has to notice all
    // three. Each ball is at distance 1 and would otherwise be found.
    EXPECT_EQ(Names(engine::Physics::OverlapSphere({}, 2.0f)), "Kept ");
}

TEST_F(QueryTest, QueriesSeeTheLastStepUnlessSynced)
{
    engine::Object& ball = Ball("Ball", { 10, 0, 0 });
    // The step records the ball at x = 10. The move that follows changes the object only, until a
    // sync or another step carries it over.
    RunFor(0.02);
    ball.SetPosition({});
    EXPECT_EQ(Names(engine::Physics::OverlapSphere({}, 1.0f)), "") << "moved after the step";
    engine::Physics::SyncTransforms();
    EXPECT_EQ(Names(engine::Physics::OverlapSphere({}, 1.0f)), "Ball ");
}

TEST_F(QueryTest, RaycastHitsTheNearestOnTheRequestedLayers)
{
    // Unit crates along +z at 5, 10 and 15; the nearest on layer 2.
    Crate("Far", { 0, 0, 15 }, 0);
    Crate("Near", { 0, 0, 5 }, 2);
    Crate("Middle", { 0, 0, 10 }, 0);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({ 0, 0, 0 }, { 0, 0, 1 }, hit));
    EXPECT_EQ(hit.collider->GetObject().Name(), "Near");
    // The distance runs to the near face, 5 - 0.5 = 4.5, not to the centre. The normal points back
    // towards the ray's origin, hence z = -1.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_FLOAT_EQ(hit.point.z, 4.5f);
    EXPECT_FLOAT_EQ(hit.normal.z, -1.0f);

    // Near is on layer 2 and is skipped by this mask, so the ray goes on to Middle: 10 - 0.5 =
    // 9.5.
    ASSERT_TRUE(engine::Physics::Raycast({ 0, 0, 0 }, { 0, 0, 1 }, hit, 100.0f, engine::LayerBit(0)));
    EXPECT_EQ(hit.collider->GetObject().Name(), "Middle");
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);

    // The limit of 4 ends before the first face at 4.5.
    EXPECT_FALSE(engine::Physics::Raycast({ 0, 0, 0 }, { 0, 0, 1 }, 4.0f)) << "too short to reach";
    EXPECT_FALSE(engine::Physics::Raycast({ 0, 0, 0 }, { 0, 0, -1 })) << "nothing behind";
    // A crate reaches 0.5 to each side of the axis, so a ray at x = 0.6 misses by 0.1.
    EXPECT_FALSE(engine::Physics::Raycast({ 0.6f, 0, 0 }, { 0, 0, 1 })) << "passes beside them";
}

TEST_F(QueryTest, RaycastAllListsHitsNearestFirst)
{
    Crate("Far", { 0, 0, 15 });
    Crate("Near", { 0, 0, 5 });
    Crate("Middle", { 0, 0, 10 });
    Ball("Behind", { 0, 0, -5 });
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(engine::Ray({ 0, 0, 0 }, { 0, 0, 1 }));
    // Behind lies at z = -5, against the ray's direction, and must not appear. The assertion also
    // guards the three indexed reads below.
    ASSERT_EQ(Names(hits), "Near Middle Far ");
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    EXPECT_FLOAT_EQ(hits[1].distance, 9.5f);
    EXPECT_FLOAT_EQ(hits[2].distance, 14.5f);
    // A limit of 12 keeps the face at 9.5 and drops the one at 14.5.
    EXPECT_EQ(Names(engine::Physics::RaycastAll(engine::Ray({ 0, 0, 0 }, { 0, 0, 1 }), 12.0f)), "Near Middle ");
}

TEST_F(QueryTest, RayFromInsideAColliderIgnoresThatOne)
{
    Crate("Around", {});
    Crate("Ahead", { 0, 0, 5 });
    engine::RaycastHit hit;
    // The ray starts at the centre of Around. Neither its surface on the way out nor a hit at
    // distance 0 may be reported.
    ASSERT_TRUE(engine::Physics::Raycast({}, { 0, 0, 1 }, hit));
    EXPECT_EQ(hit.collider->GetObject().Name(), "Ahead");
}

TEST_F(QueryTest, LongRaysCrossManyCells)
{
    // Far apart, so that the walk crosses hundreds of empty cells, diagonally.
    Ball("Start", { 0, 0, 0 });
    Ball("End", { 300, 40, 300 });
    engine::RaycastHit hit;
    Vec3 origin { 1, 0, 1 };
    // Passed on without normalising, with a length of about 424.7. The distance expected below is
    // in world units, so the query must not measure in multiples of this vector.
    Vec3 towards = Vec3 { 300, 40, 300 } - origin;
    ASSERT_TRUE(engine::Physics::Raycast(origin, towards, hit));
    EXPECT_EQ(hit.collider->GetObject().Name(), "End");
    // The ray aims at the centre of End and meets the surface one radius of 0.5 earlier, at about
    // 424.2. The wider tolerance allows for float rounding over such a length.
    EXPECT_NEAR(hit.distance, towards.Length() - 0.5f, 1e-2f);
}

TEST_F(QueryTest, NoWorldMeansNothingFound)
{
    Ball("Ball", {});
    // Ends the fixture's world while the static functions can still be called. They must then
    // answer with empty results and the default gravity; nothing may use W() after this line.
    world.reset();
    EXPECT_TRUE(engine::Physics::OverlapSphere({}, 10.0f).empty());
    EXPECT_FALSE(engine::Physics::Raycast({ 0, 0, -5 }, { 0, 0, 1 }));
    EXPECT_EQ(engine::Physics::Gravity(), engine::Physics::kDefaultGravity);
}

TEST_F(QueryTest, BrokenInputFindsNothing)
{
    Ball("Ball", {});
    float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so a range check written the wrong way round would let it
    // pass. A NaN centre, a NaN radius and a negative radius each give an empty result.
    EXPECT_TRUE(engine::Physics::OverlapSphere({ nan, 0, 0 }, 1.0f).empty());
    EXPECT_TRUE(engine::Physics::OverlapSphere({}, nan).empty());
    EXPECT_TRUE(engine::Physics::OverlapSphere({}, -1.0f).empty());
    // A zero direction has no length to normalise by, so it is a miss, even though the ball lies
    // straight ahead on the z axis.
    EXPECT_FALSE(engine::Physics::Raycast({ 0, 0, -5 }, { 0, 0, 0 }));
    EXPECT_FALSE(engine::Physics::Raycast({ 0, 0, -5 }, { nan, 0, 1 }));
}

TEST_F(QueryTest, ObjectFlungToInfinityDropsOutOfEverything)
{
    engine::Object& ball = Ball("Ball", {});
    ball.SetPosition({ std::numeric_limits<float>::infinity(), 0, 0 });
    // Needed for the query to see the new position. After it the ball must be out of reach even
    // for a radius of a million.
    RunFor(0.02);
    EXPECT_TRUE(engine::Physics::OverlapSphere({}, 1e6f).empty());
    // The collider was left out, not removed: a finite position and another step are enough to
    // bring it back.
    ball.SetPosition({});
    RunFor(0.02);
    EXPECT_EQ(Names(engine::Physics::OverlapSphere({}, 1.0f)), "Ball ") << "back once sane";
}

} // namespace
