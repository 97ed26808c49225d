/*
 * Checks where a world label lands on a 1080 by 1920 screen. The fixture sets a camera straight
 * above the origin, each test places objects and reads the label's screen position, and the last
 * test tilts the camera so that height begins to count. Screen y grows with world z, so expected
 * values are the centre (540, 960) plus world offsets times pixels per unit.
 */
#include <gtest/gtest.h>

#include "engine/ui/WorldLabel.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vec2;

class WorldLabelTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        PlaceCamera({ 0, 0, 0 }, 20); // 96 pixels a unit; the origin at the screen's centre.
    }
};

// The tolerance of a twentieth of a pixel absorbs float rounding, yet still catches a label that
// is one pixel off.
void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.05f);
    EXPECT_NEAR(actual.y, expected.y, 0.05f);
}

TEST_F(WorldLabelTest, FollowsItsObjectAcrossTheScreen)
{
    engine::Object& table = W().CreateObject("Table");
    table.SetPosition({ 2, 0, 3 });
    engine::WorldLabel& label = table.AddComponent<engine::WorldLabel>();
    label.text = "$25";
    // Read before any step: x is 540 + 192 = 732 and y is 960 + 288 = 1248.
    ExpectNear(label.ScreenPosition(), { 540 + 2 * 96, 960 + 3 * 96 });
    table.SetPosition({ -1, 0, -2 });
    W().Step();
    ExpectNear(label.ScreenPosition(), { 540 - 96, 960 - 2 * 96 });
}

TEST_F(WorldLabelTest, FollowsItsTargetWhenOneIsSet)
{
    engine::Object& holder = W().CreateObject("Labels");
    engine::Object& customer = W().CreateObject("Customer");
    customer.SetPosition({ 4, 0, 0 });
    engine::WorldLabel& label = holder.AddComponent<engine::WorldLabel>();
    // The target wins over the holder, which stays at the origin; that makes the fallback position
    // below easy to tell apart.
    label.target = engine::Ref<engine::Object>(&customer);
    label.offset = { 0, 2, 1 };
    // Height does not show from straight above.
    ExpectNear(label.ScreenPosition(), { 540 + 4 * 96, 960 + 96 });
    W().Destroy(customer);
    W().Step();
    // A destroyed target falls back to the label's own object.
    ExpectNear(label.ScreenPosition(), { 540, 960 + 96 });
}

TEST_F(WorldLabelTest, SlantedCameraDrawsHeightTowardsScreenUp)
{
    engine::Object* camera = W().FindWithTag("MainCamera");
    // Looking down at 30 degrees from straight down, from 10 units up and 10 tan 30 units back.
    camera->SetPosition({ 0, 10, -5.7735027f });
    camera->SetEulerAngles({ 60, 0, 0 });
    engine::TopDownView view = engine::TopDownView::Main(W());
    // The view ray drops 10 units while moving 5.7735 forward, so it meets the ground at z = 0.
    EXPECT_NEAR(view.center.z, 0.0f, 1e-4f);
    EXPECT_NEAR(view.heightLean, 0.5f, 1e-4f);
    engine::Object& post = W().CreateObject("Post");
    engine::WorldLabel& label = post.AddComponent<engine::WorldLabel>();
    label.offset = { 0, 2, 0 };
    float ppu = view.PixelsPerUnit();
    // Two units of height at a lean of 0.5 move the label up by one unit's worth of pixels.
    ExpectNear(label.ScreenPosition(), { 540, 960 + 2 * 0.5f * ppu });
}

} // namespace
