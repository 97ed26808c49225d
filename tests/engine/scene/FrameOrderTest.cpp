/*
 * Pins down the order of work inside a World frame, and which components hear of pause and quit.
 * Components and hooks append short strings to the shared Trace() list; a test steps the world and
 * compares the whole list, so a missing, extra or misplaced call fails it. Hooks are also added
 * and removed from inside a running pass. The fixture clears the list before a test body, and
 * tests whose setup logs something clear it again before the part they measure.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/TraceProbe.h"
#include "tests/support/TestWorld.h"

namespace trace_test {
namespace {

    using engine::FramePhase;
    using engine::Object;

    // Logs every per-frame callback; from its Start it runs a routine and a repeating delayed call, and in the
    // second frame's Update it destroys its victim.
    class Phases final : public TraceProbe {
    public:
        void Start() override
        {
            TraceProbe::Start();
            // Loop runs at once up to its first co_await, which is why its first line is logged
            // before the Start of V.
            StartRoutine(Loop());
            InvokeRepeating("Call", 0.01f, 0.01f, [this] { Log("delayed call"); });
        }
        void FixedUpdate() override { Log("FixedUpdate"); }
        void Update() override
        {
            Log("Update");
            // Counts before comparing, so the first frame gives 1 and the second gives 2. A victim
            // that is unset is skipped.
            if (++updates == 2 && victim.Get() != nullptr)
                GetWorld().Destroy(*victim.Get());
        }
        void LateUpdate() override { Log("LateUpdate"); }
        engine::Routine Loop()
        {
            Log("routine first stretch");
            for (;;) {
                co_await engine::NextFrame();
                Log("routine");
            }
        }
        engine::Ref<Object> victim;
        int updates = 0;
    };

    class FrameOrderTest : public testing_support::WorldTest {
    protected:
        void SetUp() override
        {
            WorldTest::SetUp();
            Trace().clear();
        }
        void HookEvery(FramePhase phase, const char* name)
        {
            // Captures the pointer, not the text, so name must outlive the hook; the callers pass
            // string literals.
            W().AddHook(phase, [name] { Trace().push_back(name); });
        }
    };

    TEST_F(FrameOrderTest, OneFrameRunsEveryPhaseInOrder)
    {
        HookEvery(FramePhase::Begin, "begin hook");
        HookEvery(FramePhase::Physics, "physics hook");
        HookEvery(FramePhase::Tweens, "tweens hook");
        HookEvery(FramePhase::End, "end hook");
        Phases& p = W().CreateObject("P").AddComponent<Phases>();
        Object& victim = W().CreateObject("V");
        victim.AddComponent<TraceProbe>();
        p.victim = engine::Ref<Object>(victim);
        Trace().clear();

        W().Step();
        W().Step();
        // The routine waits for the next frame, so it first resumes in frame 2, after Update and
        // ahead of the delayed call. V is destroyed from that frame's Update, yet its OnDisable
        // and OnDestroy wait until after the tweens hook.
        std::vector<std::string> expected {
            // Frame 1: the pending Starts come first, after the platform services.
            "begin hook", "P.Start", "P.routine first stretch", "V.Start", "P.FixedUpdate", "physics hook", "P.Update",
            "P.LateUpdate", "tweens hook", "end hook",
            // Frame 2.
            "begin hook", "P.FixedUpdate", "physics hook", "P.Update", "P.routine", "P.delayed call", "P.LateUpdate",
            "tweens hook", "V.OnDisable", "V.OnDestroy", "end hook"
        };
        EXPECT_EQ(Trace(), expected);
    }

    TEST_F(FrameOrderTest, HookAddedDuringAPassRunsFromTheNextOne)
    {
        bool added = false;
        W().AddHook(FramePhase::Begin, [&] {
            Trace().push_back("first");
            if (!std::exchange(added, true)) {
                // Enough hooks to move the list while this one runs.
                for (int i = 0; i < 64; ++i)
                    W().AddHook(FramePhase::Begin, [i] {
                        // One of the 64 logs, which keeps the expected list short: pass one gives
                        // "first", pass two gives "first" and "added".
                        if (i == 0)
                            Trace().push_back("added");
                    });
            }
        });
        W().Step();
        W().Step();
        std::vector<std::string> expected { "first", "first", "added" };
        EXPECT_EQ(Trace(), expected);
    }

    TEST_F(FrameOrderTest, HookMayRemoveItselfAndOthersWhileRunning)
    {
        // The capture owns memory, so a hook destroyed while it runs would read freed memory after RemoveHook.
        std::string word = "a word long enough to be kept on the heap by the string";
        engine::HookId self;
        engine::HookId other;
        // The ids are captured by reference because AddHook returns them after the lambda is made;
        // the hook reads them during Step, when both are set.
        self = W().AddHook(FramePhase::Physics, [this, word, &self, &other] {
            W().RemoveHook(self);
            W().RemoveHook(other);
            Trace().push_back("self ran: " + word.substr(0, 6));
        });
        other = W().AddHook(FramePhase::Physics, [] { Trace().push_back("other ran"); });
        HookEvery(FramePhase::Physics, "third");
        W().Step();
        W().Step();
        // The other hook stands behind self in the same pass, and is dropped before its turn even
        // in the first frame.
        std::vector<std::string> expected { "self ran: a word", "third", "third" };
        EXPECT_EQ(Trace(), expected);
    }

    class AppListener final : public TraceProbe {
    public:
        void OnApplicationPause(bool paused) override
        {
            Log(paused ? "paused" : "resumed");
            if (Object* v = victim.Get())
                GetWorld().Destroy(*v);
        }
        void OnApplicationQuit() override { Log("quit"); }
        engine::Ref<Object> victim;
    };

    TEST_F(FrameOrderTest, PauseResumeAndQuitReachActiveComponentsThenTheEvents)
    {
        AppListener& a = W().CreateObject("A").AddComponent<AppListener>();
        Object& off = W().CreateObject("Off");
        off.AddComponent<AppListener>();
        off.SetActive(false);
        AppListener& disabled = W().CreateObject("Disabled").AddComponent<AppListener>();
        disabled.SetEnabled(false);
        Object& victim = W().CreateObject("Victim");
        victim.AddComponent<AppListener>();
        // Victim was created between A and B, so it is still waiting for its pause call when A
        // destroys it.
        a.victim = engine::Ref<Object>(victim);
        Object& b = W().CreateObject("B");
        b.AddComponent<AppListener>();
        W().applicationPaused.SubscribeForever([](bool p) { Trace().push_back(p ? "event paused" : "event resumed"); });
        W().applicationQuitting.SubscribeForever([] { Trace().push_back("event quitting"); });
        W().Step();
        Trace().clear();

        W().SetPaused(true);
        EXPECT_TRUE(W().IsPaused());
        W().SetPaused(false);
        EXPECT_FALSE(W().IsPaused());
        W().Quit();
        // Off and Disabled stay silent, and the events follow the components. No Step runs after
        // the clear, so the victim's OnDisable and OnDestroy are not in the list either.
        std::vector<std::string> expected { "A.paused", "B.paused", "event paused", "A.resumed", "B.resumed",
            "event resumed", "A.quit", "B.quit", "event quitting" };
        EXPECT_EQ(Trace(), expected) << "a component destroyed by an earlier handler hears nothing";
    }

} // namespace
} // namespace trace_test
