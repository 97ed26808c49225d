/*
 * Checks how a camera maps world points to the screen and back, the rays it casts, and which
 * camera counts as the main one. One helper builds cameras with a fixed view and pixel size, so
 * expected pixels can be worked out by hand, and tests then change single fields. Screen points
 * are in pixels from the bottom left, with the depth along the view direction as z.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/view/Screen.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

// The default tolerance suits pixels and world units; checks on unit directions pass a much
// tighter one.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-2f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class CameraTest : public testing_support::WorldTest {
protected:
    // A square 1000 x 1000 screen and a 90-degree view: one unit of depth spans half the screen each way.
    engine::Camera& MakeCamera(Vec3 at = {}, Vec3 euler = {}, const char* tag = "MainCamera")
    {
        engine::Object& o = W().CreateObject("Camera");
        o.SetTag(tag);
        o.SetPosition(at);
        o.SetEulerAngles(euler);
        engine::Camera& camera = o.AddComponent<engine::Camera>();
        camera.fieldOfView = 90.0f;
        // Pixel sizes other than 0 take the place of the shared Screen size, so these tests don't
        // depend on it.
        camera.pixelWidth = 1000;
        camera.pixelHeight = 1000;
        return camera;
    }
};

struct ProjectionCase {
    const char* name;
    Vec3 world;
    Vec3 screen;
};

TEST_F(CameraTest, WorldToScreenOfKnownPoints)
{
    engine::Camera& camera = MakeCamera();
    // With this view a point lands at 500 + 500 * x / z, and likewise for y. For { -5, -10, 10 }
    // that gives 500 - 250 = 250 and 500 - 500 = 0.
    const ProjectionCase cases[] = {
        { "straight ahead", { 0, 0, 10 }, { 500, 500, 10 } },
        { "right edge", { 10, 0, 10 }, { 1000, 500, 10 } },
        { "three quarters up", { 0, 5, 10 }, { 500, 750, 10 } },
        { "bottom left quarter", { -5, -10, 10 }, { 250, 0, 10 } },
        { "nearer is wider", { 1, 0, 2 }, { 750, 500, 2 } },
    };
    for (const ProjectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, FollowsItsObjectsPoseAndAspect)
{
    const ProjectionCase turned[] = {
        // Turned to face +x: its right is world -z.
        { "ahead after a yaw of 90", { 10, 0, 0 }, { 500, 500, 10 } },
        { "its right after a yaw of 90", { 10, 0, -10 }, { 1000, 500, 10 } },
    };
    engine::Camera& yawed = MakeCamera({}, { 0, 90, 0 });
    for (const ProjectionCase& c : turned) {
        SCOPED_TRACE(c.name);
        ExpectNear(yawed.WorldToScreenPoint(c.world), c.screen);
    }
    // Looking straight down from 10 up: its up is world +z.
    engine::Camera& down = MakeCamera({ 0, 10, 0 }, { 90, 0, 0 });
    ExpectNear(down.WorldToScreenPoint({ 0, 0, 0 }), { 500, 500, 10 });
    // The point is 5 units towards the camera's up at depth 10, so it lands at 500 + 500 * 5 / 10
    // = 750.
    ExpectNear(down.WorldToScreenPoint({ 0, 0, 5 }), { 500, 750, 10 });
    // A wide screen keeps the vertical view and stretches the horizontal one.
    engine::Camera& wide = MakeCamera();
    // The aspect is now 2, so at depth 10 the half width is 20 units, and x = 10 lies three
    // quarters across: 1500 of 2000.
    wide.pixelWidth = 2000;
    ExpectNear(wide.WorldToScreenPoint({ 10, 0, 10 }), { 1500, 500, 10 });
    // An aspect set by hand wins over the pixel size.
    wide.aspect = 1.0f;
    // With aspect 1 the half width is 10 units again, which puts the same point on the right edge,
    // still measured in 2000 pixels.
    ExpectNear(wide.WorldToScreenPoint({ 10, 0, 10 }), { 2000, 500, 10 });
}

TEST_F(CameraTest, FollowsTheScreenSizeUnlessGivenOne)
{
    engine::Screen::SetSize(2000, 1000);
    engine::Camera& camera = MakeCamera();
    // A size of 0 makes the camera use the Screen size.
    camera.pixelWidth = 0;
    camera.pixelHeight = 0;
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    ExpectNear(camera.WorldToScreenPoint({ 10, 0, 10 }), { 1500, 500, 10 });
    // The existing camera must pick up the new size by itself. The reset also stops this size from
    // carrying over into later tests, since Screen is shared state.
    engine::Screen::Reset();
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, OrthographicIgnoresDepth)
{
    engine::Camera& camera = MakeCamera();
    camera.orthographic = true;
    // The size is half the view's height: 10 units over 1000 pixels, or 100 pixels a unit, so x =
    // 5 reaches the right edge at whatever depth.
    camera.orthographicSize = 5.0f;
    ExpectNear(camera.WorldToScreenPoint({ 5, 0, 3 }), { 1000, 500, 3 });
    ExpectNear(camera.WorldToScreenPoint({ 0, -2.5f, 100 }), { 500, 250, 100 });
    ExpectNear(camera.ScreenToWorldPoint({ 750, 500, 7 }), { 2.5f, 0, 7 });
    // Orthographic rays are parallel, so the pixel moves the origin and not the direction. The top
    // left corner gives (-5, 5).
    engine::Ray ray = camera.ScreenPointToRay(engine::Vec2 { 0, 1000 });
    ExpectNear(ray.direction, { 0, 0, 1 }, 1e-5f);
    EXPECT_NEAR(ray.origin.x, -5.0f, 1e-4f);
    EXPECT_NEAR(ray.origin.y, 5.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenToWorldAndRays)
{
    engine::Camera& camera = MakeCamera();
    ExpectNear(camera.ScreenToWorldPoint({ 750, 250, 10 }), { 5, -5, 10 });
    engine::Ray centre = camera.ScreenPointToRay(engine::Vec2 { 500, 500 });
    ExpectNear(centre.direction, { 0, 0, 1 }, 1e-5f);
    // Rays start on the near clip plane, not at the camera's position.
    ExpectNear(centre.origin, { 0, 0, camera.nearClipPlane }, 1e-5f);
    engine::Ray edge = camera.ScreenPointToRay(engine::Vec2 { 1000, 500 });
    // The edge of a 90-degree view is 45 degrees off the axis, hence equal x and z.
    ExpectNear(edge.direction, Vec3 { 1, 0, 1 }.Normalized(), 1e-5f);

    // Round trip through a camera placed and turned arbitrarily.
    engine::Camera& placed = MakeCamera({ 3, 4, 5 }, { 30, 45, 10 });
    Vec3 point { 7, -2, 12 };
    // The depth that the first call returns in z is what lets the second recover the point.
    ExpectNear(placed.ScreenToWorldPoint(placed.WorldToScreenPoint(point)), point);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain)
{
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    MakeCamera({}, {}, "Untagged");
    EXPECT_EQ(engine::Camera::Main(), nullptr) << "a camera without the tag is not the main one";
    engine::Camera& first = MakeCamera();
    engine::Camera& second = MakeCamera();
    EXPECT_EQ(engine::Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), &second);
    // Enabled again before both are destroyed, so the null result below comes from the destruction
    // and not from a disabled camera.
    first.SetEnabled(true);
    W().Destroy(second.GetObject());
    W().Destroy(first.GetObject());
    EXPECT_EQ(engine::Camera::Main(), nullptr) << "destroyed cameras are gone at once";
}

} // namespace
