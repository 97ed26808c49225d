/*
 * Drives the component that plays a tween described by its fields, from the moment its object
 * wakes to the moment the component is destroyed. Each test gets an inactive object from Make,
 * fills in the remaining fields, activates the object and then runs frames. The tests differ in
 * the play settings, which decide whether the tween starts by itself, loops, and is kept after its
 * end.
 */
#include <gtest/gtest.h>

#include "engine/anim/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::TweenAnimation;
using engine::TweenAnimationType;
using engine::Vec3;

class TweenAnimationTest : public testing_support::WorldTest {
protected:
    // Configured the way scene data sets it: fields first, then the object wakes.
    TweenAnimation& Make(TweenAnimationType type, engine::Object*& object)
    {
        engine::Object& o = W().CreateObject("Machine");
        // The object must sleep before the component is added; otherwise it could wake with
        // default fields. A test sets its own fields next and calls SetActive(true) last.
        o.SetActive(false);
        TweenAnimation& a = o.AddComponent<TweenAnimation>();
        a.animationType = type;
        a.ease = Ease::Linear;
        object = &o;
        return a;
    }
};

TEST_F(TweenAnimationTest, EndlessBobPlaysPausesAndResumes)
{
    engine::Object* o = nullptr;
    TweenAnimation& a = Make(TweenAnimationType::LocalMove, o);
    a.endValue = { 0, 1, 0 };
    a.duration = 0.5f;
    a.loops = -1;
    a.loopType = LoopType::Yoyo;
    o->SetActive(true);
    W().Step(); // Start makes the tween: it has run 0 s at the end of this frame.
    RunFor(0.25);
    EXPECT_NEAR(o->LocalPosition().y, 0.5f, 1e-4f);
    a.Pause();
    RunFor(1.0);
    EXPECT_NEAR(o->LocalPosition().y, 0.5f, 1e-4f);
    EXPECT_FALSE(a.IsPlaying());
    a.Play();
    // From 0.5 on the way up, 0.25 s reaches the top at 1 and another 0.25 s comes back to 0.5.
    // The second of pause must not count, or the phase would differ.
    RunFor(0.5);
    EXPECT_NEAR(o->LocalPosition().y, 0.5f, 1e-4f) << "up to the top and halfway down again";
    EXPECT_TRUE(a.IsPlaying());
}

TEST_F(TweenAnimationTest, WithoutAutoPlayNothingMovesUntilPlay)
{
    engine::Object* o = nullptr;
    TweenAnimation& a = Make(TweenAnimationType::Scale, o);
    a.endValue = { 2, 2, 2 };
    a.duration = 0.2f;
    a.autoPlay = false;
    o->SetActive(true);
    RunFor(1.0);
    EXPECT_EQ(o->LocalScale(), (Vec3 { 1, 1, 1 }));
    a.Play();
    RunFor(0.2);
    EXPECT_EQ(o->LocalScale(), (Vec3 { 2, 2, 2 }));
    // The tween was dropped when it finished, so Play has nothing left to run and the scale stays.
    a.Play();
    RunFor(0.2);
    EXPECT_EQ(o->LocalScale(), (Vec3 { 2, 2, 2 })) << "gone once finished";
    // The scale must leave the end value first: a tween remade from 2 to 2 would show no movement.
    // From 1, half of the 0.2 s gives 1.5.
    o->SetLocalScale({ 1, 1, 1 });
    a.Restart();
    RunFor(0.1);
    EXPECT_NEAR(o->LocalScale().x, 1.5f, 1e-4f) << "restart makes it again";
}

TEST_F(TweenAnimationTest, KeptAnimationReplaysFromItsStart)
{
    engine::Object* o = nullptr;
    TweenAnimation& a = Make(TweenAnimationType::LocalRotate, o);
    a.endValue = { 0, 90, 0 };
    a.isRelative = true;
    a.duration = 1.0f;
    // With the tween kept after its end, Play has something to rewind, unlike in the test above.
    a.autoKill = false;
    o->SetActive(true);
    RunFor(1.5);
    EXPECT_NEAR(o->Forward().x, 1.0f, 1e-4f);
    a.Play();
    RunFor(0.01);
    // The replay has already run one frame, which is 0.9 degrees of the 90. The cosine of that is
    // about 0.99988, hence a wider tolerance than above.
    EXPECT_NEAR(o->Forward().z, 1.0f, 1e-3f) << "back at the start angle";
}

TEST_F(TweenAnimationTest, FadeFindsTheColourOnItsTarget)
{
    engine::Object* o = nullptr;
    TweenAnimation& a = Make(TweenAnimationType::Fade, o);
    // Added after the animation but before the object wakes. The animation is never told about the
    // renderer and has to find it on the object.
    engine::MeshRenderer& r = o->AddComponent<engine::MeshRenderer>();
    a.endFloat = 0.0f;
    a.duration = 0.5f;
    o->SetActive(true);
    // A little longer than the 0.5 s fade, because the tween is made during the first frame and
    // has run 0 s at its end.
    RunFor(0.6);
    EXPECT_EQ(r.MainColor().a, 0.0f);
}

TEST_F(TweenAnimationTest, DestroyingTheComponentEndsItsTween)
{
    engine::Object* o = nullptr;
    TweenAnimation& a = Make(TweenAnimationType::Move, o);
    a.endValue = { 10, 0, 0 };
    o->SetActive(true);
    RunFor(0.5);
    // The handle is copied out because the component is destroyed below. The object itself stays
    // alive, so the tween must end through its component and not through the loss of its target.
    engine::Tween t = a.Current();
    EXPECT_TRUE(t.IsActive());
    W().Destroy(a);
    RunFor(0.1);
    EXPECT_FALSE(t.IsActive());
}

} // namespace
