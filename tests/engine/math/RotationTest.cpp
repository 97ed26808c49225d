/*
 * Fixes the conventions of the rotation, vector and scalar math that other code builds on. Most
 * rotation tests make a Quat from angles in degrees or from directions, then read its angles back
 * or turn a vector with it, and compare the result through ExpectNear. The interpolation tests set
 * clamped variants against unclamped ones and check that angles take the short way round. The last
 * tests cover damping over many small steps and projections of vectors.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace {

using engine::Quat;
using engine::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Two tests share this row. In the Euler test the given value is a set of angles; in the
// LookRotation test it is a direction to face.
struct EulerCase {
    const char* name;
    Vec3 given;
    Vec3 readBack;
};

TEST(Rotation, EulerAnglesReadBackIn0To360)
{
    const EulerCase cases[] = {
        { "plain", { 30, 45, 60 }, { 30, 45, 60 } },
        { "negative pitch", { -30, 0, 0 }, { 330, 0, 0 } },
        { "negative yaw", { 0, -90, 0 }, { 0, 270, 0 } },
        { "negative roll", { 0, 0, -10 }, { 0, 0, 350 } },
        { "yaw past a turn", { 10, 370, 5 }, { 10, 10, 5 } },
        // Pitch beyond 90 reads as the equivalent rotation with the pitch folded back.
        { "pitch over the top", { 120, 0, 0 }, { 60, 180, 180 } },
        { "looking straight down", { 90, 30, 0 }, { 90, 30, 0 } },
        { "looking straight up", { -90, 30, 0 }, { 270, 30, 0 } },
        { "zero", { 0, 0, 0 }, { 0, 0, 0 } },
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The angles go through a quaternion, which does not remember how they were written. That
        // is why 370 comes back as 10, and a pitch of 120 as 60 with yaw and roll turned by 180.
        Vec3 e = Quat::Euler(c.given).EulerAngles();
        ExpectNear(e, c.readBack, 1e-3f);
        // The tolerance above would let -0.0005 pass for 0, so the range is checked on its own: 0
        // is allowed and 360 is not.
        for (float v : { e.x, e.y, e.z }) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
}

struct TurnCase {
    const char* name;
    Vec3 euler;
    Vec3 direction;
    Vec3 turned;
};

// y up, left-handed: yaw turns +z towards +x, pitch turns +z down, roll turns +x up; order Z, then X, then Y.
TEST(Rotation, EulerTurnsAxesTheWayTheGameExpects)
{
    // In the "yaw 30" row, 0.5 and 0.8660254 are the sine and cosine of 30 degrees.
    const TurnCase cases[] = {
        { "yaw 90 turns forward to right", { 0, 90, 0 }, { 0, 0, 1 }, { 1, 0, 0 } },
        { "yaw 30", { 0, 30, 0 }, { 0, 0, 1 }, { 0.5f, 0, 0.8660254f } },
        { "pitch 90 turns forward down", { 90, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 } },
        { "roll 90 turns right up", { 0, 0, 90 }, { 1, 0, 0 }, { 0, 1, 0 } },
        // Roll first, then pitch: right goes up, then up tips forward.
        { "roll before pitch", { 90, 0, 90 }, { 1, 0, 0 }, { 0, 0, 1 } },
        // Pitch before yaw: forward goes down and yaw leaves it there.
        { "pitch before yaw", { 90, 90, 0 }, { 0, 0, 1 }, { 0, -1, 0 } },
        // Roll before yaw: right goes up and yaw leaves it there.
        { "roll before yaw", { 0, 90, 90 }, { 1, 0, 0 }, { 0, 1, 0 } },
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Quat::Euler(c.euler) * c.direction, c.turned);
    }
}

TEST(Rotation, LookRotationFacesTheDirection)
{
    // Looking up is a negative pitch, so 45 degrees upwards reads as 315.
    const EulerCase cases[] = {
        { "right", { 1, 0, 0 }, { 0, 90, 0 } },
        { "back", { 0, 0, -1 }, { 0, 180, 0 } },
        { "left", { -1, 0, 0 }, { 0, 270, 0 } },
        { "down and forward", { 0, -1, 1 }, { 45, 0, 0 } },
        { "up and to the right", { 1, 1, 0 }, { 315, 90, 0 } },
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Quat q = Quat::LookRotation(c.given);
        ExpectNear(q.EulerAngles(), c.readBack, 1e-3f);
        // The directions need not have length 1, so the turned forward axis is compared with the
        // normalized one.
        ExpectNear(q * Vec3::Forward(), c.given.Normalized());
    }
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity()) << "nothing to look along";
    // Straight down leaves the yaw open, so the direction is checked and not the angles.
    ExpectNear(Quat::LookRotation({ 0, -1, 0 }) * Vec3::Forward(), { 0, -1, 0 });
}

TEST(Rotation, SlerpRunsFromOneEndToTheOther)
{
    Quat a = Quat::Euler(0, 10, 0);
    Quat b = Quat::Euler(0, 100, 0);
    ExpectNear(Quat::Slerp(a, b, 0.0f).EulerAngles(), { 0, 10, 0 });
    ExpectNear(Quat::Slerp(a, b, 1.0f).EulerAngles(), { 0, 100, 0 });
    // The arc from 10 to 100 is 90 degrees long, so half of it ends at 55.
    ExpectNear(Quat::Slerp(a, b, 0.5f).EulerAngles(), { 0, 55, 0 });
    // Clamped past the end.
    ExpectNear(Quat::Slerp(a, b, 2.0f).EulerAngles(), { 0, 100, 0 });
    // Goes on at the same rate past the end: 10 plus twice 90 is 190.
    ExpectNear(Quat::SlerpUnclamped(a, b, 2.0f).EulerAngles(), { 0, 190, 0 });
    ExpectNear(Quat::Lerp(a, b, 1.0f).EulerAngles(), { 0, 100, 0 });
    // The shorter way round: from 350 to 10 passes 0, not 180.
    ExpectNear(Quat::Slerp(Quat::Euler(0, 350, 0), Quat::Euler(0, 10, 0), 0.5f) * Vec3::Forward(), Vec3::Forward());
}

TEST(Rotation, RotateTowardsStepsWithoutOvershooting)
{
    Quat target = Quat::Euler(0, 90, 0);
    ExpectNear(Quat::RotateTowards(Quat::Identity(), target, 30).EulerAngles(), { 0, 30, 0 });
    // The step of 120 is longer than the 90 degrees left, so it ends on the target.
    ExpectNear(Quat::RotateTowards(Quat::Identity(), target, 120).EulerAngles(), { 0, 90, 0 });
    ExpectNear(Quat::RotateTowards(Quat::Identity(), target, 0).EulerAngles(), { 0, 0, 0 });
}

TEST(Rotation, AnglesBetweenRotationsAndVectors)
{
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // Measured the short way across 0, which is 20 and not 340.
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 350, 0), Quat::Euler(0, 10, 0)), 20.0f, 1e-3f);
    EXPECT_NEAR(Vec3::Angle({ 0, 0, 1 }, { 1, 0, 0 }), 90.0f, 1e-4f);
    EXPECT_NEAR(Vec3::Angle({ 0, 0, 1 }, { 1, 0, 1 }), 45.0f, 1e-4f);
    // The vectors differ in length, which has no effect on the angle.
    EXPECT_NEAR(Vec3::Angle({ 0, 0, 1 }, { 0, 0, -3 }), 180.0f, 1e-4f);
    EXPECT_EQ(Vec3::Angle({ 0, 0, 0 }, { 1, 0, 0 }), 0.0f) << "no direction, no angle";
    EXPECT_NEAR(Vec3::SignedAngle({ 0, 0, 1 }, { 1, 0, 0 }, Vec3::Up()), 90.0f, 1e-4f) << "as a yaw of 90";
    EXPECT_NEAR(Vec3::SignedAngle({ 0, 0, 1 }, { -1, 0, 0 }, Vec3::Up()), -90.0f, 1e-4f);
}

TEST(Rotation, FromToTurnsOneDirectionIntoTheOther)
{
    ExpectNear(Quat::FromToRotation({ 0, 0, 1 }, { 1, 0, 0 }) * Vec3 { 0, 0, 1 }, { 1, 0, 0 });
    // Opposite directions have no single axis to turn about. Any half turn across them is right,
    // so the test looks at the turned vector and not at the rotation.
    ExpectNear(Quat::FromToRotation({ 0, 0, 1 }, { 0, 0, -1 }) * Vec3 { 0, 0, 1 }, { 0, 0, -1 });
    float degrees = 0.0f;
    Vec3 axis;
    Quat::Euler(0, 90, 0).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 90.0f, 1e-3f);
    ExpectNear(axis, { 0, 1, 0 });
}

TEST(Interpolation, MoveTowardsAndLerp)
{
    ExpectNear(Vec3::MoveTowards({}, { 10, 0, 0 }, 3), { 3, 0, 0 });
    ExpectNear(Vec3::MoveTowards({}, { 10, 0, 0 }, 30), { 10, 0, 0 });
    ExpectNear(Vec3::Lerp({ 0, 0, 0 }, { 10, 20, 0 }, 0.25f), { 2.5f, 5, 0 });
    ExpectNear(Vec3::Lerp({ 0, 0, 0 }, { 10, 20, 0 }, 1.5f), { 10, 20, 0 });
    EXPECT_FLOAT_EQ(engine::Mathf::MoveTowards(5, 2, 1), 4);
    EXPECT_FLOAT_EQ(engine::Mathf::MoveTowards(5, 2, 10), 2);
    EXPECT_FLOAT_EQ(engine::Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(engine::Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(engine::Mathf::LerpUnclamped(0, 10, 1.5f), 15);
    EXPECT_FLOAT_EQ(engine::Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    // An empty range gives 0, where the plain formula would divide by zero.
    EXPECT_FLOAT_EQ(engine::Mathf::InverseLerp(10, 10, 12.5f), 0);
}

TEST(Interpolation, AnglesWrapTheShortWay)
{
    EXPECT_FLOAT_EQ(engine::Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(engine::Mathf::DeltaAngle(10, 350), -20);
    // 350 plus half of the 20 degrees between them. The result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(engine::Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(engine::Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(engine::Mathf::Repeat(370, 360), 10);
    // Unlike std::fmod, which would give -10, the result stays within the range.
    EXPECT_FLOAT_EQ(engine::Mathf::Repeat(-10, 360), 350);
    // Runs up to 2 and then back down, so 3 lands on 1.
    EXPECT_FLOAT_EQ(engine::Mathf::PingPong(3, 2), 1);
    EXPECT_EQ(engine::Mathf::RoundToInt(2.5f), 2) << "half to even";
    EXPECT_EQ(engine::Mathf::RoundToInt(3.5f), 4);
    EXPECT_FLOAT_EQ(engine::Mathf::Sign(0), 1);
}

TEST(Interpolation, SmoothDampArrivesWithoutOvershoot)
{
    float value = 0.0f;
    // SmoothDamp updates this through a reference and needs it again on the next call, so it has
    // to live outside the loop.
    float velocity = 0.0f;
    float highest = 0.0f;
    // 300 steps of 0.01 are 3 seconds, ten times the smoothing time of 0.3.
    for (int i = 0; i < 300; ++i) {
        value = engine::Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 0.01f);
        // Remembers the peak, so an overshoot that later settles back is still caught.
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_LE(highest, 10.0f);
}

TEST(Vectors, ProjectionsAndClamping)
{
    ExpectNear(Vec3::Project({ 3, 4, 0 }, { 1, 0, 0 }), { 3, 0, 0 });
    ExpectNear(Vec3::ProjectOnPlane({ 3, 4, 0 }, { 0, 1, 0 }), { 3, 0, 0 });
    // The vector has length 5, so a limit of 2.5 halves it.
    ExpectNear(Vec3::ClampMagnitude({ 3, 4, 0 }, 2.5f), { 1.5f, 2, 0 });
    ExpectNear(Vec3::Reflect({ 1, -1, 0 }, { 0, 1, 0 }), { 1, 1, 0 });
    // The order matters: swapping the two would give down.
    ExpectNear(Vec3::Cross(Vec3::Forward(), Vec3::Right()), Vec3::Up());
}

} // namespace
