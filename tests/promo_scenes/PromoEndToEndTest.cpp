/*
 * Plays three promotional scenes through a scripted person who walks, taps, presses keys and drags
 * the joystick, then judges them by coins, saved values, visible panels, bag counts and camera
 * poses. Each test opens its scene with OpenPromo, which also runs the first frame, and from there
 * time moves on through the player's own actions. The steps of a test build on each other: bags,
 * coins and upgrades carry over, so a step added or removed shifts what the later checks see.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/input/InputTypes.h"
#include "engine/math/Quat.h"
#include "engine/scene/Object.h"
#include "promo_scenes/RewardBox.h"
#include "promo_scenes/RunnerZoomManager2.h"
#include "promo_scenes/SnakeStackManager.h"
#include "tests/promo_scenes/PromoSceneTest.h"

namespace promo_test {
namespace {

using engine::Vec3;
using testing_support::ScriptedPlayer;

// The person recording plays each promotional scene with the controls only.
class PromoEndToEnd : public PromoSceneTest { };

TEST_F(PromoEndToEnd, SnakeFillsHandsOverUpgradesAndFillsAgain)
{
    ASSERT_TRUE(OpenPromo("PromoSnake"));
    game::SnakeStackManager& head = *game::SnakeStackManager::Instance();
    game::RunnerZoomManager2& camera = *game::RunnerZoomManager2::Instance();
    const Vec3 bin = Find("PSnake_Bin").Position();
    const Vec3 pad = Find("PSnake_UpgradePad").Position();
    const engine::Object& lid = Find("PSnake_Bin/Lid");
    // Read before any bag reaches the bin, so the last check compares the lid with its closed
    // pose.
    const engine::Quat shut = lid.LocalRotation();
    ScriptedPlayer& player = Person();
    player.StandStill(10.5); // The opening tour.

    // Sweeps the dirty floor, row by row, until the snake holds `bags` bags.
    const Vec3 rows[] = { { -7, 0, -2.5f }, { 7, 0, -2.5f }, { 7, 0, 0 }, { -7, 0, 0 }, { -7, 0, 2.5f },
        { 7, 0, 2.5f } };
    // Shared by both fills through the capture, so the second sweep goes on at the next point
    // instead of starting over on floor already cleaned. If the first fill ends after 2 walks, the
    // second begins at rows[2].
    int row = 0;
    auto sweepUntil = [&](int bags) {
        // The bag count is looked at between walks, so a walk that fills the snake is still
        // finished. The limit of 24 walks is four rounds of the six points; a snake that does not
        // fill then fails the count check instead of looping for good.
        for (int walks = 0; walks < 24 && head.GetCurrentStackCount() < bags; ++walks)
            player.WalkTo(rows[row++ % 6], 10.0, ScriptedPlayer::Steering::Joystick, 0.5f);
        player.StandStill(0.2);
        return head.GetCurrentStackCount();
    };
    // Into the bin from its west side, far enough that the vacuum trailing behind is in too.
    auto walkIntoTheBin = [&] {
        return player.WalkTo(bin + Vec3 { -3, 0, 0 }, 15.0, ScriptedPlayer::Steering::Joystick, 0.5f)
            && player.WalkTo(bin + Vec3 { 0.8f, 0, 0 }, 15.0, ScriptedPlayer::Steering::Joystick, 0.3f);
    };
    // Base for both payouts: 4680 more after the first hand-over, 2 * 4680 = 9360 more at the end.
    const float coins = Coins();

    ASSERT_EQ(sweepUntil(4), 4);
    EXPECT_TRUE(player.IsShown("Player/Vacuum/Head/FullBadge")) << "full";
    ASSERT_TRUE(walkIntoTheBin());
    // Four bags take 3 * 0.12 = 0.36 s from the first to the last, and the coins follow 1 s later,
    // so 1.36 s fits in this wait.
    player.StandStill(1.5);
    EXPECT_EQ(head.GetCurrentStackCount(), 0);
    EXPECT_EQ(Coins(), coins + 4680.0f);
    EXPECT_FALSE(player.IsShown("Player/Vacuum/Head/FullBadge"));

    ASSERT_EQ(sweepUntil(4), 4);
    EXPECT_TRUE(player.IsShown("Player/Vacuum/Head/FullBadge")) << "the second fill warns too";

    ASSERT_TRUE(player.WalkTo(pad, 15.0, ScriptedPlayer::Steering::Joystick, 0.4f));
    ASSERT_TRUE(player.IsShown("PromoCanvas/UpgradeButton"));
    // The first tap leads to "Level 10" and the second to "Level 25", which is upgrade level 3.
    EXPECT_TRUE(player.Tap("PromoCanvas/UpgradeButton"));
    EXPECT_TRUE(player.Tap("PromoCanvas/UpgradeButton"));
    EXPECT_EQ(player.TextOf("PromoCanvas/UpgradeButton/Label"), "Level 25");
    player.DragJoystick({ 300, 0 }, 0.6); // Straight off the pad, well within a second.
    EXPECT_FALSE(player.IsShown("PromoCanvas/UpgradeButton"));
    // A turn of the view lasts 1 s and a request made meanwhile waits for its end. Turning in and
    // back out can thus take 2 s, which this wait covers.
    player.StandStill(3.0);
    EXPECT_FALSE(camera.IsRotated()) << "the view is normal again";
    EXPECT_NEAR(engine::Camera::Main()->fieldOfView, 60.0f, 1e-3f);
    EXPECT_EQ(head.GetCapacity(), 100);
    EXPECT_FALSE(player.IsShown("Player/Vacuum/Head/FullBadge")) << "room for more after the upgrade";

    // A few more bags from a short dip into the dirt, then along the floor's south edge to the bin, a moment in it
    // and straight out: the payout comes after he has left.
    player.WalkTo({ -2, 0, -3.5f }, 10.0, ScriptedPlayer::Steering::Joystick, 0.5f);
    player.WalkTo({ -2, 0, -6.2f }, 10.0, ScriptedPlayer::Steering::Joystick, 0.5f);
    const int held = head.GetCurrentStackCount();
    ASSERT_GE(held, 1);
    // Keeps the wait in the bin below the payout delay of 1 s: 8 * 0.12 = 0.96 s.
    ASSERT_LE(held, 8);
    ASSERT_TRUE(walkIntoTheBin());
    // One interval more than the bags need, since the first leaves on entry: 3 bags are gone after
    // 0.24 s and the wait is 0.36 s.
    player.StandStill(0.12 * held);
    player.WalkTo(bin + Vec3 { -5, 0, 0 }, 10.0);
    player.StandStill(1.5);
    EXPECT_EQ(head.GetCurrentStackCount(), 0) << "every bag went in before the walk out";
    EXPECT_EQ(Coins(), coins + 2 * 4680.0f) << "once per hand-over";
    EXPECT_LT(engine::Quat::Angle(lid.LocalRotation(), shut), 0.5f) << "the lid is shut again";
}

TEST_F(PromoEndToEnd, CarpetStoryPaysEachSpacePressAndTheRewardBoxOpensOnce)
{
    ASSERT_TRUE(OpenPromo("PromoCarpet"));
    ScriptedPlayer& player = Person();
    const float coins = Coins();
    player.HoldKey(engine::Key::Space, 0.05);
    player.StandStill(0.5);
    player.HoldKey(engine::Key::Space, 0.05);
    player.StandStill(1.0);
    EXPECT_EQ(Coins(), coins + 9360.0f);
    for (const char* table : { "Z1_Table1", "Z1_Table2", "Z1_Table3", "Z1_Table4", "Z1_BigTable1" }) {
        // The first table gives "Builder_PCarpet_Z1_Table1_Unlocked"; the check reads the saved
        // value, not the table in the scene.
        const std::string key = std::string("Builder_PCarpet_") + table + "_Unlocked";
        EXPECT_EQ(prefs->GetInt(key), 1) << key;
    }

    // Toward the box in short pushes, to know when it is touched.
    const game::RewardBox& box = *Find("PCarpet_RewardBox").GetComponent<game::RewardBox>();
    // Stopping 3.5 units short leaves about 1.3 units between the box and the vacuum's reach of
    // 2.2.
    ASSERT_TRUE(player.WalkTo(box.GetObject().Position() + Vec3 { 0, 0, -3.5f }, 15.0));
    ASSERT_FALSE(box.IsTaken()) << "not yet: the vacuum in front of the player reaches 2.2 units ahead";
    // These two times bracket the touch, which happens somewhere within the last push. If the push
    // ran from 12.00 to 12.01 s, a delay of 0.9 s must show the panel between 12.90 and 12.91 s,
    // which is what the two comparisons below allow.
    double before = Now();
    double after = Now();
    for (int push = 0; push < 60 && !box.IsTaken(); ++push) {
        before = Now();
        // The direction is worked out again for each push, so it still points at the box after the
        // player has moved on the screen.
        player.DragJoystick(player.OnScreen(box.GetObject().Position()) - player.OnScreen(player.PlayerPosition()),
            0.01);
        after = Now();
    }
    ASSERT_TRUE(box.IsTaken());
    double shownAt = -1.0;
    // Gives up after 150 short waits; shownAt then stays negative and the check below fails.
    for (int frame = 0; frame < 150 && shownAt < 0.0; ++frame) {
        player.StandStill(0.01);
        if (player.IsShown("PromoCanvas/SkinPanel"))
            shownAt = Now();
    }
    ASSERT_GT(shownAt, 0.0) << "the skin panel opens";
    EXPECT_LE(shownAt - after, 0.9 + 1e-6);
    EXPECT_GE(shownAt - before, 0.9 - 1e-6);
    // Steps back and walks into the box a second time: no further panel may open.
    player.WalkTo(box.GetObject().Position() + Vec3 { 0, 0, -3 }, 10.0);
    player.WalkTo(box.GetObject().Position(), 10.0);
    EXPECT_TRUE(player.IsShown("PromoCanvas/SkinPanel"));
    EXPECT_FALSE(player.IsShown("PromoCanvas/PetPanel"));
    EXPECT_FALSE(player.IsShown("PromoCanvas/CarPanel"));
}

TEST_F(PromoEndToEnd, CameraTourThenFollowAtOneHeight)
{
    ASSERT_TRUE(OpenPromo("PromoCamera"));
    ScriptedPlayer& player = Person();
    const engine::Object& cam = Find("Main Camera");
    const Vec3 start = cam.Position();
    // The stops' local positions are compared with the camera's world position, because the tour
    // uses them as they stand.
    const Vec3 bigVac = Find("PCam_Tour/BigVac").LocalPosition();
    const Vec3 second = Find("PCam_Tour/SecondPos").LocalPosition();
    // Each look is 0.05 s away from an edge of the timeline: just after the arrival at 1.5 s, just
    // before the departure at 4.5 s, just after the second arrival at 6 s and the return at 10 s.
    player.StandStill(1.55);
    EXPECT_LT(Vec3::Distance(cam.Position(), bigVac), 0.05f) << Show(cam.Position());
    player.StandStill(2.9); // 4.45 s
    EXPECT_LT(Vec3::Distance(cam.Position(), bigVac), 0.05f) << "held 3 s from the arrival";
    player.StandStill(1.6); // 6.05 s
    EXPECT_LT(Vec3::Distance(cam.Position(), second), 0.05f) << Show(cam.Position());
    player.StandStill(4.0); // 10.05 s
    EXPECT_LT(Vec3::Distance(cam.Position(), start), 0.05f) << "home behind the player";

    const Vec3 playerStart = player.PlayerPosition();
    for (const Vec3 to : { Vec3 { -6, 0, 2 }, Vec3 { 5, 0, 4 }, Vec3 { 3, 0, -5 } }) {
        ASSERT_TRUE(player.WalkTo(to, 15.0, ScriptedPlayer::Steering::Joystick, 0.4f));
        EXPECT_NEAR(cam.Position().y, start.y, 1e-4f) << "the camera never changes height";
        player.StandStill(2.0);
        // Measured from where the player really stands, as a walk may end a little short of its
        // target. The camera must have shifted by the same vector once the 2 s have let it catch
        // up.
        const Vec3 moved = player.PlayerPosition() - playerStart;
        EXPECT_LT(Vec3::Distance(cam.Position(), start + moved), 0.05f) << Show(cam.Position());
    }
}

} // namespace
} // namespace promo_test
