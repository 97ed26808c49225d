/*
 * Ends tweens and sequences from inside their own callbacks, while the engine is still in the
 * middle of updating them. Two parameterized suites do this: the first counts the callbacks of a
 * single tween and checks where its target stands, the second compares the callback trace of a
 * sequence with the expected one. In both, the callbacks reach the handle through a reference to a
 * variable of the test body, which is filled before any frame runs.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

// A tween or sequence ended from inside one of its own callbacks: each callback runs once, nothing after a kill.
namespace {

using engine::KillMode;
using engine::Sequence;
using engine::Tween;

// The callback from which the tween is ended.
enum class From { OnUpdate, OnComplete };
// How it is ended: by Complete, by a kill that first jumps to the end, or by a kill that leaves
// the target where it is.
enum class End { Complete, KillComplete, KillStop };
// One way of ending a tween, with the counts and the position expected after 1 s, twice the length
// of the tween.
struct OwnCallbackCase {
    const char* name;
    From from;
    End end;
    int updates;   // Update callbacks seen in all.
    int completes; // Completion callbacks seen in all.
    float endX;    // Where the target stands afterwards.
};

class TweenEndedFromItsOwnCallback : public testing_support::WorldTest,
                                     public testing::WithParamInterface<OwnCallbackCase> { };

TEST_P(TweenEndedFromItsOwnCallback, RunsEachCallbackOnce)
{
    const OwnCallbackCase& c = GetParam();
    engine::Object& target = W().CreateObject("Target");
    int updates = 0;
    int completes = 0;
    // Declared before the callbacks that use it. They capture the variable and not its value, so
    // they see the handle assigned below by the time they run.
    Tween tween;
    auto end = [&] {
        if (c.end == End::Complete)
            tween.Complete();
        else
            tween.Kill(c.end == End::KillComplete ? KillMode::Complete : KillMode::Stop);
    };
    tween = Tween::MoveX(target, 2.0f, 0.5f)
                .SetEase(engine::Ease::Linear)
                .OnUpdate([&] {
                    // Counted before the tween is ended, so the update that ends it is included. A
                    // call that led back into this callback would raise the count past the
                    // expected one.
                    ++updates;
                    if (c.from == From::OnUpdate)
                        end();
                })
                .OnComplete([&] {
                    ++completes;
                    // The tween is already completing here, so ending it again must not bring a
                    // second completion.
                    if (c.from == From::OnComplete)
                        end();
                });
    RunFor(1.0);
    EXPECT_EQ(updates, c.updates);
    EXPECT_EQ(completes, c.completes);
    EXPECT_FLOAT_EQ(target.Position().x, c.endX);
    EXPECT_FALSE(tween.IsActive());
}

// A tween that runs its full 0.5 s gets 50 updates at 0.01 s each, the last one on the frame that
// completes it. Completing from the first update jumps to x = 2 without a further update call.
INSTANTIATE_TEST_SUITE_P(Cases, TweenEndedFromItsOwnCallback,
    testing::Values(OwnCallbackCase { "CompleteFromUpdate", From::OnUpdate, End::Complete, 1, 1, 2.0f },
        OwnCallbackCase { "KillCompleteFromUpdate", From::OnUpdate, End::KillComplete, 1, 1, 2.0f },
        // The first update (at 0.01 s of 0.5 s, linear) moved it 0.04.
        OwnCallbackCase { "KillFromUpdate", From::OnUpdate, End::KillStop, 1, 0, 0.04f },
        OwnCallbackCase { "CompleteFromComplete", From::OnComplete, End::Complete, 50, 1, 2.0f },
        OwnCallbackCase { "KillCompleteFromComplete", From::OnComplete, End::KillComplete, 50, 1, 2.0f }),
    [](const testing::TestParamInfo<OwnCallbackCase>& param) { return std::string(param.param.name); });

// Sequences whose callbacks kill or complete the sequence (or the one they are nested in).
struct SequenceCase {
    // Also becomes the suffix of the test name, which GoogleTest wants unique and made of letters
    // and digits.
    const char* name;
    // Builds the sequence; its callbacks record into the trace.
    std::function<Sequence(engine::World&, std::vector<std::string>&, Sequence& outer)> build;
    // The callbacks expected to run, in order. Both a missing entry and an extra one fail the
    // test.
    std::vector<std::string> trace;
};

class SequenceEndedFromItsOwnCallback : public testing_support::WorldTest,
                                        public testing::WithParamInterface<SequenceCase> { };

TEST_P(SequenceEndedFromItsOwnCallback, RunsNothingAfterAKillAndEachCallbackOnce)
{
    const SequenceCase& c = GetParam();
    std::vector<std::string> trace;
    Sequence outer;
    // The builder gets a reference to the same variable its result is assigned to. This works
    // because building runs no callback; the first one comes with the first frame of RunFor.
    outer = c.build(W(), trace, outer);
    // Longer than any of the timelines, the longest being 0.2 s, so a callback that wrongly
    // survived would have time to run.
    RunFor(1.0);
    EXPECT_EQ(trace, c.trace);
    EXPECT_FALSE(outer.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceEndedFromItsOwnCallback,
    testing::Values(
        SequenceCase { "KilledByItsFirstOfTwoCallbacksAtOneMoment",
            [](engine::World& w, std::vector<std::string>& log, Sequence& self) {
                // Both callbacks stand at 0.1 s and fall due in the same update. The kill in the
                // first must be noticed before the second is called.
                return Sequence::Create(w)
                    .AppendInterval(0.1f)
                    .AppendCallback([&log, &self] {
                        log.push_back("first");
                        self.Kill();
                    })
                    .AppendCallback([&log] { log.push_back("second"); })
                    .OnComplete([&log] { log.push_back("complete"); });
            },
            { "first" } },
        SequenceCase { "KilledByACallbackBeforeALaterOne",
            [](engine::World& w, std::vector<std::string>& log, Sequence& self) {
                return Sequence::Create(w)
                    .AppendCallback([&log, &self] {
                        log.push_back("first");
                        // The later callback is due 0.2 s after this, in another frame, so the
                        // kill must also hold across frames.
                        self.Kill();
                    })
                    .AppendInterval(0.2f)
                    .AppendCallback([&log] { log.push_back("later"); });
            },
            { "first" } },
        SequenceCase { "OuterKilledFromANestedSequence",
            [](engine::World& w, std::vector<std::string>& log, Sequence& self) {
                // The inner sequence starts at 0.05 s with two callbacks at one moment. Its first
                // kills the outer sequence, which must stop the inner one that is being played at
                // that time as well as what follows in the outer.
                Sequence inner = Sequence::Create(w)
                                     .AppendCallback([&log, &self] {
                                         log.push_back("inner first");
                                         self.Kill();
                                     })
                                     .AppendCallback([&log] { log.push_back("inner second"); });
                return Sequence::Create(w)
                    .AppendInterval(0.05f)
                    .Append(inner.AsTween())
                    .AppendCallback([&log] { log.push_back("outer after"); });
            },
            { "inner first" } },
        SequenceCase { "CompletedByItsOwnCallback",
            [](engine::World& w, std::vector<std::string>& log, Sequence& self) {
                return Sequence::Create(w)
                    .AppendCallback([&log, &self] {
                        log.push_back("first");
                        // Completing plays the rest of the timeline, so the callback at 0.2 s
                        // still runs, followed by the completion. The callback that made the call
                        // is not run again.
                        self.Complete();
                    })
                    .AppendInterval(0.2f)
                    .AppendCallback([&log] { log.push_back("later"); })
                    .OnComplete([&log] { log.push_back("complete"); });
            },
            { "first", "later", "complete" } },
        SequenceCase { "KillCompleteByItsOwnCallback",
            [](engine::World& w, std::vector<std::string>& log, Sequence& self) {
                return Sequence::Create(w)
                    .AppendCallback([&log, &self] {
                        log.push_back("first");
                        // A kill that completes first leaves the same trace as Complete, where a
                        // plain kill would leave "first" alone.
                        self.Kill(KillMode::Complete);
                    })
                    .AppendInterval(0.2f)
                    .AppendCallback([&log] { log.push_back("later"); })
                    .OnComplete([&log] { log.push_back("complete"); });
            },
            { "first", "later", "complete" } }),
    [](const testing::TestParamInfo<SequenceCase>& param) { return std::string(param.param.name); });

} // namespace
