#include <gtest/gtest.h>

#include "engine/input/FixedJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "tests/engine/ui/UiTestWorld.h"
#include "upgrades/CameraUIMove2.h"

// No shipped scene carries the joystick pan (see its header), so it is pinned on a tiny world: a fixed joystick over
// the screen and a camera turned a quarter to the right.
namespace {

class CameraUIMove2Test : public ui_test::UiTest { };

TEST_F(CameraUIMove2Test, PansAlongTheCamerasOwnAxesByTheStickTimesTheFrameTime)
{
    engine::Object& canvas = MakeCanvas();
    engine::Object& area = W().CreateObject("Joystick", &canvas);
    engine::UIRect::Of(area).Stretch();
    area.AddComponent<engine::Image>().color = { 0, 0, 0, 0 };
    engine::FixedJoystick& stick = area.AddComponent<engine::FixedJoystick>();
    engine::Object& ring = MakeImage("Background", area, { 0, -600 }, { 300, 300 });
    engine::Object& knob = MakeImage("Handle", ring, { 0, 0 }, { 100, 100 });
    stick.background = engine::Ref<engine::UIRect>(engine::UIRect::Of(ring));
    stick.handle = engine::Ref<engine::UIRect>(engine::UIRect::Of(knob));

    engine::Object& camera = W().CreateObject("MapCamera");
    camera.SetEulerAngles({ 0, 90, 0 });
    camera.AddComponent<game::CameraUIMove2>().joystick = engine::Ref<engine::Joystick>(stick);
    Step();
    Ui().Layout();
    const engine::Vec2 centre = engine::UIRect::Of(ring).ScreenCorners(Ui().View()).Center();

    RunFor(0.5);
    EXPECT_EQ(camera.Position(), (engine::Vec3 {})) << "still without a finger on the stick";
    // Full tilt to the right for one second: one unit along the camera's right, which a quarter turn points at -z.
    Script().Press(0, centre);
    Step();
    Script().MoveTo(0, centre + engine::Vec2 { 150, 0 });
    Step();
    ASSERT_NEAR(stick.Horizontal(), 1.0f, 1e-4f);
    const engine::Vec3 start = camera.Position();
    RunFor(1.0);
    Script().Release(0);
    Step();
    const engine::Vec3 moved = camera.Position() - start;
    EXPECT_NEAR(moved.x, 0.0f, 0.02f);
    EXPECT_NEAR(moved.z, -1.0f, 0.02f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
}

} // namespace
