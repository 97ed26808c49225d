/*
 * Checks how an element's anchors, pivot, size and anchored position turn into a rectangle in
 * screen pixels, and how that rectangle follows window resizes, moves of the object itself and
 * changes of parent. The last tests cast rays at screen points to check which elements catch them.
 * Most expected numbers rest on the fixture's 1080 x 1920 screen, where canvas scale is 1 and the
 * canvas centre is at (540, 960). Some checks read a result at once, others only after a Step has
 * run the layout.
 */
#include <gtest/gtest.h>

#include "engine/view/Screen.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vec2;

class UIRectTest : public ui_test::UiTest { };

// Compares each axis to a thousandth of a pixel. A failure is reported at the lines in here, so
// callers that loop need a SCOPED_TRACE to tell which case failed.
void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(UIRectTest, AnchorsPivotAndSizePlaceTheElement)
{
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 screenMin, screenMax;
    };
    // Screen y grows upward from the bottom edge. In the corner case the pivot lands at (1080 -
    // 20, 1920 - 30) = (1060, 1890), and the 100 x 50 size reaches back to (960, 1840). In the
    // strip case the anchors span 1080, so a sizeDelta of -40 leaves 1040, from 20 to 1060.
    const Case cases[] = {
        { "centred", { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0.5f, 0.5f }, { 0, 0 }, { 200, 100 }, { 440, 910 },
            { 640, 1010 } },
        { "top-right corner, pivot on its corner", { 1, 1 }, { 1, 1 }, { 1, 1 }, { -20, -30 }, { 100, 50 },
            { 960, 1840 }, { 1060, 1890 } },
        { "bottom strip stretched across", { 0, 0 }, { 1, 0 }, { 0.5f, 0 }, { 0, 10 }, { -40, 80 }, { 20, 10 },
            { 1060, 90 } },
        { "whole screen", { 0, 0 }, { 1, 1 }, { 0.5f, 0.5f }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 1080, 1920 } },
    };
    engine::Object& canvas = MakeCanvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& o = W().CreateObject(c.name, &canvas);
        engine::UIRect& rect = engine::UIRect::Of(o);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.sizeDelta;
        rect.SetAnchoredPosition(c.anchored);
        // No Step has run since the fields were set, so the corners must come from their current
        // values.
        engine::Rect2 r = rect.ScreenCorners(Ui().View()).Bounds();
        ExpectNear(r.min, c.screenMin);
        ExpectNear(r.Max(), c.screenMax);
    }
}

TEST_F(UIRectTest, CanvasScalesToTheWindowAndCornerElementsFollowAResize)
{
    engine::Object& canvas = MakeCanvas();
    engine::Object& o = W().CreateObject("Coins", &canvas);
    engine::UIRect& rect = engine::UIRect::Of(o);
    rect.anchorMin = rect.anchorMax = rect.pivot = { 1, 1 };
    rect.sizeDelta = { 200, 100 };
    rect.SetAnchoredPosition({ -20, -20 });
    // The screen size is shared static state; the fixture's TearDown resets it for the next test.
    // Both sides are halved here, so the scale is 0.5 and the 20-unit margin becomes 10 pixels.
    engine::Screen::SetSize(540, 960);
    Step();
    EXPECT_FLOAT_EQ(canvas.GetComponent<engine::Canvas>()->ScaleFactor(), 0.5f);
    engine::Rect2 r = rect.ScreenCorners(Ui().View()).Bounds();
    ExpectNear(r.Max(), { 530, 950 });
    ExpectNear(r.size, { 100, 50 });

    // A wider window: with a half-and-half match the canvas grows wider than its reference and the corner element
    // stays in the corner.
    engine::Screen::SetSize(960, 960);
    Step();
    float scale = canvas.GetComponent<engine::Canvas>()->ScaleFactor();
    EXPECT_NEAR(scale, 0.66666f, 1e-4f); // 2^((log2(960/1080) + log2(960/1920)) / 2)
    r = rect.ScreenCorners(Ui().View()).Bounds();
    // The margin scales with the canvas: 20 * 0.6667 is about 13.3 pixels, which puts the corner
    // near 946.7 on both axes.
    ExpectNear(r.Max(), { 960 - 20 * scale, 960 - 20 * scale });
    ExpectNear(rect.AnchoredPosition(), { -20, -20 });
}

TEST_F(UIRectTest, MovingTheObjectMovesTheAnchoredPositionAndBack)
{
    engine::Object& canvas = MakeCanvas();
    engine::Object& panel = MakeImage("Panel", canvas, { 100, 0 }, { 400, 400 });
    engine::Object& icon = MakeImage("Icon", panel, { 0, 0 }, { 50, 50 });
    engine::UIRect& rect = engine::UIRect::Of(icon);

    // With anchors and pivot at the centre, local and anchored position are the same numbers. They
    // are compared before and after a Step, since the layout must not put the old place back.
    icon.SetLocalPosition({ 30, 40, 0 });
    ExpectNear(rect.AnchoredPosition(), { 30, 40 });
    Step();
    ExpectNear(rect.AnchoredPosition(), { 30, 40 });

    rect.SetAnchoredPosition({ -10, 5 });
    EXPECT_EQ(icon.LocalPosition(), (engine::Vec3 { -10, 5, 0 }));
    EXPECT_EQ(icon.Position(), (engine::Vec3 { 540 + 100 - 10, 960 + 5, 0 })) << "screen pixels at scale 1";

    // Re-parented keeping its place on the screen, then moved onto its new parent's centre.
    engine::Object& box = MakeImage("Box", canvas, { -300, 600 }, { 100, 100 });
    icon.SetParent(&box, engine::Object::Keep::World);
    Step();
    // The icon stays at (630, 965) on the screen while the box's centre is at (240, 1560), so its
    // offset becomes (390, -595).
    ExpectNear(rect.AnchoredPosition(), { 100 - 10 + 300, 5 - 600 });
    icon.SetLocalPosition({ 0, 0, 0 });
    Step();
    ExpectNear(rect.AnchoredPosition(), { 0, 0 });
    ExpectNear({ icon.Position().x, icon.Position().y }, { 240, 1560 });
}

TEST_F(UIRectTest, FieldSetDirectlyIsAppliedAtTheNextLayout)
{
    engine::Object& canvas = MakeCanvas();
    engine::Object& o = MakeImage("Bar", canvas, { 0, 0 }, { 10, 10 });
    engine::UIRect::Of(o).anchoredPosition = { 0, -500 };
    Step();
    EXPECT_EQ(o.Position(), (engine::Vec3 { 540, 460, 0 }));
}

TEST_F(UIRectTest, CanvasesDrawAndCatchInSortingOrderThenHierarchy)
{
    engine::Object& top = MakeCanvas("Popups", 5);
    engine::Object& hud = MakeCanvas("HUD", 0);
    engine::Object& hudLater = MakeCanvas("Notices", 0);
    engine::Object& a = MakeImage("A", top, { 0, 0 }, { 100, 100 });
    engine::Object& b = MakeImage("B", hud, { 0, 0 }, { 100, 100 });
    engine::Object& c = MakeImage("C", hudLater, { 0, 0 }, { 100, 100 });
    Step();
    // All three images cover this point, and hits come topmost first: A by its sorting order of 5,
    // then C before B because its canvas was made later at an equal order.
    std::vector<engine::Object*> hits = Ui().RaycastAll({ 540, 960 });
    EXPECT_EQ(hits, (std::vector<engine::Object*> { &a, &c, &b }));
    // Two ways to leave the raycast: no longer being a target, and a disabled image. Only B is
    // left.
    a.GetComponent<engine::Image>()->raycastTarget = false;
    c.GetComponent<engine::Image>()->SetEnabled(false);
    EXPECT_EQ(Ui().Raycast({ 540, 960 }), &b);
}

TEST_F(UIRectTest, RotatedElementIsHitInsideItsTurnedRectangle)
{
    engine::Object& canvas = MakeCanvas();
    engine::Object& bar = MakeImage("Bar", canvas, { 0, 0 }, { 400, 40 });
    bar.SetLocalEulerAngles({ 0, 0, 90 });
    Step();
    // Turned, the bar covers 520..560 by 760..1160, so (540, 1110) is inside and (690, 960) is
    // not; before the turn it was the other way round.
    EXPECT_EQ(Ui().Raycast({ 540, 960 + 150 }), &bar) << "the long side now runs up the screen";
    EXPECT_EQ(Ui().Raycast({ 540 + 150, 960 }), nullptr);
}

} // namespace
