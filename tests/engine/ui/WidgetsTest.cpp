/*
 * Drives a toggle, a slider and a dropdown with scripted taps and drags, then checks their values,
 * what they show and which changes they announce. Each test builds its widget on the fixture's
 * canvas and takes a Step before the first touch. Change events are collected in a local list, so
 * a missing, repeated or unwanted notification shows up as a different list. Touch points are
 * written in canvas units from the centre and turned into screen pixels by OnScreen.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vec2;

class WidgetsTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = &MakeCanvas();
    }
    // Returns only after the script has run out and one more frame has passed, so the caller can
    // check the widget's reaction right away.
    void Tap(Vec2 canvasPoint)
    {
        Script().Tap(OnScreen(canvasPoint));
        RunScript();
    }
    engine::Object* canvas = nullptr;
};

TEST_F(WidgetsTest, ToggleFlipsOnEachClickAndShowsItsCheckWhileOn)
{
    engine::Object& o = MakeImage("Music", *canvas, { 0, 0 }, { 120, 60 });
    engine::Object& check = MakeImage("Check", o, { 0, 0 }, { 40, 40 });
    engine::Toggle& toggle = o.AddComponent<engine::Toggle>();
    toggle.graphic = engine::Ref<engine::Graphic>(check.GetComponent<engine::Image>());
    std::vector<bool> changes;
    toggle.onValueChanged.SubscribeForever([&](bool on) { changes.push_back(on); });
    Step();
    EXPECT_FALSE(check.GetComponent<engine::Image>()->IsEnabled());
    Tap({ 0, 0 });
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.GetComponent<engine::Image>()->IsEnabled());
    // Inside the 120 x 60 toggle but outside the 40 x 40 check: the whole element takes the click.
    Tap({ 50, 20 });
    toggle.SetIsOnWithoutNotify(true);
    // The silent set back to on adds no third entry.
    EXPECT_EQ(changes, (std::vector<bool> { true, false }));
}

TEST_F(WidgetsTest, SliderFollowsTheFingerAndStretchesItsFill)
{
    engine::Object& o = MakeImage("Volume", *canvas, { 0, 0 }, { 400, 40 });
    engine::Object& fill = MakeImage("Fill", o, { 0, 0 }, { 0, 0 });
    engine::Slider& slider = o.AddComponent<engine::Slider>();
    slider.fillRect = engine::Ref<engine::UIRect>(engine::UIRect::Of(fill));
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> changes;
    slider.onValueChanged.SubscribeForever([&](float v) { changes.push_back(v); });
    Step();

    // The slider runs from -200 to 200. The finger at -100 gives 2.5, rounded to 3; halfway, at 1,
    // it gives 5.025, so 5; at 102 it gives 7.55, so 8.
    Script().Drag(0, OnScreen({ -100, 0 }), OnScreen({ 102, 0 }), 2); // 25 % then 75 % (rounded to 8)
    RunScript();
    EXPECT_EQ(slider.Value(), 8.0f);
    EXPECT_EQ(changes, (std::vector<float> { 3, 5, 8 }));
    engine::Rect2 r = engine::UIRect::Of(fill).ScreenCorners(Ui().View()).Bounds();
    // 8 of 10 fills 320 of the 400 units, starting at the slider's left edge, 540 - 200 = 340.
    EXPECT_NEAR(r.size.x, 320.0f, 1e-3f);
    EXPECT_NEAR(r.min.x, 340.0f, 1e-3f);

    slider.SetValue(42);
    EXPECT_EQ(slider.Value(), 10.0f) << "clamped to the range";
}

TEST_F(WidgetsTest, DropdownOpensChoosesAndCloses)
{
    engine::Object& o = MakeImage("Language", *canvas, { 0, 500 }, { 300, 80 });
    engine::Object& caption = W().CreateObject("Label", &o);
    engine::UIRect::Of(caption).Stretch();
    engine::Text& text = caption.AddComponent<engine::Text>();
    // The label covers the whole dropdown, so it must not be a raycast target if the dropdown's
    // own image is to be hit.
    text.raycastTarget = false;
    engine::Dropdown& dropdown = o.AddComponent<engine::Dropdown>();
    dropdown.captionText = engine::Ref<engine::Text>(&text);
    dropdown.AddOptions({ "English", "Deutsch", "Türkçe" });
    std::vector<int> changes;
    dropdown.onValueChanged.SubscribeForever([&](int v) { changes.push_back(v); });
    Step();
    EXPECT_EQ(text.GetText(), "English");

    Tap({ 0, 500 });
    // An assertion that stops the test, since the taps below mean nothing while the list is
    // closed.
    ASSERT_TRUE(dropdown.IsExpanded());
    std::vector<engine::Object*> items = dropdown.ItemObjects();
    ASSERT_EQ(items.size(), 3u);
    // Options hang below the dropdown, 80 high each: the third is centred 80 * 2.5 below its bottom edge.
    Tap({ 0, 460 - 200 });
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(text.GetText(), "Türkçe");

    Tap({ 0, 500 });
    Tap({ 400, -700 }); // Outside the list: closes, no change.
    EXPECT_FALSE(dropdown.IsExpanded());
    // Only the choice of the third option was announced; opening the list and closing it from
    // outside added nothing.
    EXPECT_EQ(changes, (std::vector<int> { 2 }));

    dropdown.SetValueWithoutNotify(7);
    EXPECT_EQ(dropdown.Value(), 2) << "clamped to the last option";
    // Without options the value falls back to 0 and the caption is emptied, so no old choice stays
    // on show.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(text.GetText(), "");
}

TEST_F(WidgetsTest, DropdownFrameGoesAroundTheOptionsWhichKeepTheDropdownsWidth)
{
    engine::Object& o = MakeImage("Language", *canvas, { 0, 500 }, { 300, 80 });
    engine::Dropdown& dropdown = o.AddComponent<engine::Dropdown>();
    dropdown.AddOptions({ "English", "Deutsch" });
    dropdown.listBorder = 10.0f;
    Step();

    Tap({ 0, 500 });
    ASSERT_TRUE(dropdown.IsExpanded());
    std::vector<engine::Object*> items = dropdown.ItemObjects();
    // Must stop the test on a wrong count, because the items are indexed below.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(engine::UIRect::Of(*items[0]).Size(), (Vec2 { 300, 80 }));
    // The frame is the items' parent: 300 + 2 * 10 wide, and 2 * 80 + 2 * 10 high.
    EXPECT_EQ(engine::UIRect::Of(*items[0]->Parent()).Size(), (Vec2 { 320, 180 })) << "the frame, 10 all round";
    // Below the bottom edge (460): 10 of frame, then 80 per option; the second is centred 130 down.
    Tap({ 0, 460 - 10 - 40 - 80 });
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
}

} // namespace
