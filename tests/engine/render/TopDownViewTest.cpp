/*
 * Checks how a top-down view derived from the world's main camera maps ground points to screen
 * pixels and back. Each test places a camera, or none, sets its lens fields and only then builds
 * the view. Screen y grows upwards, and the point the view is centred on lands in the middle of
 * the screen.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/view/TopDownView.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class TopDownViewTest : public testing_support::WorldTest {
protected:
    // TopDownView::Main is given only the world and the screen size, so the camera has to be
    // reachable through the world.
    engine::Camera& MainCamera(Vec3 at, Vec3 euler)
    {
        engine::Object& o = W().CreateObject("Main Camera");
        o.SetTag("MainCamera");
        o.SetPosition(at);
        o.SetEulerAngles(euler);
        return o.AddComponent<engine::Camera>();
    }
};

void ExpectNear(Vec2 actual, Vec2 expected)
{
    // The tolerance is in pixels.
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
}

TEST_F(TopDownViewTest, OrthographicCameraLookingDownSpansTwiceItsSize)
{
    engine::Camera& camera = MainCamera({ 2, 30, 1 }, { 90, 0, 0 });
    camera.orthographic = true;
    // Half the visible height: 20 units over 1920 pixels give 96 pixels per unit.
    camera.orthographicSize = 10;
    engine::TopDownView view = engine::TopDownView::Main(W(), { 1080, 1920 });
    EXPECT_NEAR(view.unitsPerScreenHeight, 20.0f, 1e-4f);
    EXPECT_NEAR(view.heightLean, 0.0f, 1e-4f);
    ExpectNear(view.WorldToScreen({ 2, 0, 1 }), { 540, 960 });
    // Height does not show from straight above.
    ExpectNear(view.WorldToScreen({ 3, 5, 2 }), { 540 + 96, 960 + 96 });
    // The way back: 96 pixels right is one unit, x = 2 + 1, and 192 down is two, z = 1 - 2.
    Vec3 back = view.ScreenToWorld({ 540 + 96, 960 - 192 });
    EXPECT_NEAR(back.x, 3.0f, 1e-3f);
    EXPECT_NEAR(back.z, -1.0f, 1e-3f);
}

TEST_F(TopDownViewTest, PerspectiveCameraFollowsItsHeadingAndZoom)
{
    // Looking down at 45 degrees towards +x: the view is centred where it meets the ground, +x is screen-up.
    engine::Camera& camera = MainCamera({ -10, 10, 0 }, { 45, 90, 0 });
    camera.fieldOfView = 60;
    engine::TopDownView view = engine::TopDownView::Main(W(), { 1080, 1920 });
    // From 10 units up at 45 degrees, the line of sight meets the ground 10 units ahead: x = -10 +
    // 10.
    EXPECT_NEAR(view.center.x, 0.0f, 1e-3f);
    EXPECT_NEAR(view.center.z, 0.0f, 1e-3f);
    EXPECT_NEAR(view.yawDegrees, 90.0f, 1e-3f);
    // The cosine of the 45 degree pitch; looking straight down it is 0.
    EXPECT_NEAR(view.heightLean, 0.70710678f, 1e-4f);
    // Distance to the ground point 10 sqrt 2, so 2 * 14.142 * tan 30 = 16.33 units high.
    EXPECT_NEAR(view.unitsPerScreenHeight, 16.3299f, 1e-3f);
    Vec2 ahead = view.WorldToScreen({ 1, 0, 0 });
    Vec2 left = view.WorldToScreen({ 0, 0, 1 });
    EXPECT_GT(ahead.y, 960.0f);
    EXPECT_NEAR(ahead.x, 540.0f, 1e-3f);
    EXPECT_LT(left.x, 540.0f) << "+z is to the left when facing +x";

    camera.fieldOfView = 30; // A zoom tween narrows the view.
    // Built afresh to pick up the new angle: 2 * 14.142 * tan 15 is about 7.6 units.
    EXPECT_LT(engine::TopDownView::Main(W(), { 1080, 1920 }).unitsPerScreenHeight, 16.0f);
}

TEST_F(TopDownViewTest, WithoutACameraTheOriginIsInTheMiddle)
{
    engine::TopDownView view = engine::TopDownView::Main(W(), { 540, 960 });
    ExpectNear(view.WorldToScreen({ 0, 0, 0 }), { 270, 480 });
    // 960 pixels at 48 per unit make the default view 20 units high.
    EXPECT_NEAR(view.PixelsPerUnit(), 48.0f, 1e-4f);
}

} // namespace
