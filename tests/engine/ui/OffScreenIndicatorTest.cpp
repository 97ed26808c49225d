/*
 * Checks the marks an indicator computes for targets in the world: which targets get one, where
 * its box and arrow sit, and what distance it prints. The fixture places a camera over the origin
 * and adds the indicator to a canvas; each test then creates targets with Mark() and reads the
 * result of Marks(). No frame is run between the two, so Marks() must work from the targets as
 * they stand.
 */
#include <gtest/gtest.h>

#include "engine/ui/IndicatorTarget.h"
#include "engine/ui/OffScreenIndicator.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vec2;

// The camera sees 20 units high (96 pixels a unit), so the screen spans -5.625..5.625 across and -10..10 up.
class OffScreenIndicatorTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        PlaceCamera({ 0, 0, 0 }, 20);
        engine::Object& hud = MakeCanvas();
        indicator = &hud.AddComponent<engine::OffScreenIndicator>();
    }
    // World x runs across the screen and world z up it; y is height above the ground.
    engine::IndicatorTarget& Mark(const char* name, engine::Vec3 at)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        return o.AddComponent<engine::IndicatorTarget>();
    }
    engine::OffScreenIndicator* indicator = nullptr;
};

TEST_F(OffScreenIndicatorTest, PinsABoxArrowAndDistanceToTheEdgeTowardsEachHiddenTarget)
{
    Mark("Ahead", { 0, 0, 30 });
    Mark("Right", { 20, 0, 0 });
    Mark("Near", { 1, 0, 1 });
    // At z = -40 it would be far below the screen, so only being inactive keeps it out of the
    // marks.
    engine::IndicatorTarget& gone = Mark("Asleep", { 0, 0, -40 });
    gone.GetObject().SetActive(false);

    std::vector<engine::OffScreenIndicator::Mark> marks = indicator->Marks();
    ASSERT_EQ(marks.size(), 2u) << "on-screen and inactive targets get no mark";

    // Marks come in the order their targets were created, which the indexes here rely on.
    const engine::OffScreenIndicator::Mark& ahead = marks[0];
    EXPECT_FALSE(ahead.isOnScreen);
    EXPECT_NEAR(ahead.position.x, 540.0f, 1e-3f);
    // The box centre stops 90 pixels short of the screen edge.
    EXPECT_NEAR(ahead.position.y, 1920.0f - 90.0f, 1e-3f);
    // Arrow angles start at 0 for right and grow counterclockwise, so up is 90.
    EXPECT_NEAR(ahead.arrowDegrees, 90.0f, 1e-3f);
    EXPECT_GT(ahead.arrowPosition.y, ahead.position.y) << "the arrow is between the box and the edge";
    EXPECT_EQ(ahead.distanceText, "30 m");
    EXPECT_TRUE(ahead.showBox && ahead.showArrow && ahead.showDistance);

    const engine::OffScreenIndicator::Mark& right = marks[1];
    EXPECT_NEAR(right.position.x, 1080.0f - 90.0f, 1e-3f);
    EXPECT_NEAR(right.position.y, 960.0f, 1e-3f);
    EXPECT_NEAR(right.arrowDegrees, 0.0f, 1e-3f);
    EXPECT_EQ(right.distanceText, "20 m");
}

TEST_F(OffScreenIndicatorTest, DiagonalTargetMeetsTheNearerEdge)
{
    Mark("FarCorner", { 20, 0, 20 }); // Screen (2460, 2880): the right edge is met first.
    std::vector<engine::OffScreenIndicator::Mark> marks = indicator->Marks();
    ASSERT_EQ(marks.size(), 1u);
    // From the centre (540, 960) the target lies 1920 pixels away on both axes. The box may go 450
    // sideways (540 - 90) but 870 up (960 - 90), so the sideways limit sets the fraction t, and y
    // becomes 960 + 450 = 1410.
    float t = 450.0f / 1920.0f;
    EXPECT_NEAR(marks[0].position.x, 990.0f, 1e-3f);
    EXPECT_NEAR(marks[0].position.y, 960.0f + 1920.0f * t, 1e-2f);
    EXPECT_NEAR(marks[0].arrowDegrees, 45.0f, 1e-3f);
    // The ground distance is the root of 20² + 20², about 28.3, printed in whole metres.
    EXPECT_EQ(marks[0].distanceText, "28 m");
}

TEST_F(OffScreenIndicatorTest, DistanceIsMeasuredFromThePlayerWhenSet)
{
    engine::Object& player = W().CreateObject("Player");
    player.SetPosition({ 0, 0, 10 });
    // From the player at z = 10 the target at z = 30 is 20 away; from the origin it would be 30.
    indicator->distanceFrom = engine::Ref<engine::Object>(&player);
    Mark("Ahead", { 0, 3, 30 });
    std::vector<engine::OffScreenIndicator::Mark> marks = indicator->Marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].distanceText, "20 m") << "measured on the ground, heights aside";
}

TEST_F(OffScreenIndicatorTest, OnScreenBoxOnlyWhenAsked)
{
    engine::IndicatorTarget& near = Mark("Near", { 1, 0, 1 });
    // Without this flag a target at the same place gets no mark, as the first test shows.
    near.boxOnScreen = true;
    std::vector<engine::OffScreenIndicator::Mark> marks = indicator->Marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(marks[0].isOnScreen);
    EXPECT_TRUE(marks[0].showBox);
    EXPECT_FALSE(marks[0].showArrow);
    EXPECT_NEAR(marks[0].position.x, 540.0f + 96.0f, 1e-3f);
}

} // namespace
