/*
 * Checks which pointer input counts as a click on a button, and what the button draws while
 * disabled or held. The fixture lays out one 200 x 100 button with two listeners that write to a
 * shared trace, so the trace shows who was called and in what order. Tests queue input through
 * Script() and play it with RunScript(), or frame by frame with Step() where the state in between
 * matters.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vec2;

class ButtonTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::Object& canvas = MakeCanvas();
        engine::Object& o = MakeImage("Play", canvas, { 0, 0 }, { 200, 100 });
        button = &o.AddComponent<engine::Button>();
        button->AddListener([this] { trace.push_back("first"); });
        second = button->AddListener([this] { trace.push_back("second"); });
        // Runs a frame so that the button is laid out before a test aims at it.
        Step();
    }

    engine::Button* button = nullptr;
    // Handle from AddListener, the only way the tests name a listener to remove.
    engine::SubscriptionId second;
    std::vector<std::string> trace;
};

TEST_F(ButtonTest, TapCallsEachListenerOnceInOrder)
{
    // The button reaches 100 units sideways and 50 up or down from its centre, so (90, 40) is just
    // inside a corner.
    Script().Tap(OnScreen({ 90, 40 }));
    RunScript();
    EXPECT_EQ(trace, (std::vector<std::string> { "first", "second" }));
}

TEST_F(ButtonTest, RemovedListenerIsNotCalled)
{
    button->RemoveListener(second);
    Script().Tap(OnScreen({ 0, 0 }), engine::kMouseLeft);
    RunScript();
    EXPECT_EQ(trace, (std::vector<std::string> { "first" }));
    EXPECT_EQ(button->ListenerCount(), 1u);
}

TEST_F(ButtonTest, PressesThatAreNotClicksCallNothing)
{
    struct Case {
        const char* name;
        Vec2 from;
        Vec2 to;
        engine::PointerId pointer;
    };
    // A click needs both the press and the lift on the button, from a pointer that may click. 110
    // is 10 units past the right edge.
    const Case cases[] = {
        { "tap beside the button", { 110, 0 }, { 110, 0 }, 0 },
        { "pressed, then lifted elsewhere", { 0, 0 }, { 0, 300 }, 0 },
        { "pressed elsewhere, lifted on it", { 0, 300 }, { 0, 0 }, 0 },
        { "right mouse button", { 0, 0 }, { 0, 0 }, engine::kMouseRight },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps calls recorded in one case from failing the next.
        trace.clear();
        Script().Drag(c.pointer, OnScreen(c.from), OnScreen(c.to), 3);
        RunScript();
        EXPECT_TRUE(trace.empty());
    }
}

TEST_F(ButtonTest, DragThatStaysOnTheButtonStillClicks)
{
    Script().Drag(0, OnScreen({ -80, 0 }), OnScreen({ 80, 30 }), 5);
    RunScript();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(ButtonTest, NotInteractableIgnoresTapsAndShowsItsDisabledTint)
{
    button->SetInteractable(false);
    Script().Tap(OnScreen({ 0, 0 }));
    RunScript();
    EXPECT_TRUE(trace.empty());
    engine::Color drawn = button->GetObject().GetComponent<engine::Image>()->DrawnColor();
    EXPECT_FLOAT_EQ(drawn.a, 0.5f);
}

TEST_F(ButtonTest, ElementOnTopTakesTheTap)
{
    // The cover spans x from 0 to 100, the right half of the button. A tap at 60 therefore meets
    // both, and one at -60 only the button.
    engine::Object& cover = MakeImage("Cover", *button->GetObject().Parent(), { 50, 0 }, { 100, 100 });
    (void)cover;
    Step();
    Script().Tap(OnScreen({ 60, 0 }));
    RunScript();
    EXPECT_TRUE(trace.empty()) << "the later sibling is drawn on top and catches the finger";
    Script().Tap(OnScreen({ -60, 0 }));
    RunScript();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(ButtonTest, SpriteSwapShowsThePressedSpriteWhileHeld)
{
    engine::Image* image = button->GetObject().GetComponent<engine::Image>();
    image->sprite = "button";
    button->transition = engine::Transition::SpriteSwap;
    button->pressedSprite = "button-down";
    // Press and release are queued apart, with a frame after each, so the held state can be read
    // in between.
    Script().Press(0, OnScreen({ 0, 0 }));
    Step();
    EXPECT_EQ(image->DrawnSprite(), "button-down");
    EXPECT_TRUE(button->IsPressed());
    Script().Release(0);
    Step();
    EXPECT_EQ(image->DrawnSprite(), "button");
    EXPECT_EQ(image->Sprite(), "button") << "the swap never overwrites the image's own sprite";
}

TEST_F(ButtonTest, ListenerThatDestroysTheButtonEndsTheClickSafely)
{
    // This listener runs third, in the middle of the click, and the one added after it must still
    // be called. The button pointer is not used once the script has run, because its object is
    // destroyed by then.
    button->AddListener([this] { W().Destroy(button->GetObject()); });
    button->AddListener([this] { trace.push_back("after destroy"); });
    Script().Tap(OnScreen({ 0, 0 }));
    RunScript();
    EXPECT_EQ(trace, (std::vector<std::string> { "first", "second", "after destroy" }));
}

} // namespace
