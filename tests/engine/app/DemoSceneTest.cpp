#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/AppRunner.h"
#include "engine/app/DemoClickCounter.h"
#include "engine/input/InputSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/view/Screen.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::OffscreenTarget;

struct Rgb {
    int r, g, b;
};

// The engine's demo scene from the game's content, on the portrait reference screen. Its camera looks straight down
// from 19.05 units (22 units from the bottom of the screen to the top: 87.27 pixels a unit, the origin at the
// centre); the HUD canvas is at scale 1.
class DemoSceneTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Screen::Reset();
        engine::Result<std::unique_ptr<engine::ContentSceneSource>> opened = engine::ContentSceneSource::Open();
        ASSERT_TRUE(opened.HasValue()) << opened.ErrorText();
        source = std::move(opened.Value());
        W().SetSceneSource(source.get());
        engine::Status loaded = W().LoadSceneNow("Demo");
        ASSERT_TRUE(loaded.IsOk()) << loaded.ErrorText();
        W().Step();
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        engine::Screen::Reset();
    }

    testing::AssertionResult PixelIs(const OffscreenTarget& frame, int x, int y, Rgb expected, int tolerance = 4)
    {
        OffscreenTarget::Pixel p = frame.PixelAt(x, y);
        if (std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance
            && std::abs(p.b - expected.b) <= tolerance)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(p.r) << "," << int(p.g)
                                           << "," << int(p.b);
    }
    engine::Object& Find(const char* path)
    {
        engine::Object* o = W().FindByName(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    std::unique_ptr<engine::ContentSceneSource> source;
};

TEST_F(DemoSceneTest, ScreenshotShowsTheGroundAShapeAndTheHalfFullBar)
{
    std::string path = std::string(TIDYTABLES_BINARY_DIR) + "/screenshots/demo.png";
    engine::Status written = engine::AppRunner::WriteScreenshot(W(), path);
    ASSERT_TRUE(written.IsOk()) << written.ErrorText();

    OffscreenTarget frame;
    frame.Draw(W());
    EXPECT_TRUE(PixelIs(frame, 6, 1500, { 41, 46, 56 })) << "the ground beside the floor";
    EXPECT_TRUE(PixelIs(frame, 950, 700, { 232, 224, 208 })) << "the floor (#e8e0d0)";
    // RedBox at x -4, z 0.5, 1.5 wide.
    EXPECT_TRUE(PixelIs(frame, 540 - 349, 960 + 44 + 40, { 208, 64, 64 })) << "the red box (#d04040)";
    // The bar: 640 wide at the top, its fill inset 6 on each side, half of it filled from the left.
    int barTop = 1920 - 170;
    int barMiddle = barTop - 28;
    EXPECT_TRUE(PixelIs(frame, 540 - 160, barMiddle, { 60, 192, 96 })) << "the filled half (#3cc060)";
    EXPECT_TRUE(PixelIs(frame, 540 + 160, barMiddle, { 28, 32, 40 })) << "the empty half shows the track (#1c2028)";
    EXPECT_TRUE(PixelIs(frame, 540 - 2, barMiddle, { 60, 192, 96 }));
    EXPECT_TRUE(PixelIs(frame, 540 + 2, barMiddle, { 28, 32, 40 }));
}

TEST_F(DemoSceneTest, ButtonCountsClicksIntoTheTextAndTheBar)
{
    engine::ScriptedInput& script = engine::InputSystem::Of(W()).Script();
    script.Tap({ 540, 90 + 65 });
    W().RunFor(0.05);
    EXPECT_EQ(Find("HUD/Clicks").GetComponent<engine::Text>()->GetText(), "Clicks: 1");
    EXPECT_NEAR(Find("HUD/Progress/Fill").GetComponent<engine::Image>()->FillAmount(), 0.6f, 1e-4f);
    EXPECT_EQ(engine::Vec3(0, 0, -1.6f), Find("PlayerMarker").Position()) << "a tap on the button moves nothing";
}

TEST_F(DemoSceneTest, MarkerFollowsTheJoystickAndTheKeys)
{
    engine::Object& marker = Find("PlayerMarker");
    engine::ScriptedInput& script = engine::InputSystem::Of(W()).Script();
    // A finger down in the middle of the screen and pulled 150 pixels right: full deflection to the right.
    script.Drag(0, { 540, 800 }, { 690, 800 }, 5, engine::ScriptedInput::LiftAtEnd::No);
    W().RunFor(0.06);
    float startX = marker.Position().x;
    W().RunFor(0.5);
    EXPECT_NEAR(marker.Position().x - startX, 2.0f, 0.05f) << "4 units a second for half a second";
    EXPECT_NEAR(marker.Position().z, -1.6f, 1e-4f);
    script.Release(0);
    W().Step();

    script.KeyDown(engine::Key::W);
    W().RunFor(1.0);
    script.KeyUp(engine::Key::W);
    W().RunFor(0.5);
    EXPECT_GT(marker.Position().z, -1.6f + 2.0f) << "W walks away from the camera (screen-up)";
    W().RunFor(3.0);
    EXPECT_LE(marker.Position().z, 3.5f);
}

} // namespace
