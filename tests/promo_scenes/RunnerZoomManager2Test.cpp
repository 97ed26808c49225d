/*
 * Checks the camera of one promotional scene: its opening tour, its two toggles and the runner
 * view asked for by state. The fixture opens the scene and keeps the starting pose; the tests let
 * time pass and compare the pose, the follow base and the lens with it. Two clocks are in use:
 * RunUntilSceneTime counts from the scene's first frame, RunFor from the present moment. Toggles
 * work only after the tour, so the tests of their effect finish it first.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/math/Quat.h"
#include "promo_scenes/RunnerZoomManager2.h"
#include "tests/promo_scenes/PromoSceneTest.h"

namespace promo_test {
namespace {

using engine::Vec3;

class RunnerCamera : public PromoSceneTest {
protected:
    // The base SetUp must come first, since OpenPromo loads into the world it prepares. A fatal
    // failure in here makes GoogleTest skip the test body, so the tests use camera without
    // checking it again.
    void SetUp() override
    {
        PromoSceneTest::SetUp();
        ASSERT_TRUE(OpenPromo("PromoCamera"));
        camera = game::RunnerZoomManager2::Instance();
        ASSERT_NE(camera, nullptr);
        start = camera->GetObject().Position();
        startRotation = camera->GetObject().Rotation();
    }
    engine::Object& Cam() { return camera->GetObject(); }
    static float Angle(engine::Quat a, engine::Quat b) { return engine::Quat::Angle(a, b); }
    // The camera is home at 10 s, so this ends 0.1 s later. It does nothing when that time has
    // already passed.
    void FinishTour() { RunUntilSceneTime(10.1); }

    game::RunnerZoomManager2* camera = nullptr;
    Vec3 start;
    engine::Quat startRotation;
};

// The tour's timeline, with the holds counted from the arrival at each stop: at the first stop from 1.5 s to 4.5 s,
// at the second from 6 s to 8.5 s, home at 10 s.
TEST_F(RunnerCamera, IntroTourHoldsEachStopFromItsArrivalThenReturnsHome)
{
    const engine::Object& bigVac = Find("PCam_Tour/BigVac");
    const engine::Object& second = Find("PCam_Tour/SecondPos");
    struct Moment {
        double at;
        const engine::Object* stop; // Null: at the starting pose.
        bool isBusy;
    };
    // Times must ascend, because RunUntilSceneTime cannot go back. Each hold is looked at just
    // after its start and just before its end, and 12 s shows that the camera stays home.
    const Moment moments[] = {
        { 1.55, &bigVac, true }, { 4.45, &bigVac, true }, { 6.05, &second, true }, { 8.45, &second, true },
        { 10.05, nullptr, false }, { 12.0, nullptr, false },
    };
    for (const Moment& m : moments) {
        RunUntilSceneTime(m.at);
        SCOPED_TRACE(testing::Message() << "at " << m.at << " s");
        const Vec3 wanted = m.stop != nullptr ? m.stop->LocalPosition() : start;
        const engine::Quat turn = m.stop != nullptr ? m.stop->LocalRotation() : startRotation;
        EXPECT_LT(Vec3::Distance(Cam().Position(), wanted), 0.05f) << Show(Cam().Position());
        EXPECT_LT(Angle(Cam().Rotation(), turn), 0.5f);
        EXPECT_EQ(camera->IsProcessing(), m.isBusy);
    }
}

TEST_F(RunnerCamera, TogglesAreIgnoredDuringTheTourAndOneAtATime)
{
    // 2 s lies within the first hold. The look comes at 3.5 s, still in the tour but later than
    // the 1 s a toggle would need, so an accepted one would show.
    RunUntilSceneTime(2.0);
    camera->ToggleZoom();
    camera->ToggleRotation();
    RunFor(1.5);
    EXPECT_FALSE(camera->IsZoomedOut());
    EXPECT_FALSE(camera->IsRotated());
    FinishTour();

    const Vec3 base = camera->FollowBase();
    camera->ToggleZoom();
    // Half of the 1 s move. The next look is 1.1 s after the first press, when the zoom out must
    // be complete and undisturbed by the two presses in between.
    RunFor(0.5);
    camera->ToggleZoom(); // Pressed while the first runs: ignored.
    camera->ToggleRotation();
    RunFor(0.6);
    EXPECT_TRUE(camera->IsZoomedOut());
    EXPECT_FALSE(camera->IsRotated());
    EXPECT_LT(Vec3::Distance(camera->FollowBase(), base + Vec3 { 0, 12, -12.5f }), 1e-3f) << Show(camera->FollowBase());
    camera->ToggleZoom();
    RunFor(1.1);
    EXPECT_FALSE(camera->IsZoomedOut());
    EXPECT_LT(Vec3::Distance(camera->FollowBase(), base), 1e-3f) << "back where it started";
}

TEST_F(RunnerCamera, ToggleRotationTurnsNarrowsAndShiftsTheBase)
{
    FinishTour();
    const Vec3 base = camera->FollowBase();
    engine::Camera* lens = engine::Camera::Main();
    ASSERT_NE(lens, nullptr);
    camera->ToggleRotation();
    // The lens reaches its angle in half the time the turn takes, hence one look after 0.51 s and
    // the next after 1.01 s.
    RunFor(0.51);
    EXPECT_NEAR(lens->fieldOfView, 45.0f, 1e-3f);
    RunFor(0.5);
    EXPECT_TRUE(camera->IsRotated());
    EXPECT_LT(Angle(Cam().Rotation(), engine::Quat::Euler(48, 180, 0)), 0.1f);
    EXPECT_LT(Vec3::Distance(camera->FollowBase(), base + Vec3 { 8, 0, 3 }), 1e-3f);
    camera->ToggleRotation();
    RunFor(1.01);
    EXPECT_FALSE(camera->IsRotated());
    EXPECT_LT(Angle(Cam().Rotation(), engine::Quat::Euler(51, 140, 0)), 0.1f);
    EXPECT_NEAR(lens->fieldOfView, 60.0f, 1e-3f);
    EXPECT_LT(Vec3::Distance(camera->FollowBase(), base), 1e-3f);
}

// The upgrade zone asks by state: the latest wish is applied once the running move ends, so the view is never left
// the wrong way round.
struct ViewCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    double firstAt;  // Scene seconds of the entry.
    double leaveAfter; // Seconds from the entry to the exit; negative: never leaves.
    bool isRunnerViewAtEnd;
};

class RunnerView : public RunnerCamera, public testing::WithParamInterface<ViewCase> { };

TEST_P(RunnerView, TheLatestRequestWins)
{
    const ViewCase& c = GetParam();
    // Read while the tour has barely begun, so the final comparison also requires the tour to
    // leave the follow base unchanged.
    const Vec3 base = camera->FollowBase();
    RunUntilSceneTime(c.firstAt);
    camera->SetRunnerView(true);
    if (c.leaveAfter >= 0.0) {
        RunFor(c.leaveAfter);
        camera->SetRunnerView(false);
    }
    // The latest request comes at 11 + 1.2 = 12.2 s and its turn needs about 1 s, so every case
    // has settled by now.
    RunUntilSceneTime(16.0);
    EXPECT_EQ(camera->IsRotated(), c.isRunnerViewAtEnd);
    EXPECT_FALSE(camera->IsProcessing());
    const Vec3 wanted = c.isRunnerViewAtEnd ? base + Vec3 { 8, 0, 3 } : base;
    EXPECT_LT(Vec3::Distance(camera->FollowBase(), wanted), 1e-3f) << Show(camera->FollowBase());
    EXPECT_NEAR(engine::Camera::Main()->fieldOfView, c.isRunnerViewAtEnd ? 45.0f : 60.0f, 1e-3f);
}

// QuickInAndOut leaves at 11.3 s, in the middle of the turn: that turn ends near 12 s and the way
// back near 13 s. EntryDuringTheTour asks at 2 s and has to wait until the tour ends at 10 s.
// InAndOutDuringTheTour takes its wish back at 3 s, so the normal view is what remains.
INSTANTIATE_TEST_SUITE_P(Requests, RunnerView,
    testing::Values(ViewCase { "StaysInAfterTheTour", 11.0, -1.0, true },
        ViewCase { "QuickInAndOut", 11.0, 0.3, false }, ViewCase { "EntryDuringTheTour", 2.0, -1.0, true },
        ViewCase { "InAndOutDuringTheTour", 2.0, 1.0, false }, ViewCase { "OutJustAfterTheTurn", 11.0, 1.2, false }),
    [](const testing::TestParamInfo<ViewCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace promo_test
