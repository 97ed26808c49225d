#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/input/FixedJoystick.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "floor/player/CharacterSimpleMove.h"
#include "tests/engine/ui/UiTestWorld.h"

// No shipped scene carries the reduced mover (see its header), so it is pinned on a tiny world: a fixed joystick over
// the screen, a main camera looking down and ahead along +x, and a walker on the ground.
namespace {

class CharacterSimpleMoveTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::Object& canvas = MakeCanvas();
        engine::Object& area = W().CreateObject("Joystick", &canvas);
        engine::UIRect::Of(area).Stretch();
        area.AddComponent<engine::Image>().color = { 0, 0, 0, 0 };
        stick = &area.AddComponent<engine::FixedJoystick>();
        ring = &MakeImage("Background", area, { 0, -600 }, { 300, 300 });
        engine::Object& knob = MakeImage("Handle", *ring, { 0, 0 }, { 100, 100 });
        stick->background = engine::Ref<engine::UIRect>(engine::UIRect::Of(*ring));
        stick->handle = engine::Ref<engine::UIRect>(engine::UIRect::Of(knob));

        engine::Object& camera = W().CreateObject("Main Camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        camera.SetPosition({ -10, 10, 0 });
        camera.SetEulerAngles({ 60, 90, 0 });

        walker = &W().CreateObject("Walker");
        walker->AddComponent<engine::CharacterController>();
        mover = &walker->AddComponent<game::CharacterSimpleMove>();
        mover->joystick = engine::Ref<engine::Joystick>(*stick);
        Step();
    }

    // Holds the stick at full tilt up the screen for that long, then lets go; returns how far the walker went.
    engine::Vec3 PushUp(double seconds)
    {
        Ui().Layout();
        const engine::Vec2 centre = engine::UIRect::Of(*ring).ScreenCorners(Ui().View()).Center();
        const engine::Vec3 start = walker->Position();
        Script().Press(0, centre);
        Step();
        Script().MoveTo(0, centre + engine::Vec2 { 0, 150 });
        Step();
        EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-4f) << "full tilt up";
        RunFor(seconds);
        Script().Release(0);
        Step();
        return walker->Position() - start;
    }

    engine::FixedJoystick* stick = nullptr;
    engine::Object* ring = nullptr;
    engine::Object* walker = nullptr;
    game::CharacterSimpleMove* mover = nullptr;
};

TEST_F(CharacterSimpleMoveTest, RunsAtItsSpeedTheWayTheCameraLooksAndStandsWhenStopped)
{
    EXPECT_EQ(game::CharacterSimpleMove::Instance.Get(), mover);
    const engine::Vec3 ran = PushUp(1.0);
    EXPECT_NEAR(ran.x, 7.0f, 0.3f) << "7 units a second along the camera's flat forward";
    EXPECT_NEAR(ran.z, 0.0f, 0.05f);
    EXPECT_GE(walker->Position().y, 0.0f) << "never below the ground";
    EXPECT_GT(walker->Forward().x, 0.9f) << "turned the way it runs";

    mover->StopMovement(true);
    const engine::Vec3 held = PushUp(1.0);
    EXPECT_NEAR(held.x, 0.0f, 1e-4f) << "stopped, the stick moves nothing";
    EXPECT_TRUE(mover->Stop());
}

} // namespace
