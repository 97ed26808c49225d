#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/FloatingJoystick.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestWorld.h"

// Who takes a press: an open HUD popup, then a HUD button, then a button on a world-space panel seen through the
// camera, and only then the joystick's full-screen area, however the canvases are sorted.
namespace {

using engine::Vec2;

class PressOrder : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        PlaceCamera({ 0, 0, 0 }, 20); // 96 pixels a unit; the origin at the screen's centre.

        // The joystick's canvas sorts below the HUD, as in the restaurants; its area covers the whole screen.
        engine::Object& pad = MakeCanvas("JoystickCanvas", -1);
        engine::Object& area = W().CreateObject("Area", &pad);
        engine::UIRect& areaRect = engine::UIRect::Of(area);
        areaRect.anchorMin = { 0, 0 };
        areaRect.anchorMax = { 1, 1 };
        areaRect.sizeDelta = { 0, 0 };
        area.AddComponent<engine::Image>();
        engine::Object& ring = MakeImage("Ring", area, { 0, 0 }, { 300, 300 });
        ring.GetComponent<engine::Image>()->raycastTarget = false;
        joystick = &area.AddComponent<engine::FloatingJoystick>();
        joystick->background = engine::Ref<engine::UIRect>(&engine::UIRect::Of(ring));

        // A world panel standing at (0, 0, -6): 600 x 300 canvas units at 0.01 units each, a 6 x 3 unit frame on the
        // screen from (252, 240) to (828, 528), with a 2 x 1 unit button in its middle.
        engine::Object& panel = MakeCanvas("TablePanel");
        panel.GetComponent<engine::Canvas>()->renderMode = engine::CanvasMode::WorldSpace;
        panel.SetPosition({ 0, 0, -6 });
        panel.SetLocalScale({ 0.01f, 0.01f, 0.01f });
        engine::Object& frame = MakeImage("Frame", panel, { 0, 0 }, { 600, 300 });
        AddButton(MakeImage("Upgrade", frame, { 0, 0 }, { 200, 100 }), "world button");

        // A HUD button at the top, and one over a corner of the world panel.
        engine::Object& hud = MakeCanvas("HUD", 0);
        AddButton(MakeImage("Shop", hud, { 0, 800 }, { 200, 100 }), "hud button");
        AddButton(MakeImage("Corner", hud, { 250, -576 }, { 100, 100 }), "hud corner");
        // A popup: a full-screen backdrop with one button.
        popup = &MakeImage("Popup", hud, { 0, 0 }, { 1080, 1920 });
        AddButton(MakeImage("NoThanks", *popup, { 0, -300 }, { 300, 100 }), "popup button");
        popup->SetActive(false);
        Step();
    }

    void AddButton(engine::Object& o, std::string name)
    {
        o.AddComponent<engine::Button>().AddListener([this, name] { trace.push_back(name); });
    }

    // Presses and holds at a screen point: whether the joystick felt the finger, then lifts it.
    bool PressReachesJoystick(Vec2 at)
    {
        Script().Press(0, at);
        Step(2);
        const bool felt = !joystick->IsPointerUp();
        Script().Release(0);
        Step(2);
        return felt;
    }

    engine::FloatingJoystick* joystick = nullptr;
    engine::Object* popup = nullptr;
    std::vector<std::string> trace;
};

TEST_F(PressOrder, EachPressGoesToTheFirstTakerInOrder)
{
    struct Case {
        const char* name;
        bool popupOpen;
        Vec2 at;
        const char* clicked; // Null when no button may hear it.
        bool joystickFeels;
    };
    const Case cases[] = {
        { "the world panel's button", false, { 540, 384 }, "world button", false },
        { "the world panel's frame beside its button", false, { 300, 384 }, nullptr, true },
        { "the open floor", false, { 540, 900 }, nullptr, true },
        { "a HUD button", false, { 540, 1760 }, "hud button", false },
        { "a HUD button over the world panel's frame", false, { 790, 384 }, "hud corner", false },
        { "the popup's button", true, { 540, 660 }, "popup button", false },
        { "the world button under the open popup", true, { 540, 384 }, nullptr, false },
        { "the floor under the open popup", true, { 540, 900 }, nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popup->SetActive(c.popupOpen);
        Step();
        trace.clear();
        EXPECT_EQ(PressReachesJoystick(c.at), c.joystickFeels);
        const std::vector<std::string> expected = c.clicked != nullptr ? std::vector<std::string> { c.clicked }
                                                                       : std::vector<std::string> {};
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(PressOrder, AFingerThatWentDownOnTheJoystickKeepsSteeringOverAWorldButton)
{
    Script().Press(0, { 300, 900 });
    Step(2);
    ASSERT_FALSE(joystick->IsPointerUp());
    // Dragged onto the world panel's button: still the joystick's finger, and no click when it lifts there.
    Script().MoveTo(0, { 540, 384 });
    Step(2);
    EXPECT_LT(joystick->Vertical(), -0.9f) << "pushed down toward the panel";
    Script().Release(0);
    Step(2);
    EXPECT_TRUE(joystick->IsPointerUp());
    EXPECT_TRUE(trace.empty());
}

} // namespace

// A click goes to every handler on the element, in the order of its components, however many there are; one that a
// handler before it destroyed is not called.
class CountedClick final : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventData&) override
    {
        order->push_back(number);
        if (victim != nullptr)
            GetWorld().Destroy(*victim);
    }
    std::vector<int>* order = nullptr;
    int number = 0;
    engine::Component* victim = nullptr;
};

TEST_F(PressOrder, EveryClickHandlerOfAnElementHearsTheClickInOrder)
{
    for (int handlers : { 1, 8, 9, 20 }) {
        SCOPED_TRACE(handlers);
        engine::Object& hud = MakeCanvas("Many" + std::to_string(handlers), 5);
        engine::Object& element = MakeImage("Element", hud, { 0, 800 }, { 200, 100 });
        std::vector<int> order;
        std::vector<CountedClick*> made;
        for (int i = 0; i < handlers; ++i) {
            CountedClick& c = element.AddComponent<CountedClick>();
            c.order = &order;
            c.number = i;
            made.push_back(&c);
        }
        // The first handler destroys the last: it stays unheard.
        if (handlers > 1)
            made.front()->victim = made.back();
        Step();
        PressReachesJoystick({ 540, 1760 });
        std::vector<int> expected;
        for (int i = 0; i < (handlers > 1 ? handlers - 1 : handlers); ++i)
            expected.push_back(i);
        EXPECT_EQ(order, expected);
        W().Destroy(hud);
        Step();
    }
}
