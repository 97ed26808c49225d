/*
 * Checks what happens to event handlers, tweens, sequence callbacks and routines when the object
 * they depend on is destroyed, missing or inactive. The tests destroy an owner or target part of
 * the way through, then raise events or advance time and look at which callbacks still ran. Work
 * tied to live objects runs alongside in most of them, so that a system which simply did nothing
 * would fail too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Misuse.h"
#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

// The forms game code reaches for first, each of which ties a callback to a live owner or tolerates a gone target.
namespace {

using engine::Object;
using engine::Ref;
using engine::Tween;

class Listener final : public engine::Component {
public:
    // The handler captures this, so it must not outlive the component; the result is dropped
    // because Subscribe already ties the handler to it.
    void Listen(engine::Event<int>& event) { (void)Subscribe(event, [this](int v) { heard.push_back(v); }); }
    // The event carries no value, so -1 marks its arrival in the same list.
    void ListenOnce(engine::OneShotEvent<>& event) { Subscribe(event, [this] { heard.push_back(-1); }); }
    engine::Routine Idle() { co_await engine::NextFrame(); }
    std::vector<int> heard;
};

class SafeForms : public testing_support::WorldTest { };

TEST_F(SafeForms, SubscriptionEndsWithItsComponent)
{
    engine::Event<int> scored;
    engine::OneShotEvent<> ready;
    Listener& stays = W().CreateObject("Stays").AddComponent<Listener>();
    Listener& goes = W().CreateObject("Goes").AddComponent<Listener>();
    stays.Listen(scored);
    goes.Listen(scored);
    goes.ListenOnce(ready);
    scored.Raise(1);
    W().Destroy(goes.GetObject());
    scored.Raise(2); // At once, before the frame frees it: the handler is skipped already.
    ready.Raise();
    RunFor(0.02);
    scored.Raise(3); // After the free: a handler capturing a freed `this` would be a use after free.
    EXPECT_EQ(stays.heard, (std::vector<int> { 1, 2, 3 }));
    // Only the handler of "Stays" is left: the other one is removed from the event, not merely
    // skipped on each raise.
    EXPECT_EQ(scored.Count(), 1u);
}

TEST_F(SafeForms, TweensThroughAGoneHandleDoNothing)
{
    Object& kept = W().CreateObject("Kept");
    Ref<Object> gone(W().CreateObject("Gone"));
    W().Destroy(*gone.Get());
    // Lets the frame end, so the handle is tested against an object that is really freed and not
    // just marked.
    RunFor(0.02);
    ASSERT_EQ(gone.Get(), nullptr);

    // The whole chain is called on a tween that never started, so each setter has to accept that;
    // the callback would fail the test if it ran.
    Tween dead = Tween::Move(gone, { 1, 0, 0 }, 0.2f).SetEase(engine::Ease::Linear).OnComplete([] { FAIL(); });
    EXPECT_FALSE(dead.IsActive());
    EXPECT_EQ(Tween::Kill(gone), 0);
    Object* none = nullptr;
    EXPECT_FALSE(Tween::Scale(none, 2.0f, 0.2f).IsActive()) << "a null pointer is a gone target too";
    EXPECT_FALSE(Tween::Fade(Ref<engine::Image>(), 0.0f, 0.2f).IsActive());

    Tween live = Tween::MoveX(Ref<Object>(kept), 2.0f, 0.2f);
    EXPECT_TRUE(live.IsActive());
    // Runs past the 0.2 s duration, so the tween has reached its end value when it is checked.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(kept.Position().x, 2.0f);
}

TEST_F(SafeForms, OwnedTweenCallbacksAreSkippedOnceTheirOwnerIsGone)
{
    Object& mover = W().CreateObject("Mover");
    Listener& owner = W().CreateObject("Owner").AddComponent<Listener>();
    Listener& other = W().CreateObject("Other").AddComponent<Listener>();
    std::vector<std::string> trace;
    Tween::MoveX(mover, 1.0f, 0.1f)
        .OnUpdate(owner, [&trace] { trace.push_back("update"); })
        .OnComplete(owner, [&trace] { trace.push_back("complete"); });
    // Its callback belongs to the owner that is destroyed and its completion to another, so a
    // single sequence shows both outcomes.
    engine::Sequence::Create(W())
        .AppendInterval(0.1f)
        .AppendCallback(owner, [&trace] { trace.push_back("sequence callback"); })
        .OnComplete(other, [&trace] { trace.push_back("sequence complete (other owner)"); });
    // Five steps of 0.01 s give five update entries, half of the 0.1 s tween. The later sequence
    // completion is the sixth and last entry.
    RunFor(0.05);
    const size_t updatesBefore = trace.size();
    W().Destroy(owner.GetObject());
    RunFor(0.5);
    EXPECT_EQ(updatesBefore, 5u);
    EXPECT_EQ(trace.size(), 6u) << "only the callback whose owner lives ran after the destroy";
    EXPECT_EQ(trace.back(), "sequence complete (other owner)");
    EXPECT_FLOAT_EQ(mover.Position().x, 1.0f) << "the tween itself still ran: only the callbacks are owned";
}

TEST_F(SafeForms, DroppedRoutineOnAnInactiveObjectIsNoted)
{
    // The misuse counts are shared by the whole process, so earlier tests could otherwise add to
    // the count checked below.
    engine::Misuse::Reset();
    Object& hidden = W().CreateObject("Hidden");
    Listener& l = hidden.AddComponent<Listener>();
    hidden.SetActive(false);
    // The refusal is checked in all builds, the recorded note only in builds without NDEBUG.
    EXPECT_FALSE(l.StartRoutine(l.Idle()));
#ifndef NDEBUG
    EXPECT_EQ(engine::Misuse::Count("StartRoutine on an inactive or destroyed object: the routine was dropped"), 1u);
#endif
}

} // namespace
