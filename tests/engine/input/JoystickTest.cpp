/*
 * Checks the fixed, floating and dynamic joysticks by sending scripted fingers through the UI and
 * reading the axes, the pointer-up flag and the place of ring and knob. JoystickWorld builds one
 * joystick over the screen; a table of drags then runs on all three variants, and single tests
 * cover buttons, blocked drags, a second finger, the settings and the shared instance. Positions
 * are in pixels and offsets count in ring radii of 150 pixels, so a finger 75 pixels to the right
 * of the ring's centre means 0.5. Input queued in a script takes effect only when the world is
 * stepped.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/DynamicJoystick.h"
#include "engine/input/FixedJoystick.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vec2;

enum class Variant { Fixed, Floating, Dynamic };

// A joystick over the whole screen; its ring (300 wide, so a radius of 150 pixels) rests at (540, 360).
class JoystickWorld : public ui_test::UiTest {
protected:
    // Adds the joystick of the given variant first, then makes ring and knob and hands them over
    // before the step, so that its first frame finds both. The knob is a child of the ring and
    // moves with it.
    engine::Joystick& Build(Variant variant)
    {
        engine::Object& canvas = MakeCanvas();
        area = &W().CreateObject("Joystick", &canvas);
        engine::UIRect::Of(*area).Stretch();
        area->AddComponent<engine::Image>().color = { 0, 0, 0, 0 };
        engine::Joystick* joystick = nullptr;
        switch (variant) {
        case Variant::Fixed:
            joystick = &area->AddComponent<engine::FixedJoystick>();
            break;
        case Variant::Floating:
            joystick = &area->AddComponent<engine::FloatingJoystick>();
            break;
        case Variant::Dynamic:
            joystick = &area->AddComponent<engine::DynamicJoystick>();
            break;
        }
        // The offset counts from the middle of the screen: 600 below y = 960 puts the centre of
        // the ring at y = 360.
        ring = &MakeImage("Background", *area, { 0, -600 }, { 300, 300 });
        knob = &MakeImage("Handle", *ring, { 0, 0 }, { 100, 100 });
        joystick->background = engine::Ref<engine::UIRect>(engine::UIRect::Of(*ring));
        joystick->handle = engine::Ref<engine::UIRect>(engine::UIRect::Of(*knob));
        Step();
        return *joystick;
    }

    // Runs the layout before reading, since the joystick may have moved the ring after the last
    // one and the corners would still be the old ones.
    Vec2 RingCentre()
    {
        Ui().Layout();
        return engine::UIRect::Of(*ring).ScreenCorners(Ui().View()).Center();
    }

    // Set by Build and null before it. The world owns the objects, so these pointers are no longer
    // valid once the object is destroyed.
    engine::Object* area = nullptr;
    engine::Object* ring = nullptr;
    engine::Object* knob = nullptr;
};

// One finger's path: a press, then one frame for each move. With no moves the press alone has to
// give the axes. The expected values hold while the finger is still down.
struct DragCase {
    const char* name;
    Variant variant;
    Vec2 press;
    std::vector<Vec2> moves;
    float horizontal;
    float vertical;
    Vec2 ringCentre; // While the finger is still down.
};

class JoystickDrag : public JoystickWorld, public testing::WithParamInterface<DragCase> { };

// Reads the axes and the ring with the finger down, then lifts it and checks that axes, flag and
// knob are back at rest.
TEST_P(JoystickDrag, GivesTheAxesOfTheFingerOffsetInRingRadii)
{
    const DragCase& c = GetParam();
    engine::Joystick& joystick = Build(c.variant);
    Script().Press(0, c.press);
    Step();
    // Each move gets its own step, because the dynamic ring is pulled along by one move and the
    // next is measured from where it ended up.
    for (Vec2 m : c.moves) {
        Script().MoveTo(0, m);
        Step();
    }
    EXPECT_NEAR(joystick.Horizontal(), c.horizontal, 1e-4f);
    EXPECT_NEAR(joystick.Vertical(), c.vertical, 1e-4f);
    // Read before the lift, as the floating and dynamic rings are hidden after it.
    Vec2 centre = RingCentre();
    EXPECT_NEAR(centre.x, c.ringCentre.x, 1e-3f);
    EXPECT_NEAR(centre.y, c.ringCentre.y, 1e-3f);
    EXPECT_FALSE(joystick.IsPointerUp());

    Script().Release(0);
    Step();
    EXPECT_EQ(joystick.Horizontal(), 0.0f);
    EXPECT_EQ(joystick.Vertical(), 0.0f);
    EXPECT_TRUE(joystick.IsPointerUp());
    EXPECT_EQ(engine::UIRect::Of(*knob).AnchoredPosition(), (Vec2 { 0, 0 }));
    EXPECT_EQ(ring->ActiveSelf(), c.variant == Variant::Fixed) << "floating and dynamic rings hide on lift";
}

// A finger at (840, 660) is (2, 2) radii from the fixed ring; the length is cut to 1, which leaves
// 0.7071 on each axis. The dynamic ring starts under the press at x = 300. A finger at x = 750 is
// 450 pixels away, so the ring is pulled 300 pixels to x = 600 and the finger ends one radius from
// it. From there (600, 925) lies 75 pixels below the centre and gives -0.5. The floating ring
// stays at 300 for the same move.
INSTANTIATE_TEST_SUITE_P(Variants, JoystickDrag,
    testing::Values(
        DragCase { "FixedHalfRight", Variant::Fixed, { 540, 360 }, { { 615, 360 } }, 0.5f, 0.0f, { 540, 360 } },
        DragCase { "FixedBeyondTheRingIsNormalised", Variant::Fixed, { 540, 360 }, { { 840, 660 } }, 0.70710678f,
            0.70710678f, { 540, 360 } },
        DragCase { "FixedPressAwayFromTheRingCountsFromTheRing", Variant::Fixed, { 540, 210 }, {}, 0.0f, -1.0f,
            { 540, 360 } },
        DragCase { "FloatingRingComesToTheFinger", Variant::Floating, { 300, 1000 }, { { 300, 1075 } }, 0.0f, 0.5f,
            { 300, 1000 } },
        DragCase { "FloatingRingStaysWhenTheFingerGoesFar", Variant::Floating, { 300, 1000 }, { { 750, 1000 } }, 1.0f,
            0.0f, { 300, 1000 } },
        DragCase { "DynamicRingIsPulledPastTheThreshold", Variant::Dynamic, { 300, 1000 }, { { 750, 1000 } }, 1.0f,
            0.0f, { 600, 1000 } },
        DragCase { "DynamicAxesCountFromThePulledRing", Variant::Dynamic, { 300, 1000 },
            { { 750, 1000 }, { 600, 925 } }, 0.0f, -0.5f, { 600, 1000 } }),
    [](const testing::TestParamInfo<DragCase>& param) { return std::string(param.param.name); });

TEST_F(JoystickWorld, DragThatStartsOnAButtonLeavesTheJoystickAlone)
{
    engine::Joystick& joystick = Build(Variant::Floating);
    // The button is a child of the canvas, next to the joystick's area and not inside it, so a
    // press on it does not pass up to the joystick as its parent.
    engine::Object& buttonObject = MakeImage("Button", *area->Parent(), { 0, 0 }, { 200, 100 });
    engine::Button& button = buttonObject.AddComponent<engine::Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    int downs = 0;
    joystick.OnMouseDownEvent.SubscribeForever([&] { ++downs; });
    Step();

    // The drag starts in the middle of the button and ends far outside its 200 by 100, over the
    // joystick's area, with the finger still down. What counts is where the press began.
    Script().Drag(0, OnScreen({ 0, 0 }), OnScreen({ 400, -400 }), 5, engine::ScriptedInput::LiftAtEnd::No);
    RunScript();
    EXPECT_EQ(joystick.Horizontal(), 0.0f);
    EXPECT_EQ(joystick.Vertical(), 0.0f);
    EXPECT_TRUE(joystick.IsPointerUp());
    EXPECT_EQ(downs, 0);
    EXPECT_FALSE(ring->ActiveSelf());
    EXPECT_EQ(Ui().PressedBy(0), &buttonObject) << "the button keeps the press";
    Script().Release(0);
    RunScript();
    EXPECT_EQ(clicks, 0) << "lifted away from the button";
}

TEST_F(JoystickWorld, PressRaisesTheDownEventAndClearsPointerUp)
{
    engine::Joystick& joystick = Build(Variant::Dynamic);
    std::vector<std::string> trace;
    // The handler looks at the flag while the event is being raised. "down(up)" would mean that
    // listeners are told before the flag is cleared.
    joystick.OnMouseDownEvent.SubscribeForever([&] { trace.push_back(joystick.IsPointerUp() ? "down(up)" : "down"); });
    Script().Press(0, { 200, 200 });
    Step();
    EXPECT_EQ(trace, (std::vector<std::string> { "down" }));
    EXPECT_FALSE(joystick.IsPointerUp());
}

TEST_F(JoystickWorld, IgnoredDragsKeepTheLastInputUntilTheFingerLifts)
{
    engine::Joystick& joystick = Build(Variant::Fixed);
    bool isBlocked = false;
    // The joystick keeps this function and the lambda refers to the local flag, so setting
    // isBlocked later is enough to block drags.
    joystick.ignoreDragsWhile = [&] { return isBlocked; };
    Script().Press(0, { 540, 360 });
    Step();
    Script().MoveTo(0, { 690, 360 });
    Step();
    isBlocked = true;
    // Unblocked, this move would turn the axes from (1, 0) to (0, 1). They keep the earlier value
    // instead of dropping to 0.
    Script().MoveTo(0, { 540, 510 });
    Step();
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 1.0f);
    EXPECT_FLOAT_EQ(joystick.Vertical(), 0.0f);
    Script().Release(0);
    Step();
    EXPECT_EQ(joystick.Horizontal(), 0.0f) << "lifting still resets";
    EXPECT_TRUE(joystick.IsPointerUp());

    // A press while blocked tells the listeners and clears the flag, but gives no input.
    int downs = 0;
    joystick.OnMouseDownEvent.SubscribeForever([&] { ++downs; });
    // The flag is still set. The same place gave 1 on the horizontal axis before and gives 0 now,
    // since the lift has reset the axes.
    Script().Press(0, { 690, 360 });
    Step();
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(joystick.IsPointerUp());
    EXPECT_EQ(joystick.Horizontal(), 0.0f);
}

TEST_F(JoystickWorld, SecondFingerDoesNotStealTheJoystick)
{
    engine::Joystick& joystick = Build(Variant::Fixed);
    // Finger 0 stays 75 pixels to the right of the centre throughout. The press, move and lift of
    // finger 1 would change the axes or raise the flag if the joystick listened to it.
    Script().Press(0, { 615, 360 });
    Step();
    Script().Press(1, { 540, 510 });
    Step();
    Script().MoveTo(1, { 540, 210 });
    Script().Release(1);
    Step(2);
    EXPECT_FLOAT_EQ(joystick.Horizontal(), 0.5f);
    EXPECT_FALSE(joystick.IsPointerUp());
}

TEST_F(JoystickWorld, DeadZoneAxisOptionsSnappingAndHandleRange)
{
    // The knob sits at the offset, cut to a length of 1, times 150 pixels and the handle range: an
    // offset of 2 with a range of 0.5 gives 75. The dead zone and the axis options act on the knob
    // too, but snapping changes only the axes: (0.5, 0.1) reads as (1, 0) while the knob stays at
    // (75, 15).
    struct Case {
        const char* name;
        float deadZone;
        engine::AxisOptions axes;
        bool snap;
        float handleRange;
        Vec2 offset; // Ring radii from the centre.
        float horizontal;
        float vertical;
        Vec2 knob;
    };
    const Case cases[] = {
        { "inside the dead zone", 0.2f, engine::AxisOptions::Both, false, 1, { 0.1f, 0 }, 0, 0, { 0, 0 } },
        { "outside the dead zone", 0.2f, engine::AxisOptions::Both, false, 1, { 0.5f, 0 }, 0.5f, 0, { 75, 0 } },
        { "horizontal only", 0, engine::AxisOptions::Horizontal, false, 1, { 0.5f, 0.5f }, 0.5f, 0, { 75, 0 } },
        { "vertical only", 0, engine::AxisOptions::Vertical, false, 1, { 0.5f, 0.5f }, 0, 0.5f, { 0, 75 } },
        { "snapped near the x axis", 0, engine::AxisOptions::Both, true, 1, { 0.5f, 0.1f }, 1, 0, { 75, 15 } },
        { "snapped diagonal", 0, engine::AxisOptions::Both, true, 1, { -0.4f, 0.4f }, -1, 1, { -60, 60 } },
        { "half handle range", 0, engine::AxisOptions::Both, false, 0.5f, { 2, 0 }, 1, 0, { 75, 0 } },
    };
    engine::Joystick& joystick = Build(Variant::Fixed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One joystick serves all cases, so each case sets all the options and does so while no
        // finger is down.
        joystick.deadZone = c.deadZone;
        joystick.axisOptions = c.axes;
        joystick.snapX = joystick.snapY = c.snap;
        joystick.handleRange = c.handleRange;
        // Turns radii into pixels around the resting ring: an offset of 0.5 presses at x = 615.
        // The press alone sets the axes, so no move is needed.
        Script().Press(0, { 540 + c.offset.x * 150, 360 + c.offset.y * 150 });
        Step();
        EXPECT_NEAR(joystick.Horizontal(), c.horizontal, 1e-4f);
        EXPECT_NEAR(joystick.Vertical(), c.vertical, 1e-4f);
        Vec2 k = engine::UIRect::Of(*knob).AnchoredPosition();
        EXPECT_NEAR(k.x, c.knob.x, 1e-3f);
        EXPECT_NEAR(k.y, c.knob.y, 1e-3f);
        // Lifting puts axes and knob back to 0, so that nothing carries over into the next case.
        Script().Release(0);
        Step();
    }
}

TEST_F(JoystickWorld, FirstJoystickToWakeHoldsTheInstance)
{
    engine::Joystick& first = Build(Variant::Dynamic);
    EXPECT_EQ(engine::Joystick::Instance.Get(), &first);
    engine::Object& other = W().CreateObject("Other", area->Parent());
    engine::Joystick& second = other.AddComponent<engine::FloatingJoystick>();
    // A later joystick does not replace the one that already holds the instance.
    EXPECT_EQ(engine::Joystick::Instance.Get(), &first);
    W().Destroy(*area);
    Step();
    EXPECT_EQ(engine::Joystick::Instance.Get(), nullptr) << "a destroyed instance reads empty";
    // The parent is taken from the second object, because area was destroyed above and must not be
    // read any more.
    engine::Object& third = W().CreateObject("Third", other.Parent());
    engine::Joystick& late = third.AddComponent<engine::FixedJoystick>();
    // The empty instance goes to the next joystick that wakes, not to the second one, which was
    // awake all along. No step is needed: adding the component is enough.
    EXPECT_EQ(engine::Joystick::Instance.Get(), &late);
    (void)second;
}

} // namespace
