/*
 * Checks how a Rigidbody moves under gravity, pushes and drag, and what stops it. Each test makes
 * a body in the fixture's world, sets its public fields, advances by steps of 0.01 s and compares
 * velocity and position with values worked out by hand. Pushes are collected between steps and
 * take effect at the next one. Torque and hinges are covered only as recorded data: a torque
 * leaves the rotation alone, and a hinge is asked just what it is connected to.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

class RigidbodyTest : public testing_support::WorldTest {
protected:
    // Returns the component; tests that need its object get it through GetObject. Gravity is on
    // unless the test turns it off.
    engine::Rigidbody& Body(Vec3 at = {})
    {
        engine::Object& o = W().CreateObject("Body");
        o.SetPosition(at);
        return o.AddComponent<engine::Rigidbody>();
    }
};

TEST_F(RigidbodyTest, FallsWithGravity)
{
    engine::Rigidbody& body = Body({ 0, 10, 0 });
    RunFor(1.0);
    // 100 steps of 0.01 s, velocity first: v = -0.0981 k after step k, so y falls by 0.0981 x 0.01 x (1 + ... + 100).
    EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3f);
    // The tolerance pins down the order of the integration. Moving before updating the velocity
    // would give a fall of 4.85595, and the exact formula 4.905, both far outside 0.001.
    EXPECT_NEAR(body.Position().y, 10.0f - 4.95405f, 1e-3f);
    EXPECT_EQ(engine::Physics::Gravity(), (Vec3 { 0, -9.81f, 0 }));
}

// One push and the speed it must cause. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores and must be unique.
struct PushCase {
    const char* name;
    engine::ForceMode mode;
    Vec3 push;
    float velocityAfterOneStep; // Along x, for a body of 2 kg.
};

// Joins the fixture's helpers with the parameter, so that the plain tests above and below stay
// without one.
class RigidbodyPush : public RigidbodyTest, public ::testing::WithParamInterface<PushCase> { };

TEST_P(RigidbodyPush, ChangesVelocityAtTheNextStepOnce)
{
    const PushCase& c = GetParam();
    engine::Rigidbody& body = Body();
    body.useGravity = false;
    body.mass = 2.0f;
    body.AddForce(c.push, c.mode);
    EXPECT_EQ(body.velocity.x, 0.0f) << "nothing before the step";
    W().Step();
    EXPECT_NEAR(body.velocity.x, c.velocityAfterOneStep, 1e-5f);
    // The position moves by the new velocity within the same step: an impulse giving 2 moves the
    // body 0.02.
    EXPECT_NEAR(body.Position().x, c.velocityAfterOneStep * 0.01f, 1e-6f);
    // A push still stored after the first step would be added again here and double the velocity.
    W().Step();
    EXPECT_NEAR(body.velocity.x, c.velocityAfterOneStep, 1e-5f) << "applied once";
}

// With 2 kg and a step of 0.01 s: the impulse gives 4 / 2 = 2, the velocity change gives 3
// whatever the mass, the force gives 10 / 2 x 0.01 = 0.05, and the acceleration gives 10 x 0.01 =
// 0.1, again without the mass.
INSTANTIATE_TEST_SUITE_P(Modes, RigidbodyPush,
    ::testing::Values(PushCase { "ImpulseOf4", engine::ForceMode::Impulse, { 4, 0, 0 }, 2.0f },
        PushCase { "VelocityChangeOf3", engine::ForceMode::VelocityChange, { 3, 0, 0 }, 3.0f },
        PushCase { "ForceOf10", engine::ForceMode::Force, { 10, 0, 0 }, 0.05f },
        PushCase { "AccelerationOf10", engine::ForceMode::Acceleration, { 10, 0, 0 }, 0.1f }),
    [](const ::testing::TestParamInfo<PushCase>& param) { return std::string(param.param.name); });

TEST_F(RigidbodyTest, RelativeImpulseFollowsTheObjectsAxes)
{
    engine::Rigidbody& body = Body();
    body.useGravity = false;
    body.GetObject().SetEulerAngles({ 0, 90, 0 }); // Its forward is world +x.
    // The push runs along the object's own z axis. An impulse of 5 becoming a velocity of 5 relies
    // on the default mass being 1.
    body.AddRelativeForce({ 0, 0, 5 }, engine::ForceMode::Impulse);
    W().Step();
    EXPECT_NEAR(body.velocity.x, 5.0f, 1e-5f);
    EXPECT_NEAR(body.velocity.z, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndGravity)
{
    engine::Rigidbody& body = Body({ 0, 5, 0 });
    body.isKinematic = true;
    // Must be dropped, not kept for later: the velocity is checked again after the body turns
    // dynamic.
    body.AddForce({ 100, 0, 0 }, engine::ForceMode::Impulse);
    RunFor(0.5);
    EXPECT_EQ(body.Position(), (Vec3 { 0, 5, 0 }));
    // Switched to dynamic, as boards are before they are blown apart: it starts from rest.
    body.isKinematic = false;
    // Without this the step would add -0.0981 along y and hide whether an old push had survived.
    body.useGravity = false;
    W().Step();
    EXPECT_EQ(body.velocity, Vec3 {});
}

TEST_F(RigidbodyTest, DragSlowsTheBody)
{
    engine::Rigidbody& body = Body();
    body.useGravity = false;
    body.drag = 1.0f;
    body.velocity = { 10, 0, 0 };
    W().Step();
    // Drag takes away the share drag x step: 10 x (1 - 1 x 0.01) = 9.9. Exponential decay would
    // give 9.9005, which the tolerance rejects.
    EXPECT_NEAR(body.velocity.x, 9.9f, 1e-5f);
}

TEST_F(RigidbodyTest, TorqueIsRecordedNotSimulated)
{
    engine::Rigidbody& body = Body();
    body.useGravity = false;
    body.AddTorque({ 0, 10, 0 });
    body.AddTorque({ 0, 5, 0 }, engine::ForceMode::Impulse);
    RunFor(0.1);
    // The record adds up the raw vectors, 10 + 5, whatever their modes, and the steps don't clear
    // it. Only the latest mode is kept.
    EXPECT_EQ(body.AppliedTorque(), (Vec3 { 0, 15, 0 }));
    EXPECT_EQ(body.LastTorqueMode(), engine::ForceMode::Impulse);
    EXPECT_EQ(body.Rotation(), engine::Quat::Identity());
}

TEST_F(RigidbodyTest, GravityIsTheWorldsToChange)
{
    engine::Rigidbody& body = Body();
    // Set after the body exists, so the step has to read the gravity anew rather than use a value
    // from the body's creation.
    engine::Physics::SetGravity({ 0, -1, 0 });
    W().Step();
    EXPECT_NEAR(body.velocity.y, -0.01f, 1e-6f);
}

TEST_F(RigidbodyTest, DisabledOrDestroyedBodyStopsMoving)
{
    engine::Rigidbody& body = Body({ 0, 10, 0 });
    engine::Object& object = body.GetObject();
    RunFor(0.1);
    body.SetEnabled(false);
    // Read after disabling, with no step in between, so any later change means that the disabled
    // body moved.
    float y = object.Position().y;
    RunFor(0.1);
    EXPECT_EQ(object.Position().y, y);
    // Enabled again so that the second half proves the effect of destroying; a body still disabled
    // would stand still anyway. Only the component is destroyed, so the object remains readable.
    body.SetEnabled(true);
    W().Destroy(body);
    RunFor(0.1);
    EXPECT_EQ(object.Position().y, y);
}

TEST_F(RigidbodyTest, HingeRecordsWhatItHangsFrom)
{
    engine::Rigidbody& top = Body();
    engine::Object& link = W().CreateObject("Link");
    link.AddComponent<engine::Rigidbody>();
    engine::HingeJoint& hinge = link.AddComponent<engine::HingeJoint>();
    hinge.connectedBody = engine::Ref<engine::Rigidbody>(top);
    EXPECT_EQ(hinge.connectedBody.Get(), &top);
    // Destroys the whole object, not the component that the reference names. The reference must
    // read as null at once, with no step in between.
    W().Destroy(top.GetObject());
    EXPECT_TRUE(hinge.connectedBody.IsNull());
}

} // namespace
