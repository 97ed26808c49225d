/*
 * Checks what game code reads from the static Input functions after scripted or pushed events have
 * gone through the world's input system. A test queues events, steps the world once per frame and
 * then reads touches, keys, mouse buttons or axes; events queued between two steps show up in the
 * next one. Several tests join the frames into a trace, so a phase that lasts too long or comes
 * too late fails as well.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::InputEvent;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

const char* PhaseName(TouchPhase phase)
{
    switch (phase) {
    case TouchPhase::Began:
        return "Began";
    case TouchPhase::Moved:
        return "Moved";
    case TouchPhase::Stationary:
        return "Stationary";
    case TouchPhase::Ended:
        return "Ended";
    case TouchPhase::Canceled:
        return "Canceled";
    }
    // Reached only by a value that is none of the enumerators; the switch has no default.
    return "?";
}

class InputSystemTest : public testing_support::WorldTest {
protected:
    engine::InputSystem& In() { return engine::InputSystem::Of(W()); }

    // One entry per frame: "-" with no touch, else "<finger>:<phase>@x,y" for each touch.
    std::string Frame()
    {
        // The step comes first, so the entry describes the frame that takes in what the test has
        // just queued.
        W().Step();
        if (engine::Input::touchCount() == 0)
            return "-";
        std::string out;
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            engine::Touch t = engine::Input::GetTouch(i);
            if (!out.empty())
                out += " ";
            // Coordinates are cut to whole numbers to keep the traces short, so the tests that use
            // them stick to whole positions.
            out += std::to_string(t.fingerId) + ":" + PhaseName(t.phase) + "@"
                + std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
        }
        return out;
    }
};

TEST_F(InputSystemTest, TouchGoesThroughEveryPhaseOneFrameEach)
{
    In().Script().Press(0, { 100, 200 });
    std::vector<std::string> trace { Frame() };
    In().Script().MoveTo(0, { 130, 200 });
    trace.push_back(Frame());
    // No event was queued for this frame, so the finger that moved in the last one now reads
    // Stationary at the same place.
    trace.push_back(Frame());
    In().Script().Release(0);
    trace.push_back(Frame());
    trace.push_back(Frame());
    std::vector<std::string> expected { "0:Began@100,200", "0:Moved@130,200", "0:Stationary@130,200",
        "0:Ended@130,200", "-" };
    EXPECT_EQ(trace, expected);
}

TEST_F(InputSystemTest, PressAndLiftInOneFrameAreSpreadOverTwo)
{
    // Both events arrive before a single step. If the lift were applied at once, the touch would
    // be gone before any frame could read it; it is held back, so one frame shows Began and the
    // next Ended.
    In().Push({ InputEvent::Kind::PointerDown, 3, { 10, 20 }, Key::None });
    In().Push({ InputEvent::Kind::PointerUp, 3, { 10, 20 }, Key::None });
    std::vector<std::string> trace { Frame(), Frame(), Frame() };
    std::vector<std::string> expected { "3:Began@10,20", "3:Ended@10,20", "-" };
    EXPECT_EQ(trace, expected);
}

TEST_F(InputSystemTest, DeltaIsTheMovementOfThisFrameOnly)
{
    // The script presses in the first frame and then covers 40 pixels in two moves, so the second
    // and third frames each report 20. The finger is not lifted, and the fourth frame has to fall
    // back to a delta of 0.
    In().Script().Drag(0, { 0, 0 }, { 40, 0 }, 2, engine::ScriptedInput::LiftAtEnd::No);
    W().Step();
    W().Step();
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, (Vec2 { 20, 0 }));
    W().Step();
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, (Vec2 { 20, 0 }));
    W().Step();
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, (Vec2 { 0, 0 }));
    EXPECT_EQ(engine::Input::GetTouch(0).phase, TouchPhase::Stationary);
    // The press position stays at the start of the drag, however far the finger has moved since.
    EXPECT_EQ(engine::Input::GetTouch(0).pressPosition, (Vec2 { 0, 0 }));
}

TEST_F(InputSystemTest, TwoFingersAreReportedInPressOrderUnlessMultiTouchIsOff)
{
    // The higher finger id goes first, so a list sorted by id would fail here.
    In().Script().Press(5, { 1, 1 });
    In().Script().Press(2, { 2, 2 });
    EXPECT_EQ(Frame(), "5:Began@1,1 2:Began@2,2");
    // Finger 5 was pressed first and is the one that remains; finger 2 drops out of the list
    // although it was never lifted.
    engine::Input::SetMultiTouchEnabled(false);
    EXPECT_EQ(Frame(), "5:Stationary@1,1");
}

TEST_F(InputSystemTest, FocusLossCancelsFingersAndReleasesKeys)
{
    In().Script().Press(0, { 5, 5 });
    In().Script().KeyDown(Key::W);
    W().Step();
    // The cancel shows in the next frame: the finger reads Canceled and the key reads up for that
    // one frame, and the frame after it has no touch.
    In().CancelAll();
    EXPECT_EQ(Frame(), "0:Canceled@5,5");
    EXPECT_TRUE(engine::Input::GetKeyUp(Key::W));
    EXPECT_FALSE(engine::Input::GetKey(Key::W));
    EXPECT_EQ(Frame(), "-");
}

TEST_F(InputSystemTest, KeyDownAndUpLastOneFrame)
{
    In().Script().HoldKey(Key::Space, 2);
    std::vector<std::string> trace;
    for (int i = 0; i < 4; ++i) {
        // Each entry joins the flags that are true in that frame. On the first frame down and held
        // are both true; on the frame of the release held is already false.
        W().Step();
        trace.push_back(std::string(engine::Input::GetKeyDown(Key::Space) ? "down" : "")
            + (engine::Input::GetKey(Key::Space) ? "held" : "") + (engine::Input::GetKeyUp(Key::Space) ? "up" : ""));
    }
    std::vector<std::string> expected { "downheld", "held", "up", "" };
    EXPECT_EQ(trace, expected);
}

TEST_F(InputSystemTest, MouseButtonsAreTheirOwnPointers)
{
    In().Script().MoveMouse({ 300, 400 });
    W().Step();
    EXPECT_EQ(engine::Input::mousePosition(), (Vec2 { 300, 400 }));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    // The tap is made with the pointer of the right button, which is read back as button 1. Down
    // and up fall in two consecutive frames, and the mouse position follows the tap.
    In().Script().Tap({ 310, 410 }, engine::kMouseRight);
    W().Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(1));
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    EXPECT_EQ(engine::Input::touchCount(), 0) << "mouse buttons are not touches";
    W().Step();
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(1));
    EXPECT_EQ(engine::Input::mousePosition(), (Vec2 { 310, 410 }));
}

TEST_F(InputSystemTest, RawAxesFollowArrowsAndLetters)
{
    struct Case {
        const char* name;
        std::vector<Key> held;
        float horizontal;
        float vertical;
    };
    const Case cases[] = {
        { "nothing", {}, 0, 0 },
        { "right arrow", { Key::RightArrow }, 1, 0 },
        { "A", { Key::A }, -1, 0 },
        { "left and right cancel", { Key::LeftArrow, Key::D }, 0, 0 },
        { "W", { Key::W }, 0, 1 },
        { "down arrow and S count once", { Key::DownArrow, Key::S }, 0, -1 },
        { "diagonal", { Key::UpArrow, Key::A }, -1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Key k : c.held)
            In().Script().KeyDown(k);
        W().Step();
        EXPECT_EQ(engine::Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(engine::Input::GetAxisRaw("Vertical"), c.vertical);
        // The keys are released and a step is run so that the next case starts with nothing held;
        // all cases share one input system.
        for (Key k : c.held)
            In().Script().KeyUp(k);
        W().Step();
    }
    EXPECT_EQ(engine::Input::GetAxisRaw("Jump"), 0.0f) << "unknown axes read 0";
}

TEST_F(InputSystemTest, SmoothedAxisRisesAtThreePerSecondAndSnapsOnReversal)
{
    In().Script().KeyDown(Key::D);
    // At 3 per second, 0.1 s gives 0.3. The next 0.5 s would bring it to 1.8, so the axis must
    // stop at 1.
    W().RunFor(0.1);
    EXPECT_NEAR(engine::Input::GetAxis("Horizontal"), 0.3f, 1e-4f);
    W().RunFor(0.5);
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 1.0f);
    In().Script().KeyUp(Key::D);
    In().Script().KeyDown(Key::A);
    // One step of 0.01 s moves the axis by 0.03. Sliding back from 1 would give 0.97 here; the
    // reversal drops to 0 first and gives -0.03.
    W().Step();
    EXPECT_NEAR(engine::Input::GetAxis("Horizontal"), -0.03f, 1e-4f) << "a reversal starts again from 0";
    In().Script().KeyUp(Key::A);
    // With no key held the axis returns to 0 at the same rate and must stop there, not swing past
    // it.
    W().Step();
    EXPECT_FLOAT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f) << "back to rest at 3 a second";
}

// In() is not called here, unlike in the other tests, so the static functions have to answer with
// their resting values.
TEST_F(InputSystemTest, WithoutAnInputSystemNothingIsPressed)
{
    W().Step();
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_FALSE(engine::Input::GetKey(Key::A));
    EXPECT_EQ(engine::Input::GetAxis("Horizontal"), 0.0f);
}

} // namespace
