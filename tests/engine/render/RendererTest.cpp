/*
 * Draws whole test worlds into an offscreen frame and checks single pixels for ground shapes, HUD
 * images and texts, effects, labels and edge indicators. The fixture fixes the screen size and the
 * camera so that expected positions can be worked out by hand. A test builds its objects with
 * Shape, Bar or the UI helpers, calls Draw, and then asks PixelIs about the frame that Draw left
 * in target. Pixel coordinates start at the bottom left, so adding to y moves up the screen.
 */
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ModelVariant.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisualState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IndicatorTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffScreenIndicator.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabel.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::OffscreenTarget;
using engine::Vec2;

// Signed ints, unlike the colour components from 0 to 1 that the objects are given.
struct Rgb {
    int r, g, b;
};
// 0.16 * 255 = 40.8, 0.18 * 255 = 45.9 and 0.22 * 255 = 56.1 round to these values.
constexpr Rgb kBackground { 41, 46, 56 }; // The renderer's ground colour (0.16, 0.18, 0.22).

// A 540 x 960 frame; the camera sees 20 units high, so 48 pixels a unit with the origin at (270, 480). The HUD
// canvas is at half scale: canvas units are half pixels, its centre at (270, 480) too.
class RendererTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::Screen::SetSize(540, 960);
        PlaceCamera({ 0, 0, 0 }, 20);
    }

    // Places a shape by its centre on the ground, where x and z are the directions seen on screen
    // and y only raises it. The object is returned so that a test can turn, hide or extend it
    // before drawing.
    engine::Object& Shape(const char* name, const char* shape, engine::Vec3 at, engine::Vec3 size, engine::Color color,
        int order = 0)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        o.visual.shape = shape;
        o.visual.size = size;
        o.visual.color = color;
        o.visual.order = order;
        return o;
    }

    // Position and size are in canvas units, so a bar of 100 x 100 covers 50 x 50 pixels.
    engine::Image& Bar(engine::Object& canvas, Vec2 at, Vec2 size, engine::Color color)
    {
        engine::Image& image = *MakeImage("Bar", canvas, at, size).GetComponent<engine::Image>();
        image.color = color;
        return image;
    }

    // Makes a new target each time, so nothing of an earlier frame remains. It reads
    // contentDirectory here, so a test that wants another directory sets it first. PixelIs needs a
    // Draw before it.
    OffscreenTarget& Draw()
    {
        target = std::make_unique<OffscreenTarget>(contentDirectory);
        // The ASSERT macros return without a value, which a function that returns a reference
        // cannot do, so this is an EXPECT.
        EXPECT_TRUE(target->IsReady());
        target->Draw(W());
        return *target;
    }

    // The tolerance applies to each channel on its own and absorbs rounding in colour conversion
    // and blending. The result carries both colours for the failure message.
    testing::AssertionResult PixelIs(int x, int y, Rgb expected, int tolerance = 3)
    {
        OffscreenTarget::Pixel p = target->PixelAt(x, y);
        bool close = std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance
            && std::abs(p.b - expected.b) <= tolerance;
        if (close)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p.r) << "," << int(p.g)
                                           << "," << int(p.b) << ", expected " << expected.r << "," << expected.g
                                           << "," << expected.b;
    }

    std::string contentDirectory = TIDYTABLES_CONTENT_DIR;
    std::unique_ptr<OffscreenTarget> target;
};

TEST_F(RendererTest, ShapesStandOnTheGroundAtTheirPlaceAndSize)
{
    Shape("Box", "box", { 0, 0, 0 }, { 2, 1, 2 }, { 1, 0, 0, 1 });
    Shape("Disc", "circle", { 3, 0, 0 }, { 2, 1, 2 }, { 0, 1, 0, 1 });
    Shape("Far", "box", { 0, 0, 6 }, { 1, 1, 1 }, { 0, 0, 1, 1 });
    Draw();
    EXPECT_TRUE(PixelIs(10, 10, kBackground));
    // The box is 2 units wide, 96 pixels, so it reaches 48 pixels from the centre: 30 up is
    // inside, and 60 to the right is not.
    EXPECT_TRUE(PixelIs(270, 480 + 30, { 255, 0, 0 }));
    EXPECT_TRUE(PixelIs(270 + 60, 480, kBackground)) << "the box ends one unit from its centre";
    EXPECT_TRUE(PixelIs(414, 480, { 0, 255, 0 }));
    // The point is about 56.6 pixels from the centre, beyond the radius of 48, though inside the
    // square of the same size.
    EXPECT_TRUE(PixelIs(414 + 40, 480 + 40, kBackground)) << "the corner of the circle's square is outside it";
    EXPECT_TRUE(PixelIs(270, 480 + 6 * 48, { 0, 0, 255 })) << "+z is screen-up";
}

TEST_F(RendererTest, DrawOrderThenHeightDecideWhatIsOnTop)
{
    Shape("Top", "box", { 0, 0, 0 }, { 2, 1, 2 }, { 1, 0, 0, 1 }, 2);
    // Created later and five units higher than the red box, so only the lower order number can put
    // it underneath.
    Shape("Under", "box", { 0, 5, 0 }, { 2, 1, 2 }, { 0, 0, 1, 1 }, 1);
    Shape("Low", "box", { 4, 0, 0 }, { 2, 1, 2 }, { 0, 1, 0, 1 });
    Shape("High", "box", { 4, 1, 0 }, { 2, 1, 2 }, { 1, 1, 0, 1 });
    Draw();
    EXPECT_TRUE(PixelIs(270, 480, { 255, 0, 0 })) << "a higher order draws later, whatever the height";
    EXPECT_TRUE(PixelIs(270 + 4 * 48, 480, { 255, 255, 0 })) << "in one order, the higher object draws later";
}

TEST_F(RendererTest, InactiveHiddenAndCanvasObjectsAreNotPartOfTheGround)
{
    Shape("Off", "box", { 0, 0, 0 }, { 2, 1, 2 }, { 1, 0, 0, 1 }).SetActive(false);
    // Still active, unlike the first box: the hidden flag alone must keep it out of the frame.
    Shape("Service", "box", { 3, 0, 0 }, { 2, 1, 2 }, { 1, 0, 0, 1 }).hidden = true;
    engine::Object& hud = MakeCanvas();
    // Gives the canvas object a shape of its own, which must not be drawn as part of the ground.
    hud.visual.shape = "box";
    hud.visual.color = { 1, 0, 0, 1 };
    Draw();
    EXPECT_TRUE(PixelIs(270, 480, kBackground));
    EXPECT_TRUE(PixelIs(414, 480, kBackground));
}

TEST_F(RendererTest, TurnedBoxIsDrawnTurned)
{
    engine::Object& box = Shape("Diamond", "box", { 0, 0, 0 }, { 2, 1, 2 }, { 1, 1, 1, 1 });
    // Turned by 45 degrees, the corners lie 48 * 1.41 = 68 pixels out along the axes. The point
    // (40, 40) was inside the unturned square but is outside the diamond, where x + y may reach
    // only 68; (60, 0) is the other way round.
    box.SetEulerAngles({ 0, 45, 0 });
    Draw();
    EXPECT_TRUE(PixelIs(270 + 40, 480 + 40, kBackground)) << "the corner of the unturned square";
    EXPECT_TRUE(PixelIs(270 + 60, 480, { 255, 255, 255 })) << "a corner now points along x, 1.41 units out";
}

TEST_F(RendererTest, HudDrawsOverTheWorldWithAlpha)
{
    Shape("Box", "box", { 0, 0, 0 }, { 4, 1, 4 }, { 1, 0, 0, 1 });
    engine::Object& hud = MakeCanvas();
    engine::Object& area = W().CreateObject("Touch area", &hud);
    engine::UIRect::Of(area).Stretch();
    // Covers the whole canvas with alpha zero; were its white painted, it would show at every
    // pixel checked below.
    area.AddComponent<engine::Image>().color = { 1, 1, 1, 0 };
    Bar(hud, { 0, 0 }, { 100, 100 }, { 0, 0, 1, 1 });
    Bar(hud, { 0, 300 }, { 100, 100 }, { 1, 1, 1, 0.5f });
    Draw();
    EXPECT_TRUE(PixelIs(270, 480, { 0, 0, 255 }));
    // 40 pixels out is past the blue bar, which ends at 25, and still on the red box, which ends
    // at 96.
    EXPECT_TRUE(PixelIs(270 + 40, 480, { 255, 0, 0 })) << "a transparent image leaves the world as it is";
    // Half of white plus half of the ground: 127.5 + 20.5 = 148 for red. The bar stands 150 pixels
    // up, clear of the red box.
    EXPECT_TRUE(PixelIs(270, 480 + 150, { 148, 150, 156 }, 4)) << "half white over the ground";
}

TEST_F(RendererTest, FillsShowOnlyTheirPart)
{
    // One way of filling, with a point that must be painted and one that must stay background.
    struct Case {
        const char* name;
        engine::FillMethod method;
        engine::FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 inside;  // Offsets in pixels from the bar's centre that must be filled...
        Vec2 outside; // ...and that must not.
    };
    // Bars of 200 x 200 canvas units: 100 x 100 pixels on screen.
    const Case cases[] = {
        { "horizontal from the left, half", engine::FillMethod::Horizontal, engine::FillOrigin::Left, true, 0.5f,
            { -25, 0 }, { 25, 0 } },
        { "horizontal from the right, quarter", engine::FillMethod::Horizontal, engine::FillOrigin::Right, true, 0.25f,
            { 40, 30 }, { 10, 0 } },
        { "vertical from the bottom, half", engine::FillMethod::Vertical, engine::FillOrigin::Bottom, true, 0.5f,
            { 0, -25 }, { 0, 25 } },
        { "radial from the top, clockwise quarter", engine::FillMethod::Radial360, engine::FillOrigin::Top, true, 0.25f,
            { 25, 25 }, { -25, 25 } },
        { "radial from the top, counter-clockwise quarter", engine::FillMethod::Radial360, engine::FillOrigin::Top,
            false, 0.25f, { -25, 25 }, { 25, 25 } },
        { "radial, three quarters", engine::FillMethod::Radial360, engine::FillOrigin::Top, true, 0.75f, { -25, -25 },
            { -25, 25 } },
        { "empty", engine::FillMethod::Horizontal, engine::FillOrigin::Left, true, 0.0f, { 100, 100 }, { -45, 0 } },
    };
    engine::Object& hud = MakeCanvas();
    engine::Image& image = Bar(hud, { 0, 0 }, { 200, 200 }, { 1, 1, 1, 1 });
    // The same image serves all cases, so each case sets every fill property again before it
    // draws.
    image.imageType = engine::ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        Draw();
        // An empty fill has no painted point, so the first offset of that row is a placeholder and
        // is not checked.
        if (c.amount > 0.0f) {
            int x = 270 + static_cast<int>(c.inside.x);
            int y = 480 + static_cast<int>(c.inside.y);
            EXPECT_TRUE(PixelIs(x, y, { 255, 255, 255 }));
        }
        EXPECT_TRUE(PixelIs(270 + static_cast<int>(c.outside.x), 480 + static_cast<int>(c.outside.y), kBackground));
    }
}

TEST_F(RendererTest, CircleSpriteWithARadialFillIsAPie)
{
    engine::Object& hud = MakeCanvas();
    engine::Image& ring = Bar(hud, { 0, 0 }, { 200, 200 }, { 1, 1, 1, 1 });
    ring.sprite = "circle";
    ring.imageType = engine::ImageType::Filled;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = engine::FillOrigin::Top;
    ring.SetFillAmount(0.5f);
    Draw();
    // Half a turn from the top covers the right side, so 25 pixels to the right is filled and 25
    // to the left is not.
    EXPECT_TRUE(PixelIs(270 + 25, 480, { 255, 255, 255 }));
    EXPECT_TRUE(PixelIs(270 - 25, 480, kBackground)) << "the left half is not yet filled";
    // On the filled side and inside the image's square, but about 64 pixels from the centre, where
    // the circle's radius is 50.
    EXPECT_TRUE(PixelIs(270 + 45, 480 + 45, kBackground)) << "outside the circle";
}

TEST_F(RendererTest, TextIsDrawnInsideItsBox)
{
    engine::Object& hud = MakeCanvas();
    engine::Object& o = W().CreateObject("Coins", &hud);
    // 600 x 120 canvas units are 300 x 60 pixels, the area from (120, 450) to (420, 510) that the
    // loops scan.
    engine::UIRect::Of(o).sizeDelta = { 600, 120 };
    engine::Text& text = o.AddComponent<engine::Text>();
    text.text = "12345";
    text.fontSize = 80;
    text.color = { 1, 1, 0, 1 };
    Draw();
    int lit = 0;
    for (int x = 120; x < 420; ++x) {
        for (int y = 450; y < 510; ++y) {
            OffscreenTarget::Pixel p = target->PixelAt(x, y);
            // Counts yellow pixels and does not test fixed points, because the exact glyph shapes
            // depend on the font.
            lit += (p.r > 200 && p.g > 200 && p.b < 100) ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 300) << "yellow glyphs in the text's box";
    EXPECT_TRUE(PixelIs(270, 480 + 100, kBackground)) << "nothing above the box";
}

TEST_F(RendererTest, WorldSpaceCanvasStandsAtItsObject)
{
    // Made inactive so the canvas is set up before it wakes, as scene data does.
    engine::Object& stand = W().CreateObject("Order bubble");
    stand.SetActive(false);
    stand.SetPosition({ -3, 0, 0 });
    stand.SetLocalScale({ 0.01f, 0.01f, 0.01f });
    stand.AddComponent<engine::Canvas>().renderMode = engine::CanvasMode::WorldSpace;
    engine::UIRect::Of(stand).sizeDelta = { 100, 100 };
    stand.SetActive(true);
    Bar(stand, { 0, 0 }, { 100, 100 }, { 0, 1, 1, 1 });
    Draw();
    // 3 units to the left are 3 * 48 = 144 pixels.
    EXPECT_TRUE(PixelIs(270 - 144, 480, { 0, 255, 255 }));
    // The canvas is 48 pixels wide, so it ends 24 from its centre and 30 is outside.
    EXPECT_TRUE(PixelIs(270 - 144 + 30, 480, kBackground)) << "100 canvas units at 0.01 are one unit: 48 pixels";
}

TEST_F(RendererTest, StateOfEffectsAndMaterialsTintsTheShape)
{
    // A stand-in for a material: halves the colour and the alpha stays.
    class HalfTint final : public engine::Component, public engine::VisualStateSource {
    public:
        // Sets the tint alone; the shape's own colour is multiplied by it, and white becomes 0.5 *
        // 255, about 128.
        void AddVisualState(engine::VisualState& state) const override { state.tint = { 0.5f, 0.5f, 0.5f, 1 }; }
    };
    engine::Object& box = Shape("Box", "box", { 0, 0, 0 }, { 2, 1, 2 }, { 1, 1, 1, 1 });
    box.AddComponent<HalfTint>();
    Draw();
    EXPECT_TRUE(PixelIs(270, 480, { 128, 128, 128 }));
}

TEST_F(RendererTest, ModelRendererEffectAndVariantShowOnTheShape)
{
    engine::Object& tinted = Shape("Tinted", "box", { -3, 0, 0 }, { 2, 1, 2 }, { 1, 1, 1, 1 });
    // The box is white, so the main colour shows unchanged as pure blue.
    tinted.AddComponent<engine::MeshRenderer>().SetMainColor({ 0, 0, 1, 1 });
    engine::Object& hiddenModel = Shape("Hidden", "box", { 0, 0, 0 }, { 2, 1, 2 }, { 1, 1, 1, 1 });
    // Only the component is switched off; the object stays active and keeps its shape.
    hiddenModel.AddComponent<engine::MeshRenderer>().SetEnabled(false);
    engine::Object& sparkling = W().CreateObject("Sparkles");
    sparkling.SetPosition({ 3, 0, 0 });
    engine::ParticleSystem& effect = sparkling.AddComponent<engine::ParticleSystem>();
    effect.startColor = { 1, 1, 0, 1 };
    effect.Play();
    Draw();
    EXPECT_TRUE(PixelIs(270 - 144, 480, { 0, 0, 255 }));
    EXPECT_TRUE(PixelIs(270, 480, kBackground)) << "a switched-off model is not drawn";
    int sparks = 0;
    for (int x = 414 - 60; x <= 414 + 60; ++x) {
        for (int y = 480 - 60; y <= 480 + 60; ++y) {
            OffscreenTarget::Pixel p = target->PixelAt(x, y);
            // Sparks are counted over a window of 121 x 121 pixels round the object, so the test
            // does not depend on where each one is drawn.
            sparks += (p.r > 200 && p.g > 200 && p.b < 80) ? 1 : 0;
        }
    }
    EXPECT_GT(sparks, 20) << "a playing effect shows sparks even on an object with no shape";
    effect.Stop();
    Draw();
    EXPECT_TRUE(PixelIs(414 + 40, 480, kBackground));

    engine::ModelVariant& variant = tinted.AddComponent<engine::ModelVariant>();
    variant.variants = { "Plain", "Golden" };
    variant.SetIndex(1);
    // Looks at the collected state and not at pixels: index 1 picks the second name in the list.
    EXPECT_EQ(engine::VisualStateOf(tinted).variant, "Golden");
}

TEST_F(RendererTest, SpritePictureComesFromTheContentDirectory)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "tidytables-sprite-test";
    std::filesystem::create_directories(dir / "sprites");
    // Make the picture with the renderer itself: a frame that is blue all over.
    engine::Screen::SetSize(8, 8);
    {
        engine::Object& hud = MakeCanvas("Paint");
        engine::Object& fill = W().CreateObject("Fill", &hud);
        // Stretched over the canvas, the fill makes all of the 8 x 8 frame blue, so the saved
        // sprite is one plain colour.
        engine::UIRect::Of(fill).Stretch();
        fill.AddComponent<engine::Image>().color = { 0, 0, 1, 1 };
        OffscreenTarget painter;
        painter.Draw(W());
        ASSERT_TRUE(painter.SavePng((dir / "sprites" / "blue.png").string()).IsOk());
        // The paint canvas has to leave the world before the real frame is drawn, or its blue fill
        // would cover everything there too.
        W().Destroy(hud);
        W().Step();
    }
    engine::Screen::SetSize(540, 960);
    engine::Object& hud = MakeCanvas();
    Bar(hud, { -200, 0 }, { 100, 100 }, { 1, 1, 1, 1 }).sprite = "blue";
    // Followed as a path, this name leads to the same blue.png. A white bar therefore shows that
    // the name was refused, not that the picture was not found.
    Bar(hud, { 200, 0 }, { 100, 100 }, { 1, 1, 1, 1 }).sprite = "../sprites/blue";
    // Has to be set before Draw, which hands the directory to the new target.
    contentDirectory = dir.string();
    Draw();
    EXPECT_TRUE(PixelIs(270 - 100, 480, { 0, 0, 255 }));
    EXPECT_TRUE(PixelIs(270 + 100, 480, { 255, 255, 255 })) << "a name that climbs out of the directory is no picture";
    std::filesystem::remove_all(dir);
}

TEST_F(RendererTest, LabelsAndIndicatorsAreDrawn)
{
    engine::Object& post = W().CreateObject("Post");
    engine::WorldLabel& label = post.AddComponent<engine::WorldLabel>();
    label.text = "WWWW";
    label.offset = { 0, 0, 0 };
    label.background = { 0, 0, 0, 1 };
    engine::Object& far = W().CreateObject("Far");
    // 40 units ahead is far outside the view, which ends 10 units from the centre, so the target
    // can show only as an indicator.
    far.SetPosition({ 0, 0, 40 });
    far.AddComponent<engine::IndicatorTarget>().color = { 1, 0, 1, 1 };
    engine::Object& hud = MakeCanvas();
    hud.AddComponent<engine::OffScreenIndicator>();
    Draw();
    EXPECT_TRUE(PixelIs(270 - 40, 480, { 0, 0, 0 }, 10)) << "the label's plate";
    // The box of the mark stands 45 pixels below the top edge; its outline is magenta.
    bool isMagentaNearTop = false;
    // The target lies straight up the screen, so its mark is looked for in the middle column, in
    // the top 60 rows.
    for (int y = 900; y < 960 && !isMagentaNearTop; ++y) {
        OffscreenTarget::Pixel p = target->PixelAt(270, y);
        isMagentaNearTop = p.r > 200 && p.g < 60 && p.b > 200;
    }
    EXPECT_TRUE(isMagentaNearTop) << "the arrow at the top edge";
}

} // namespace

TEST_F(RendererTest, ElementsFarOffTheFrameOrNowhereDrawNothingAndDoNotCrash)
{
    // Each case puts a bar and a wrapped text at the same position and size, so image and glyph
    // drawing meet the same extreme numbers.
    struct Case {
        const char* name;
        Vec2 position;  // Canvas units (half pixels) from the canvas centre.
        Vec2 size;
        bool isVisible; // Some of it lands on the frame.
    };
    // The canvas is at half scale, so 2^32 units become 2^31 pixels, one more than the largest
    // int.
    constexpr float kFar = 4294967296.0f; // 2^31 pixels.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // 4294966272 is 2^32 - 1024, which halves to 2^31 - 512 and still fits an int. In the last row
    // the centre is 2^30 pixels to the right and half the width is also 2^30, so the left edge
    // falls on the middle of the frame.
    const Case cases[] = {
        { "near 2^31 pixels to the right", { kFar, 0 }, { 600, 120 }, false },
        { "just inside the int range", { 4294966272.0f, 0 }, { 600, 120 }, false },
        { "2^30 pixels to the left", { -2147483648.0f, 0 }, { 600, 120 }, false },
        { "just inside the int range, to the left", { -4294966272.0f, 0 }, { 600, 120 }, false },
        { "near 2^31 pixels below", { 0, -kFar }, { 600, 120 }, false },
        { "not a number", { kNaN, 0 }, { 600, 120 }, false },
        { "at infinity", { -kInf, kInf }, { 600, 120 }, false },
        { "a box as wide as 2^32 pixels across the frame", { 0, 0 }, { 2 * kFar, 120 }, true },
        { "a box of NaN size", { 0, 0 }, { kNaN, kNaN }, false },
        { "a box from the frame to 2^31 pixels away", { kFar * 0.5f, 0 }, { kFar, 120 }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& hud = MakeCanvas();
        Bar(hud, c.position, c.size, { 0, 0, 1, 1 });
        engine::Object& label = W().CreateObject("Far", &hud);
        engine::UIRect::Of(label).anchoredPosition = c.position;
        engine::UIRect::Of(label).sizeDelta = c.size;
        engine::Text& text = label.AddComponent<engine::Text>();
        text.text = "12345";
        text.fontSize = 80;
        text.wrap = true;
        // The same blue as the bar, so glyphs over the bar do not change the colour checked in the
        // middle.
        text.color = { 0, 0, 1, 1 };
        Draw();
        // Comparing with isVisible covers both outcomes: the middle must be blue when the bar
        // reaches the frame and must not be when it does not.
        EXPECT_EQ(PixelIs(270, 480, { 0, 0, 255 }, 3), c.isVisible)
            << "the bar shows exactly where it reaches the frame";
        // The finite bars are 120 units high, 30 pixels either side of the centre, so 100 pixels
        // up must stay clear.
        EXPECT_TRUE(PixelIs(270, 480 + 100, kBackground)) << "nothing outside the bar's own height";
        // Removes the canvas with its bar and text before the next case, whose middle pixel would
        // otherwise show an earlier bar.
        W().Destroy(hud);
        W().Step();
    }
}
