/*
 * Builds sequences of tweens, intervals and callbacks on objects of a test world, runs game time
 * forward and samples the objects at chosen moments. The builder calls lay items out on a
 * timeline; nothing moves until the fixture runs frames. Callbacks leave their mark in a trace or
 * a counter, so their order and number can be checked as well as the positions. The later tests
 * cover loops, nesting, and the end of a target or of the whole sequence.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;

class SequenceTest : public testing_support::WorldTest {
protected:
    void Mark(const char* what)
    {
        char line[64];
        std::snprintf(line, sizeof line, "%s@%.2f", what, static_cast<double>(engine::Time::timeMicros()) / 1e6);
        trace.push_back(line);
    }
    std::vector<std::string> trace;
};

TEST_F(SequenceTest, TimelinePlacesAppendJoinInsertIntervalAndCallbacks)
{
    engine::Object& o = W().CreateObject("Box");
    // The timeline in seconds: first move 0 to 1, scale 0 to 0.5 because a join starts with the
    // item appended before it, interval 1 to 1.5, callback at 1.5, second move 1.5 to 2.5.
    // InsertCallback takes an absolute time and leaves the length alone.
    Sequence s = Sequence::Create()
                     .Append(Tween::MoveX(o, 1.0f, 1.0f).SetEase(Ease::Linear))
                     .Join(Tween::Scale(o, 2.0f, 0.5f).SetEase(Ease::Linear))
                     .AppendInterval(0.5f)
                     .AppendCallback([&] { Mark("callback"); })
                     .Append(Tween::MoveX(o, 3.0f, 1.0f).SetEase(Ease::Linear))
                     .InsertCallback(0.25f, [&] { Mark("inserted"); })
                     .OnComplete([&] { Mark("done"); });
    // The length is known as soon as the sequence is built, before any frame has run.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    RunFor(0.25);
    EXPECT_NEAR(o.Position().x, 0.25f, 1e-5f);
    EXPECT_NEAR(o.LocalScale().x, 1.5f, 1e-5f) << "joined: runs alongside the first move";
    RunFor(0.75);
    EXPECT_EQ(o.Position().x, 1.0f);
    EXPECT_EQ(o.LocalScale().x, 2.0f);
    RunFor(0.25);
    EXPECT_EQ(o.Position().x, 1.0f) << "the interval holds";
    RunFor(0.75);
    EXPECT_NEAR(o.Position().x, 2.0f, 1e-5f) << "the second move starts where the first ended";
    RunFor(0.5);
    EXPECT_EQ(o.Position().x, 3.0f);
    EXPECT_FALSE(s.IsActive());
    // The order follows the timeline and not the builder calls: the inserted callback was added
    // after the other one but runs first.
    const std::vector<std::string> expected { "inserted@0.25", "callback@1.50", "done@2.50" };
    EXPECT_EQ(trace, expected);
}

TEST_F(SequenceTest, EndlessRestartingPulseReturnsToItsBase)
{
    engine::Object& o = W().CreateObject("Pulse");
    Sequence::Create()
        .Append(Tween::Scale(o, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::Scale(o, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1);
    struct Sample {
        double at;
        float scale;
    };
    // One loop lasts 1 s, 0.5 s up and 0.5 s down. At 10.6 s the loop is 0.6 s in, so the second
    // tween has run 0.1 s of its 0.5 s: 2 - 0.2 = 1.8. Starting again from the wrong base would
    // show up as drift by then.
    const Sample samples[] = { { 0.25, 1.5f }, { 0.75, 1.5f }, { 1.0, 1.0f }, { 1.25, 1.5f }, { 10.6, 1.8f } };
    double now = 0.0;
    for (const Sample& s : samples) {
        // The sample times are absolute, so only the time since the previous sample is run.
        RunFor(s.at - now);
        now = s.at;
        EXPECT_NEAR(o.LocalScale().x, s.scale, 1e-4f) << "at " << s.at << " s";
    }
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards)
{
    engine::Object& o = W().CreateObject("Box");
    int callbacks = 0;
    // One pass lasts 2 s and the callback sits at its very end, which is also the turning point of
    // the yoyo. Both passes take 4 s.
    Sequence s = Sequence::Create()
                     .Append(Tween::MoveX(o, 2.0f, 1.0f).SetEase(Ease::Linear))
                     .Append(Tween::MoveZ(o, 1.0f, 1.0f).SetEase(Ease::Linear))
                     .AppendCallback([&] { ++callbacks; })
                     .SetLoops(2, LoopType::Yoyo);
    // 2.5 s is 0.5 s into the way back, so the z move, last on the way out, is the first to be
    // undone.
    RunFor(2.5);
    EXPECT_NEAR(o.Position().z, 0.5f, 1e-5f);
    EXPECT_EQ(o.Position().x, 2.0f);
    // At 3.5 s the timeline stands at 0.5 s: z is back at its start and x is halfway through its
    // own move.
    RunFor(1.0);
    EXPECT_EQ(o.Position().z, 0.0f);
    EXPECT_NEAR(o.Position().x, 1.0f, 1e-5f);
    RunFor(0.5);
    EXPECT_EQ(o.Position(), (Vec3 { 0, 0, 0 }));
    EXPECT_EQ(callbacks, 1) << "callbacks run going forwards only";
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ADestroyedTargetDropsOnlyItsOwnTween)
{
    engine::Object& a = W().CreateObject("A");
    engine::Object& b = W().CreateObject("B");
    bool done = false;
    Sequence::Create()
        .Append(Tween::MoveX(a, 1.0f, 1.0f))
        .Append(Tween::MoveX(b, 1.0f, 1.0f))
        .OnComplete([&] { done = true; });
    RunFor(0.5);
    W().Destroy(a);
    // This brings the total to exactly 2 s, the length of both moves. The dropped tween must
    // therefore neither lengthen the timeline nor stop the sequence from completing.
    RunFor(1.5);
    EXPECT_EQ(b.Position().x, 1.0f);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, NestedSequencePlaysAsOneItem)
{
    engine::Object& o = W().CreateObject("Box");
    Sequence inner = Sequence::Create()
                         .Append(Tween::MoveX(o, 1.0f, 0.5f).SetEase(Ease::Linear))
                         .Append(Tween::MoveX(o, 0.0f, 0.5f).SetEase(Ease::Linear));
    // AsTween hands the inner sequence over as one item of 1 s, its full length, so the move on y
    // begins at 1 s.
    Sequence::Create().Append(inner.AsTween()).Append(Tween::MoveY(o, 1.0f, 1.0f).SetEase(Ease::Linear));
    RunFor(0.75);
    EXPECT_NEAR(o.Position().x, 0.5f, 1e-5f);
    EXPECT_EQ(o.Position().y, 0.0f);
    RunFor(0.75);
    EXPECT_EQ(o.Position().x, 0.0f);
    EXPECT_NEAR(o.Position().y, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, KillingASequenceStopsItsTweensAndFreesThem)
{
    engine::Object& o = W().CreateObject("Box");
    Tween move = Tween::MoveX(o, 1.0f, 1.0f);
    // The callback is due at 1 s and the test runs for 1.5 s in all, so a sequence that survived
    // the kill would reach FAIL.
    Sequence s = Sequence::Create().Append(move).AppendCallback([] { FAIL() << "killed before its time"; });
    RunFor(0.5);
    EXPECT_TRUE(move.IsActive()) << "a nested tween lives as long as its sequence";
    const float at = o.Position().x;
    s.Kill();
    RunFor(1.0);
    EXPECT_EQ(o.Position().x, at);
    EXPECT_FALSE(move.IsActive());
    // The count covers the sequence and the tween inside it, so neither may be left behind in the
    // engine.
    EXPECT_EQ(engine::TweenEngine::Of(W()).ActiveCount(), 0u);
}

} // namespace
