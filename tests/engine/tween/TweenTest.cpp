/*
 * Runs single tweens on objects, renderers, UI elements and plain values, and compares the results
 * with numbers worked out from the ease, the duration and the 0.01 s frame. A factory call
 * registers a tween with the engine of a world and returns a handle; the frames run by the fixture
 * advance it. The tests follow a tween through its start value, delay, loops, pausing and end,
 * then cover competing writers, lost targets, callbacks that start or kill tweens, and handles
 * used after their tween has ended or from another world.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/MeshRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Vec3;

// Compares axis by axis, so a failure names the axis that is off. Tests use it for values computed
// on the way, and compare exactly where a tween must land on its target.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

class TweenTest : public testing_support::WorldTest {
protected:
    engine::Object& Make(const char* name = "Target") { return W().CreateObject(name); }
    // Tweens still held by this world's engine. Zero after a test shows that ended tweens are
    // released and not merely idle.
    size_t Active() { return engine::TweenEngine::Of(W()).ActiveCount(); }
};

TEST_F(TweenTest, MoveFollowsTheDefaultEaseAndEndsExactlyOnTarget)
{
    engine::Object& o = Make();
    int completions = 0;
    Tween t = Tween::Move(o, { 10, 0, 0 }, 1.0f).OnComplete([&] { ++completions; });
    RunFor(0.5);
    EXPECT_NEAR(o.Position().x, 7.5f, 1e-4f) << "out-quad is three quarters of the way at half time";
    EXPECT_TRUE(t.IsActive());
    RunFor(0.49);
    // At 0.99 s the ease gives 1 - 0.01^2 = 0.9999, so x is 9.999: close, but the end value and
    // the completion must wait for the last frame.
    EXPECT_LT(o.Position().x, 10.0f);
    EXPECT_EQ(completions, 0);
    RunFor(0.01);
    EXPECT_EQ(o.Position(), (Vec3 { 10, 0, 0 }));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // More frames after the end must not complete the tween again.
    RunFor(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Active(), 0u);
}

// Made inside a frame, a tween has run 0 s at that frame's tween pass and ends `duration` of game time later.
class TweenMaker final : public engine::Component {
public:
    // Makes its tween once, on the first frame, from inside the component update. Tweens made by a
    // test between frames behave differently: the next frame moves them by a full 0.01 s.
    void Update() override
    {
        if (made)
            return;
        made = true;
        // Taken in the same frame as the tween is made, so the difference to endedAt is the true
        // length in game time.
        madeAt = engine::Time::timeMicros();
        Tween::LocalMove(GetObject(), { 0, 0, 4 }, 0.2f).SetEase(Ease::Linear).OnComplete([this] {
            endedAt = engine::Time::timeMicros();
        });
    }
    bool made = false;
    int64_t madeAt = 0;
    int64_t endedAt = 0;
};

TEST_F(TweenTest, TweenMadeDuringAFrameLastsItsDurationFromThatFrame)
{
    engine::Object& o = Make();
    TweenMaker& maker = o.AddComponent<TweenMaker>();
    W().Step();
    EXPECT_EQ(o.LocalPosition(), (Vec3 { 0, 0, 0 })) << "no time has passed for it yet";
    W().Step();
    // One frame of 0.01 s out of 0.2 s over 4 units: 4 * 0.05 = 0.2.
    EXPECT_NEAR(o.LocalPosition().z, 0.2f, 1e-5f);
    RunFor(0.5);
    EXPECT_EQ(maker.endedAt - maker.madeAt, 200000);
    EXPECT_EQ(o.LocalPosition(), (Vec3 { 0, 0, 4 }));
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds)
{
    engine::Object& o = Make();
    Tween::MoveX(o, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    RunFor(0.3);
    EXPECT_EQ(o.Position().x, 0.0f);
    // Moved by something else during the delay: the tween starts from here.
    o.SetPosition({ 4, 1, 2 });
    // The delay is over at 0.5 s and the tween reads its start here. Half of its 1 s later it is
    // halfway from 4 to 10, at 7; a start read on creation would give 5.
    RunFor(0.2);
    RunFor(0.5);
    ExpectNear(o.Position(), { 7, 1, 2 });
    RunFor(0.5);
    EXPECT_EQ(o.Position(), (Vec3 { 10, 1, 2 })) << "a move on x leaves y and z alone";
}

TEST_F(TweenTest, JumpPeaksAtItsHeightMidHopAndLandsOnTheEndPoint)
{
    engine::Object& o = Make();
    // The height follows a parabola, 4 * h * t * (1 - t) within a hop. A quarter of the way
    // through, that is 4 * 2 * 0.25 * 0.75 = 1.5.
    Tween::LocalJump(o, { 4, 0, 0 }, 2.0f, 1, 0.2f).SetEase(Ease::Linear);
    RunFor(0.05);
    ExpectNear(o.LocalPosition(), { 1, 1.5f, 0 });
    RunFor(0.05);
    ExpectNear(o.LocalPosition(), { 2, 2, 0 });
    RunFor(0.05);
    ExpectNear(o.LocalPosition(), { 3, 1.5f, 0 });
    RunFor(0.05);
    EXPECT_EQ(o.LocalPosition(), (Vec3 { 4, 0, 0 }));
}

TEST_F(TweenTest, JumpHopsKeepEvenTimingWhileTheEaseShapesTheLine)
{
    engine::Object& o = Make();
    o.SetPosition({ 0, 1, 0 });
    // Two hops over 0.4 s with the default out-quad: peaks at 0.1 s and 0.3 s, ground at 0.2 s.
    Tween::Jump(o, { 0, 1, 8 }, 1.0f, 2, 0.4f);
    RunFor(0.1);
    // The ease acts on the line alone: at a quarter of the time out-quad gives 1 - 0.75^2 =
    // 0.4375, so z is 3.5, while the height is already at its peak, 1 above the start height of 1.
    ExpectNear(o.Position(), { 0, 2, 3.5f });
    RunFor(0.1);
    ExpectNear(o.Position(), { 0, 1, 6 });
    RunFor(0.1);
    ExpectNear(o.Position(), { 0, 2, 7.5f });
    RunFor(0.1);
    EXPECT_EQ(o.Position(), (Vec3 { 0, 1, 8 }));
}

// Positions expected 0.5 s and 1.5 s after the start and at the end of the last loop. A loop lasts
// 1 s and covers 0 to 10.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float at0_5, at1_5, atEnd;
};

TEST_F(TweenTest, LoopsRestartYoyoOrAddUp)
{
    const LoopCase cases[] = {
        { "restart", LoopType::Restart, 2, 5, 5, 10 },
        { "yoyo comes back", LoopType::Yoyo, 2, 5, 5, 0 },
        { "yoyo with an odd count ends at the far end", LoopType::Yoyo, 3, 5, 5, 10 },
        { "incremental", LoopType::Incremental, 2, 5, 15, 20 },
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, because the previous one ends away from zero and would
        // change the start value.
        engine::Object& o = Make(c.name);
        int completions = 0;
        Tween::MoveX(o, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completions;
        });
        RunFor(0.5);
        EXPECT_NEAR(o.Position().x, c.at0_5, 1e-4f);
        RunFor(1.0);
        EXPECT_NEAR(o.Position().x, c.at1_5, 1e-4f);
        // The remaining time: 1.5 s have run, so two loops leave 0.5 s and three leave 1.5 s.
        RunFor(c.loops - 1.5);
        EXPECT_EQ(o.Position().x, c.atEnd);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, YoyoPlaysItsEaseBackwardsOnTheWayBack)
{
    engine::Object& o = Make();
    Tween::MoveX(o, 10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    RunFor(1.25);
    // A quarter of the way back is the out-quad curve read at 0.75: 1 - 0.25^2 = 0.9375 of the way out.
    EXPECT_NEAR(o.Position().x, 9.375f, 1e-4f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled)
{
    engine::Object& o = Make();
    Tween t = Tween::MoveX(o, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 200 full loops of 0.5 s and half of another. An even number of loops means the tween is on
    // its way out again, at 0.5.
    RunFor(100.25);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(o.Position().x, 0.5f, 1e-3f);
    t.Complete();
    EXPECT_TRUE(t.IsActive()) << "an endless tween has no end to complete to";
    // The kill takes effect at once, with no frame in between, and leaves the value where it
    // stood.
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    RunFor(0.1);
    EXPECT_NEAR(o.Position().x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently)
{
    engine::Object& o = Make();
    int completions = 0;
    int updates = 0;
    Tween t = Tween::Move(o, { 5, 0, 0 }, 1.0f).OnComplete([&] { ++completions; }).OnUpdate([&] { ++updates; });
    RunFor(0.5);
    // The number of updates so far depends on the frames run, so it is read here and not written
    // as a constant.
    const int updatesBefore = updates;
    W().Destroy(o);
    RunFor(1.0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, updatesBefore);
    // Losing the target counts as neither an update nor a completion, but the engine must still
    // let go of the tween.
    EXPECT_EQ(Active(), 0u);
}

TEST_F(TweenTest, InactiveTargetKeepsTweening)
{
    engine::Object& o = Make();
    Tween::Scale(o, 3.0f, 0.5f);
    RunFor(0.1);
    // Deactivating the object must not pause or drop the tween. The scale still has to arrive on
    // time, 0.5 s after the start.
    o.SetActive(false);
    RunFor(0.4);
    EXPECT_EQ(o.LocalScale(), (Vec3 { 3, 3, 3 }));
}

TEST_F(TweenTest, TheTweenUpdatedLastWins)
{
    engine::Object& o = Make();
    Tween::MoveX(o, 10.0f, 1.0f).SetEase(Ease::Linear);
    // Both tweens stay alive on the same value; starting the second does not kill the first.
    Tween::MoveX(o, -10.0f, 0.5f).SetEase(Ease::Linear);
    RunFor(0.25);
    // The newer tween writes after the older one. It started from 0.1, where the older one had put the value in
    // the same pass just before: halfway from there to -10.
    EXPECT_NEAR(o.Position().x, -4.95f, 1e-4f);
    RunFor(0.25);
    EXPECT_EQ(o.Position().x, -10.0f);
    RunFor(0.25);
    // The older tween went on counting time while it was overwritten. At 0.75 s of its 1 s it
    // writes 7.5, as if it had been alone.
    EXPECT_NEAR(o.Position().x, 7.5f, 1e-4f) << "once the newer one ends, the older one has the value again";
}

// Lowers a meter every frame, the way a draining bar does, while a tween raises it.
class Meter final : public engine::Component {
public:
    // Drains 0.02 per second of game time. The update runs before the tween pass of the frame, so
    // a tween on the same value has the last word.
    void Update() override { value -= engine::Time::deltaTime() * 0.02f; }
    float value = 0.5f;
};

TEST_F(TweenTest, ATweenWinsOverPerFrameWritesUntilItEnds)
{
    engine::Object& o = Make();
    Meter& meter = o.AddComponent<Meter>();
    // The meter is passed as the owner, while the value is read and written through the two
    // functions.
    Tween::To(meter, [&] { return meter.value; }, [&](float v) { meter.value = v; }, 0.75f, 0.2f);
    RunFor(0.2);
    EXPECT_EQ(meter.value, 0.75f);
    RunFor(0.1);
    // With the tween gone, the drain is visible again: 0.1 s * 0.02 = 0.002 below 0.75.
    EXPECT_NEAR(meter.value, 0.748f, 1e-5f);
}

TEST_F(TweenTest, KillByTargetStopsOrCompletes)
{
    engine::Object& a = Make("A");
    engine::Object& b = Make("B");
    int completions = 0;
    Tween::MoveX(a, 10.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween::Scale(a, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween::MoveX(b, 10.0f, 1.0f).OnComplete([&] { ++completions; });
    RunFor(0.5);
    const float stoppedAt = a.Position().x;
    // The return value counts the tweens ended on this target. The move and the scale of A are
    // both found, and the tween of B is left running.
    EXPECT_EQ(Tween::Kill(a), 2);
    RunFor(0.1);
    EXPECT_EQ(a.Position().x, stoppedAt);
    EXPECT_EQ(completions, 0);
    // This mode moves the target to its end value and runs the completion callback, in contrast to
    // the plain kill above.
    EXPECT_EQ(Tween::Kill(b, engine::KillMode::Complete), 1);
    EXPECT_EQ(b.Position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    // The tween of B has already ended, so there is nothing left to count.
    EXPECT_EQ(Tween::Kill(b), 0);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnce)
{
    engine::Object& o = Make();
    int completions = 0;
    Tween t = Tween::LocalMoveY(o, 3.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    RunFor(0.3);
    // Jumps past the remaining loops and not just to the end of the current one. Ending the first
    // loop would leave y at 3.
    t.Complete();
    EXPECT_EQ(o.LocalPosition().y, 0.0f) << "a two-loop yoyo ends where it began";
    EXPECT_EQ(completions, 1);
    t.Complete();
    RunFor(0.1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PausedTweensHoldAndResume)
{
    engine::Object& o = Make();
    Tween t = Tween::MoveZ(o, 1.0f, 1.0f).SetEase(Ease::Linear);
    RunFor(0.25);
    t.Pause();
    // A pause far longer than the tween: if paused time counted, it would have finished long
    // before Play.
    RunFor(5.0);
    EXPECT_NEAR(o.Position().z, 0.25f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    RunFor(0.25);
    EXPECT_NEAR(o.Position().z, 0.5f, 1e-5f);
}

TEST_F(TweenTest, RestartGoesBackToTheStartValue)
{
    engine::Object& o = Make();
    // Without this the tween would be released at 1 s and Restart would have nothing to act on.
    Tween t = Tween::MoveZ(o, 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(engine::AutoKill::No);
    RunFor(1.5);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()) << "kept after its end";
    t.Restart();
    // Checked before any frame runs, so Restart itself must write the start value back.
    EXPECT_EQ(o.Position().z, 0.0f);
    RunFor(0.5);
    EXPECT_NEAR(o.Position().z, 0.5f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileGameTimeStands)
{
    engine::Object& scaled = Make("Scaled");
    engine::Object& unscaled = Make("Unscaled");
    Tween::MoveX(scaled, 1.0f, 0.5f);
    // Unscaled tweens follow real time, which keeps running at time scale zero.
    Tween::MoveX(unscaled, 1.0f, 0.5f).SetUpdate(engine::TweenTime::Unscaled);
    W().SetTimeScale(0.0f);
    RunFor(1.0);
    EXPECT_EQ(scaled.Position().x, 0.0f);
    EXPECT_EQ(unscaled.Position().x, 1.0f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrTurnByAngles)
{
    engine::Object& a = Make("A");
    engine::Object& b = Make("B");
    // This one names an end rotation, reached by the shorter way. Halfway it is at 45 degrees,
    // where x and z of the forward vector are both about 0.707.
    Tween::Rotate(a, Vec3 { 0, 90, 0 }, 1.0f).SetEase(Ease::Linear);
    // This one adds angles. A full turn ends where it began, so taken as an end rotation it would
    // not move at all; here the halfway point faces backwards.
    Tween::LocalRotateBy(b, { 0, 360, 0 }, 1.0f).SetEase(Ease::Linear);
    RunFor(0.5);
    ExpectNear(a.Forward(), { 0.70710678f, 0, 0.70710678f });
    ExpectNear(b.Forward(), { 0, 0, -1 });
    RunFor(0.5);
    ExpectNear(a.Forward(), { 1, 0, 0 });
    ExpectNear(b.Forward(), { 0, 0, 1 });
}

TEST_F(TweenTest, RelativeAndSpeedBasedMoves)
{
    engine::Object& o = Make();
    o.SetLocalPosition({ 1, 0, 0 });
    // Speed-based turns the third argument into units per second, and relative makes 6 the
    // distance and not the end point. From x = 1 the tween runs 6 / 3 = 2 s and ends at 7. Taken
    // as absolute, the distance would be 5.
    Tween t = Tween::LocalMove(o, { 6, 0, 0 }, 3.0f).SetRelative().SetSpeedBased().SetEase(Ease::Linear);
    RunFor(1.0);
    EXPECT_NEAR(o.LocalPosition().x, 4.0f, 1e-4f) << "3 units per second";
    EXPECT_NEAR(t.Duration(), 2.0f, 1e-6f);
    RunFor(1.0);
    EXPECT_EQ(o.LocalPosition().x, 7.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, FadeChangesAlphaAndColourChangesTheRest)
{
    engine::Object& o = Make();
    engine::MeshRenderer& r = o.AddComponent<engine::MeshRenderer>();
    r.SetMainColor({ 1, 1, 1, 1 });
    Tween::ColorTo(r, engine::Color { 1, 0, 0, 1 }, 1.0f).SetEase(Ease::Linear);
    Tween::Fade(r, 0.0f, 0.5f).SetEase(Ease::Linear);
    RunFor(0.5);
    EXPECT_NEAR(r.MainColor().g, 0.5f, 1e-5f);
    // The colour tween writes alpha 1 each frame and the fade, made later, writes over it. The
    // fade still has the last word on the frame in which it ends.
    EXPECT_EQ(r.MainColor().a, 0.0f);
    RunFor(0.5);
    EXPECT_EQ(r.MainColor(), (engine::Color { 1, 0, 0, 1 })) << "the colour tween, made first, still sets alpha";
}

// Stands in for UI elements: an image's fill and a rect's anchored position.
class FakeImage final : public engine::Component,
                        public engine::FillTweenTarget,
                        public engine::AnchoredPositionTweenTarget {
public:
    float TweenFill() const override { return fill; }
    // The interface calls only store and return a field, so a test reads exactly what the tween
    // wrote.
    void SetTweenFill(float value) override { fill = value; }
    engine::Vec2 TweenAnchoredPosition() const override { return anchored; }
    void SetTweenAnchoredPosition(engine::Vec2 value) override { anchored = value; }
    float fill = 0.0f;
    engine::Vec2 anchored;
};

TEST_F(TweenTest, FillAndAnchoredPositionThroughTheirInterfaces)
{
    engine::Object& o = Make();
    FakeImage& image = o.AddComponent<FakeImage>();
    // The component is passed through the interfaces it implements, so the tween needs to know no
    // concrete UI class. Both tweens run on it side by side, one per interface.
    Tween::Fill(image, 1.0f, 0.4f).SetEase(Ease::Linear);
    Tween::AnchorPos(image, { 100, -50 }, 0.4f).SetEase(Ease::Linear);
    RunFor(0.1);
    EXPECT_NEAR(image.fill, 0.25f, 1e-5f);
    RunFor(0.3);
    EXPECT_EQ(image.fill, 1.0f);
    EXPECT_EQ(image.anchored, (engine::Vec2 { 100, -50 }));
}

TEST_F(TweenTest, UiImagesRectsAndCamerasHaveTheirOwnTweens)
{
    engine::Object& bar = Make("Bar");
    engine::Image& image = bar.AddComponent<engine::Image>();
    engine::UIRect& rect = engine::UIRect::Of(bar);
    image.SetFillAmount(0.0f);
    engine::Camera& camera = Make("Camera").AddComponent<engine::Camera>();
    Tween::Fill(image, 1.0f, 0.2f).SetEase(Ease::Linear);
    // Two loops of 0.4 s: red at the turning point, 0.4 s after the start, and back at the
    // original colour after 0.8 s. The checks below are placed at exactly these times.
    Tween::ColorTo(image, engine::Color { 1, 0, 0, 1 }, 0.4f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween::AnchorPos(rect, { 0, 200 }, 0.2f);
    Tween::SizeDelta(rect, { 0, 0 }, 0.2f);
    Tween::FieldOfView(camera, 55.0f, 0.5f).SetEase(Ease::Linear);
    RunFor(0.1);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 1e-5f);
    // A fifth of the 0.5 s has passed, so the angle has gone a fifth of the way from its default
    // of 60 to 55.
    EXPECT_NEAR(camera.fieldOfView, 59.0f, 1e-4f);
    RunFor(0.3);
    EXPECT_EQ(image.GetColor(), (engine::Color { 1, 0, 0, 1 }));
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2 { 0, 200 }));
    EXPECT_EQ(rect.SizeDelta(), (engine::Vec2 { 0, 0 }));
    RunFor(0.4);
    EXPECT_EQ(image.GetColor(), (engine::Color { 1, 1, 1, 1 })) << "the flash comes back to the colour it had";
    EXPECT_EQ(camera.fieldOfView, 55.0f);
    Tween::Fade(image, 0.0f, 0.1f);
    RunFor(0.1);
    EXPECT_EQ(image.Alpha(), 0.0f);
}

TEST_F(TweenTest, ValueTweenEndsWithItsOwner)
{
    engine::Object& o = Make();
    Meter& meter = o.AddComponent<Meter>();
    std::vector<float> seen;
    // The meter serves only as the owner that bounds the life of the tween; the values go to the
    // callback and never touch the meter.
    Tween t = Tween::Value(meter, 0.0f, 1.0f, 1.0f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    RunFor(0.02);
    // One call per frame and none when the tween is made. ASSERT stops the test here, because the
    // next line indexes the vector.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 0.02f, 1e-5f);
    // Only the component is destroyed and its object lives on, so the tween must follow the owner
    // it was given.
    W().Destroy(meter);
    RunFor(0.1);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens)
{
    engine::Object& o = Make();
    // Declared outside the callbacks, because the inner one uses it by reference long after the
    // outer one has returned.
    Tween second;
    Tween::MoveX(o, 1.0f, 0.1f).OnComplete([&] {
        second = Tween::MoveX(o, 2.0f, 0.1f).SetEase(Ease::Linear).OnUpdate([&] {
            // The second tween moves 0.1 per frame from 1. The limit lies between the steps 1.4
            // and 1.5, so rounding cannot shift the frame in which the kill happens.
            if (o.Position().x >= 1.45f)
                second.Kill();
        });
    });
    RunFor(0.1);
    EXPECT_EQ(o.Position().x, 1.0f);
    EXPECT_TRUE(second.IsActive());
    RunFor(0.5);
    EXPECT_NEAR(o.Position().x, 1.5f, 1e-4f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, HandlesOfEndedTweensAreInert)
{
    engine::Object& o = Make();
    Tween t = Tween::MoveX(o, 1.0f, 0.1f);
    RunFor(0.2);
    EXPECT_FALSE(t.IsActive());
    // Reusing the freed slot must not make the old handle reach the new tween.
    Tween fresh = Tween::MoveX(o, 5.0f, 1.0f);
    // Calls through a handle whose tween has ended are ignored, setters included.
    t.Kill();
    t.SetEase(Ease::Linear);
    EXPECT_TRUE(fresh.IsActive());
    // A default-made handle refers to no tween and reports itself as inactive.
    EXPECT_FALSE(Tween().IsActive());
}

// A tween handle works on the engine that made it, whichever world was made or stepped last.
TEST_F(TweenTest, AHandleActsInTheWorldOfItsTarget)
{
    auto other = std::make_unique<engine::World>();
    engine::Object& far = other->CreateObject("Far");
    W().Step(); // This world is the current one now; the tweens below run in the other.
    int completions = 0;
    // The handles are const and still accept Kill and Complete below, since those act on the tween
    // in the engine and not on the handle.
    const Tween move = Tween::Move(far, { 4, 0, 0 }, 0.2f).OnComplete([&completions] { ++completions; });
    EXPECT_TRUE(move.IsActive());
    other->RunFor(0.3);
    // RunFor was called on the other world, so the callback had to be registered with that world's
    // engine to run at all.
    EXPECT_EQ(completions, 1) << "the completion callback set through the handle ran";
    ExpectNear(far.Position(), { 4, 0, 0 });

    const Tween killed = Tween::Move(far, { 0, 0, 0 }, 1.0f);
    other->RunFor(0.1);
    // Makes the fixture's world the last one stepped again, so a kill sent to the current world
    // would miss the tween.
    W().Step();
    killed.Kill();
    EXPECT_FALSE(killed.IsActive());
    const Vec3 stoppedAt = far.Position();
    other->RunFor(1.0);
    ExpectNear(far.Position(), stoppedAt);

    const Tween completed = Tween::Move(far, { 0, 0, 9 }, 1.0f).OnComplete([&completions] { ++completions; });
    W().Step();
    completed.Complete();
    // Completing moves the target at once; the other world has run no frame since this tween was
    // made.
    ExpectNear(far.Position(), { 0, 0, 9 });
    EXPECT_EQ(completions, 2);
    other.reset();
}

} // namespace
