/*
 * Drives a character controller by hand against box colliders and checks where it ends up, whether
 * it counts as grounded and what velocity and collision flags it reports. The fixture creates the
 * player at the origin; each test places boxes, moves the player with single moves or a
 * frame-by-frame walk, and compares positions with values worked out from box faces and the
 * player's radius. Moves act at once, while trigger callbacks are delivered by the world step that
 * the walk runs after each move.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

// A player-sized character: radius 0.5, height 2, its feet at the object's position.
class CharacterControllerTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Object& o = W().CreateObject("Player");
        controller = &o.AddComponent<engine::CharacterController>();
        // Half the height of 2, so the capsule spans y = 0 to 2 above the object's position.
        controller->SetCenter({ 0, 1, 0 });
    }
    // The position is the box's centre and the size its full extent: x = 1.5 with width 1 puts the
    // near face at x = 1. The box starts solid, and the returned reference lets a test change it
    // later.
    engine::BoxCollider& Wall(const char* name, Vec3 at, Vec3 size)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // Walks in frame-sized steps, as the player's controller does each frame.
    void Walk(Vec3 velocity, double seconds)
    {
        // The cast truncates, so 0.5 is added to round: 0.29 * 100.0 comes out just under 29 and
        // would otherwise lose a frame.
        int frames = static_cast<int>(seconds * 100.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            controller->Move(velocity * 0.01f);
            W().Step();
        }
    }
    Vec3 Where() const { return controller->Position(); }

    engine::CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, SlidesAlongAWall)
{
    // A wall whose face is the plane x = 1, running along z.
    Wall("Wall", { 1.5f, 1, 0 }, { 1, 2, 20 });
    engine::CollisionFlags flags = controller->Move({ 1, 0, 1 });
    EXPECT_NEAR(Where().x, 0.5f, 1e-3f) << "stopped by the wall";
    EXPECT_NEAR(Where().z, 1.0f, 1e-3f) << "kept the part of the move along it";
    EXPECT_NEAR(Where().y, 0.0f, 1e-4f);
    EXPECT_TRUE(engine::HasFlag(flags, engine::CollisionFlags::Sides));

    // Adds 3 units along z to the 1 already covered, while x stays pressed against the wall.
    Walk({ 3, 0, 3 }, 1.0);
    EXPECT_NEAR(Where().x, 0.5f, 1e-3f);
    EXPECT_NEAR(Where().z, 4.0f, 1e-2f);
}

TEST_F(CharacterControllerTest, SlidesAlongATurnedWall)
{
    // A wall turned 45 degrees; walking straight along +x runs into it and is deflected along its face.
    engine::BoxCollider& wall = Wall("Wall", { 3, 1, 0 }, { 1, 2, 20 });
    wall.GetObject().SetEulerAngles({ 0, 45, 0 });
    Walk({ 2, 0, 0 }, 2.0);
    Vec3 p = Where();
    // The wall's face towards the player runs along (1, 0, 1); the player's centre stays half the wall's thickness
    // plus its radius from the wall's centre line: x - z = 3 - (0.5 + 0.5) * sqrt(2).
    EXPECT_NEAR(p.x - p.z, 3.0f - 1.41421f, 2e-2f) << p.x << ", " << p.z;
    // Contact comes at x = 1.586 of the 4 units walked; the remaining 2.414, projected on the
    // face, adds about 1.207 to both x and z.
    EXPECT_GT(p.z, 1.0f) << "deflected along the face";
}

struct DoorCase {
    const char* name;
    // Applied after the door is built and before the walk; the lambdas capture nothing, so they
    // convert to this plain function pointer.
    void (*set)(engine::BoxCollider& door);
    bool isBlocked;
};

class CharacterDoor : public CharacterControllerTest, public ::testing::WithParamInterface<DoorCase> { };

TEST_P(CharacterDoor, BlocksOnlyWhileSolidAndEnabled)
{
    const DoorCase& c = GetParam();
    engine::BoxCollider& door = Wall("Door", { 0, 1, 2 }, { 4, 2, 0.2f });
    c.set(door);
    Walk({ 0, 0, 4 }, 1.0);
    if (c.isBlocked)
        EXPECT_NEAR(Where().z, 2.0f - 0.1f - 0.5f, 1e-3f) << "its face minus the player's radius";
    else
        EXPECT_NEAR(Where().z, 4.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(States, CharacterDoor,
    ::testing::Values(DoorCase { "Solid", [](engine::BoxCollider&) {}, true },
        DoorCase { "SwitchedToATrigger", [](engine::BoxCollider& door) { door.SetTrigger(true); }, false },
        DoorCase { "SwitchedOff", [](engine::BoxCollider& door) { door.SetEnabled(false); }, false },
        DoorCase { "ObjectHidden", [](engine::BoxCollider& door) { door.GetObject().SetActive(false); }, false }),
    [](const ::testing::TestParamInfo<DoorCase>& param) { return std::string(param.param.name); });

TEST_F(CharacterControllerTest, SlidesPastTheSeamOfTwoWallBoxes)
{
    // The two boxes meet at z = 0 with their faces flush at x = 1, and the walk runs from z = -3
    // to 3 while pushing into them.
    Wall("WallA", { 1.5f, 1, -2 }, { 1, 2, 4 });
    Wall("WallB", { 1.5f, 1, 2 }, { 1, 2, 4 });
    controller->SetPosition({ 0, 0, -3 });
    Walk({ 1, 0, 3 }, 2.0);
    EXPECT_NEAR(Where().x, 0.5f, 1e-3f);
    EXPECT_NEAR(Where().z, 3.0f, 1e-2f) << "did not snag on the seam at z = 0";
}

TEST_F(CharacterControllerTest, PassesTheDoorOnceItIsOpened)
{
    engine::BoxCollider& door = Wall("Door", { 0, 1, 2 }, { 4, 2, 0.2f });
    Walk({ 0, 0, 4 }, 0.5);
    ASSERT_NEAR(Where().z, 1.4f, 1e-3f);
    door.SetTrigger(true);
    // Two more units from 1.4, straight through the same box now that it is a trigger.
    Walk({ 0, 0, 4 }, 0.5);
    EXPECT_NEAR(Where().z, 3.4f, 1e-3f);
}

TEST_F(CharacterControllerTest, FastMoveDoesNotPassThroughAThinWall)
{
    Wall("Wall", { 0, 1, 2 }, { 4, 2, 0.05f });
    // One move whose end point lies well beyond the wall, so testing for overlap only at the
    // destination would miss it.
    controller->Move({ 0, 0, 6 });
    EXPECT_LT(Where().z, 2.0f);
}

TEST_F(CharacterControllerTest, LandsOnABoxTopAndStandsThere)
{
    Wall("Crate", { 0, 0.5f, 0 }, { 2, 1, 2 });
    controller->SetPosition({ 0, 3, 0 });
    for (int i = 0; i < 200; ++i) {
        // The fall speed is constant, not accumulated; the 200 moves together must cover the 2
        // units down to the crate's top at y = 1.
        controller->Move({ 0, engine::CharacterController::kGravity * 0.01f, 0 });
        W().Step();
    }
    EXPECT_NEAR(Where().y, 1.0f, 1e-3f);
    EXPECT_TRUE(controller->IsGrounded());
}

TEST_F(CharacterControllerTest, GroundedAtGroundLevelOnly)
{
    controller->SetPosition({ 0, 0.5f, 0 });
    controller->Move({ 0.1f, 0, 0 });
    EXPECT_FALSE(controller->IsGrounded()) << "feet half a unit up";
    // No floor collider is placed here, so the feet go from 0.5 to -0.1 unhindered and still count
    // as grounded.
    controller->Move({ 0, -0.6f, 0 });
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Where().y, -0.1f, 1e-4f) << "the ground is the game's to keep: the controller does not lift";
}

TEST_F(CharacterControllerTest, IgnoresItsOwnChildrenAndTriggers)
{
    engine::Object& held = W().CreateObject("Held", &controller->GetObject());
    held.SetLocalPosition({ 0, 1, 0.6f });
    held.AddComponent<engine::BoxCollider>();
    engine::BoxCollider& zone = Wall("Zone", { 0, 1, 2 }, { 4, 2, 1 });
    zone.SetTrigger(true);
    // The path starts right behind the held box and crosses the whole zone, z = 1.5 to 2.5, so
    // either one blocking would shorten it.
    controller->Move({ 0, 0, 3 });
    EXPECT_NEAR(Where().z, 3.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, ReportsVelocityOfTheLastMove)
{
    Wall("Wall", { 0, 1, 1.5f }, { 4, 2, 1 });
    W().Step();
    controller->Move({ 0.02f, 0, 0.01f });
    EXPECT_NEAR(controller->Velocity().x, 2.0f, 1e-3f);
    EXPECT_NEAR(controller->Velocity().z, 1.0f, 1e-3f);
    controller->SetPosition({ 0, 0, 0.495f }); // Half a step short of touching the wall's face at z = 1.
    controller->Move({ 0, 0, 0.01f });
    // Contact is at z = 0.5, so 0.005 of the 0.01 asked for is covered in a 0.01 s frame. Counting
    // the jump made by SetPosition as well would give about 49.
    EXPECT_NEAR(controller->Velocity().z, 0.5f, 1e-2f) << "only what it actually moved";
}

// Trigger volumes report the character like any collider.
class Counter final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { entered = other.GetObject().Name(); }
    std::string entered;
};

TEST_F(CharacterControllerTest, TriggerVolumesReportTheCharacter)
{
    engine::BoxCollider& bin = Wall("Bin", { 0, 1, 3 }, { 2, 2, 2 });
    bin.SetTrigger(true);
    Counter& counter = bin.GetObject().AddComponent<Counter>();
    // The player stops at z = 2, but its front passes the bin's near face at z = 2 once its centre
    // is beyond 1.5.
    Walk({ 0, 0, 4 }, 0.5);
    EXPECT_EQ(counter.entered, "Player");
}

TEST_F(CharacterControllerTest, BrokenMoveIsIgnored)
{
    controller->SetPosition({ 1, 0, 1 });
    controller->Move({ std::numeric_limits<float>::quiet_NaN(), 0, 0 });
    // Compared exactly: a NaN that reached the position would be unequal to everything and fail
    // here.
    EXPECT_EQ(Where(), (Vec3 { 1, 0, 1 }));
}

} // namespace
