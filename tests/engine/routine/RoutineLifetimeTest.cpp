/*
 * Checks when routines run, stop and give back their coroutine frames, and when delayed calls by
 * name fire. Worker offers routines that write to its log, often with the frame number counted
 * from the worker's creation, and Caller does the same for delayed calls, so most tests compare a
 * log with an expected list. The world advances 0.01 s per frame, which turns every wait into a
 * frame number: 0.03 s is three frames. Two counts back up the logs: the global liveFrames for
 * coroutine frames, and the scheduler's own count of live routines.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {

// Counts the routine frames alive: every routine below holds one of these as a local, so a frame that is never
// destroyed shows as a count that stays up (and as a leak in the sanitizer build).
int liveFrames = 0;
struct FrameGuard {
    FrameGuard() { ++liveFrames; }
    ~FrameGuard() { --liveFrames; }
    // A copy would lower the count in its destructor without having raised it, so copying is ruled
    // out.
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
};

// Each routine opens with a FrameGuard, which lives in the coroutine frame across every wait and
// goes only with that frame. A new routine added here needs one too, or the frame counts in the
// tests no longer cover it.
class Worker final : public engine::Component {
public:
    // Never ends by itself. It logs before it waits, so the first entry comes while StartRoutine
    // is still running.
    engine::Routine Ticking(double seconds)
    {
        FrameGuard guard;
        for (;;) {
            log.push_back("tick " + std::to_string(Frame()));
            co_await engine::WaitSeconds(seconds);
        }
    }
    // The same loop on real time, so a time scale of zero does not hold it.
    engine::Routine TickingReal(double seconds)
    {
        FrameGuard guard;
        for (;;) {
            log.push_back("real " + std::to_string(Frame()));
            co_await engine::WaitRealSeconds(seconds);
        }
    }
    engine::Routine WaitOnce(double seconds)
    {
        FrameGuard guard;
        co_await engine::WaitSeconds(seconds);
        log.push_back("woke " + std::to_string(Frame()));
    }
    // The tests that use it log only a few entries, so the condition stays false and the routine
    // waits until something stops it.
    engine::Routine WaitForever()
    {
        FrameGuard guard;
        co_await engine::WaitUntil([this] { return log.size() > 1000; });
    }
    // The frame keeps only the pointer to the label, so the text must outlive the wait; the caller
    // here passes string literals. Zero seconds selects the next frame instead of a timed wait.
    engine::Routine Labelled(double seconds, const char* label)
    {
        FrameGuard guard;
        if (seconds > 0)
            co_await engine::WaitSeconds(seconds);
        else
            co_await engine::NextFrame();
        log.push_back(std::string(label) + " " + std::to_string(Frame()));
    }
    // Stops itself through its own handle on the second pass; the rest of that stretch still runs.
    engine::Routine StopsItself()
    {
        FrameGuard guard;
        for (int pass = 0;; ++pass) {
            log.push_back("pass " + std::to_string(pass));
            // Pass 0 runs inside StartRoutine, before the test can store the returned handle in
            // self. Pass 1 is the first that can use it.
            if (pass == 1) {
                StopRoutine(self);
                log.push_back("after stop");
            }
            co_await engine::NextFrame();
        }
    }
    engine::Routine Starter()
    {
        FrameGuard guard;
        co_await engine::NextFrame();
        log.push_back("starter starts child");
        // Started, not awaited: the child gets its own handle and its own life. It begins at frame
        // 1 and is due at frame 4, while the starter goes on and ends at frame 2.
        started = StartRoutine(WaitOnce(0.03));
        log.push_back("starter goes on");
        co_await engine::WaitSeconds(0.01);
        log.push_back("starter ends " + std::to_string(Frame()));
    }
    // Calls itself to build a chain of awaited routines. Each level begins its own wait only after
    // the inner one has ended, so Child(1) has child 0 end at 0.05 s and child 1 at 0.10 s.
    engine::Routine Child(int depth)
    {
        FrameGuard guard;
        log.push_back("child " + std::to_string(depth) + " begins");
        if (depth > 0)
            co_await Child(depth - 1);
        co_await engine::WaitSeconds(0.05);
        log.push_back("child " + std::to_string(depth) + " ends");
    }
    engine::Routine Parent()
    {
        FrameGuard guard;
        log.push_back("parent begins");
        co_await Child(1);
        log.push_back("parent ends");
    }
    // Deactivates or destroys its own object before its first wait.
    enum class Leave { Deactivate, Destroy, StopAll };
    engine::Routine LeavesAtOnce(Leave how)
    {
        FrameGuard guard;
        if (how == Leave::Deactivate)
            GetObject().SetActive(false);
        else if (how == Leave::Destroy)
            GetWorld().Destroy(GetObject());
        else
            StopAllRoutines();
        // The stretch up to the first wait still runs after leaving, so one entry is expected. The
        // loop makes a wrong resume show as a second entry.
        for (;;) {
            log.push_back("still running " + std::to_string(Frame()));
            co_await engine::NextFrame();
        }
    }
    // A condition that destroys the routine's own object while it is being tested, then goes on reading its
    // capture (which lives in the routine's frame).
    engine::Routine ConditionDestroysOwner()
    {
        FrameGuard guard;
        co_await engine::WaitUntil([this] {
            GetWorld().Destroy(GetObject());
            log.push_back("condition after destroy");
            return true;
        });
        log.push_back("resumed after destroy");
    }
    // A condition kept in a named function object, which may capture anything.
    engine::Routine WaitNamed(std::string word)
    {
        // The word is taken by value, so the frame owns it; a reference could be dead by the time
        // the routine resumes.
        FrameGuard guard;
        // Held in the frame and used for both waits: until the last log entry is the word, then
        // for as long as it is.
        std::function<bool()> heard = [this, word] { return !log.empty() && log.back() == word; };
        co_await engine::WaitUntil(heard);
        log.push_back("heard " + word);
        co_await engine::WaitWhile(heard);
        log.push_back("no longer " + word);
    }

    // Frames since base, which lets expected logs hold plain small numbers however long the world
    // has already run.
    int64_t Frame() const { return engine::Time::frameCount() - base; }

    int64_t base = 0;
    std::vector<std::string> log;
    // Set by the test from what StartRoutine returns.
    engine::RoutineHandle self;
    // Set by Starter, so a test can ask about the child after stopping the starter.
    engine::RoutineHandle started;
};

class RoutineLifetimeTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The counter is global to the process, so a count left by a failed test must not reach
        // the next one.
        liveFrames = 0;
    }
    void TearDown() override
    {
        // The base class goes first because it ends the world; routines still waiting at the end
        // of a test lose their frames there, and only then can the count be zero.
        WorldTest::TearDown();
        EXPECT_EQ(liveFrames, 0) << "the world's end frees every routine frame";
    }
    // The world owns the worker. The reference is good only until its object is destroyed, so
    // tests that lose the object from inside a routine hold an engine::Ref as well.
    Worker& MakeWorker(const char* name = "W")
    {
        Worker& w = W().CreateObject(name).AddComponent<Worker>();
        w.base = W().FrameCount();
        return w;
    }
    // The scheduler's view of what is running. Tests check it beside liveFrames, since a record
    // could be gone while its coroutine frame stays.
    size_t Live() { return W().Routines().LiveCount(); }
};

TEST_F(RoutineLifetimeTest, StopRoutineFromInsideFinishesTheStretchThenFreesTheFrame)
{
    Worker& w = MakeWorker();
    w.self = w.StartRoutine(w.StopsItself());
    // Five frames leave room for passes 2 and later, so their absence shows that the stop held.
    W().RunFor(0.05);
    std::vector<std::string> expected { "pass 0", "pass 1", "after stop" };
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(Live(), 0u);
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineLifetimeTest, RoutineStartedFromAnotherRunsOnItsOwn)
{
    Worker& w = MakeWorker();
    w.StartRoutine(w.Starter());
    W().RunFor(0.1);
    // The child runs to its first wait inside StartRoutine, then both go on independently.
    std::vector<std::string> expected { "starter starts child", "starter goes on", "starter ends 2", "woke 4" };
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(Live(), 0u);
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineLifetimeTest, StoppingTheStarterLeavesTheStartedRoutineRunning)
{
    Worker& w = MakeWorker();
    engine::RoutineHandle starter = w.StartRoutine(w.Starter());
    W().Step(); // The starter has started the child and waits.
    // Stopped during its 0.01 s wait, the starter never logs its end, while the child still wakes
    // at frame 4.
    w.StopRoutine(starter);
    EXPECT_TRUE(w.IsRoutineRunning(w.started));
    W().RunFor(0.1);
    std::vector<std::string> expected { "starter starts child", "starter goes on", "woke 4" };
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineLifetimeTest, StoppingAParentMidChildFreesParentAndChildFrames)
{
    struct Case {
        const char* name;
        double stopAfter;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        { "stopped while the innermost child waits", 0.03,
            { "parent begins", "child 1 begins", "child 0 begins" } },
        { "stopped while the outer child waits", 0.07,
            { "parent begins", "child 1 begins", "child 0 begins", "child 0 ends" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker& w = MakeWorker();
        engine::RoutineHandle h = w.StartRoutine(w.Parent());
        // The whole chain begins inside StartRoutine, down to the innermost wait, so all three
        // guards exist before any step.
        EXPECT_EQ(liveFrames, 3) << "parent and two children";
        // Child 0 ends at 0.05 s and child 1 at 0.10 s, so 0.03 s stops the chain in the inner
        // wait and 0.07 s in the outer one.
        W().RunFor(c.stopAfter);
        w.StopRoutine(h);
        EXPECT_EQ(liveFrames, 0) << "every frame of the chain is destroyed at once";
        EXPECT_EQ(Live(), 0u);
        // Runs past the time when the chain would have ended, so a late resume would show in the
        // log.
        W().RunFor(0.2);
        EXPECT_EQ(w.log, c.log);
        W().Destroy(w.GetObject());
    }
}

TEST_F(RoutineLifetimeTest, AwaitedChainFinishesInOrder)
{
    Worker& w = MakeWorker();
    w.StartRoutine(w.Parent());
    // The two waits take 0.05 s each, one after the other, so the chain is done at 0.10 s.
    W().RunFor(0.2);
    std::vector<std::string> expected { "parent begins", "child 1 begins", "child 0 begins", "child 0 ends",
        "child 1 ends", "parent ends" };
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineLifetimeTest, DestroyedObjectFreesEveryFrameOfItsRoutines)
{
    Worker& w = MakeWorker();
    w.StartRoutine(w.Ticking(0.02));
    w.StartRoutine(w.TickingReal(0.02));
    w.StartRoutine(w.Parent());
    w.StartRoutine(w.WaitForever());
    W().RunFor(0.03);
    // One frame each for the two ticking routines and the endless wait, and three for Parent with
    // its two children, whose inner wait lasts until 0.05 s.
    EXPECT_EQ(liveFrames, 6);
    W().Destroy(w.GetObject());
    EXPECT_EQ(liveFrames, 0) << "routines stop and free their frames when the object is destroyed";
    EXPECT_EQ(Live(), 0u);
    // Old waits fall due in these frames and must find nothing to wake. The worker is not touched
    // after its destruction.
    W().RunFor(0.1);
}

// A routine that leaves (deactivates or destroys its object, or stops every routine of its component) before its
// first wait must not come back: its handle was not yet known when the stop came.
TEST_F(RoutineLifetimeTest, RoutineThatLeavesBeforeItsFirstWaitDoesNotResume)
{
    struct Case {
        const char* name;
        Worker::Leave how;
    };
    const Case cases[] = {
        { "deactivates its object", Worker::Leave::Deactivate },
        { "destroys its object", Worker::Leave::Destroy },
        { "stops all routines of its component", Worker::Leave::StopAll },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker& w = MakeWorker();
        // One case destroys the worker inside StartRoutine, so it is looked up again through this
        // handle before each later use.
        engine::Ref<Worker> ref(w);
        engine::RoutineHandle h = w.StartRoutine(w.LeavesAtOnce(c.how));
        EXPECT_FALSE(h) << "no handle for a routine that is already stopped";
        EXPECT_EQ(Live(), 0u);
        EXPECT_EQ(liveFrames, 0);
        W().RunFor(0.05);
        if (Worker* alive = ref.Get()) {
            EXPECT_EQ(alive->log, std::vector<std::string> { "still running 0" });
            if (c.how == Worker::Leave::Deactivate) {
                alive->GetObject().SetActive(true);
                // A routine that was only suspended by the deactivation would go on here and add a
                // second entry.
                W().RunFor(0.05);
                EXPECT_EQ(alive->log.size(), 1u) << "no resume on reactivation";
            }
            W().Destroy(alive->GetObject());
        }
    }
}

// A record freed by a stopped routine is used again by the next one; what the stopped routine was waiting for must
// not wake its successor.
TEST_F(RoutineLifetimeTest, StoppedRoutinesWaitDoesNotWakeTheRoutineThatTakesItsPlace)
{
    Worker& w = MakeWorker();
    engine::RoutineHandle first = w.StartRoutine(w.Ticking(0.05));
    engine::RoutineHandle cond = w.StartRoutine(w.WaitForever());
    w.StopRoutine(first);
    w.StopRoutine(cond);
    // Drops the "tick 0" that Ticking wrote when it started.
    w.log.clear();
    // Two routines were stopped and two are started, so both freed records can be taken again.
    w.StartRoutine(w.WaitOnce(1.0));
    w.StartRoutine(w.WaitOnce(1.0));
    // Covers the moment at 0.05 s when the stopped timed wait was due; the new waits still have
    // half a second to go.
    W().RunFor(0.5);
    EXPECT_TRUE(w.log.empty()) << "woke early: " << (w.log.empty() ? "" : w.log.front());
    W().RunFor(0.6);
    std::vector<std::string> expected { "woke 100", "woke 100" };
    EXPECT_EQ(w.log, expected);
}

TEST_F(RoutineLifetimeTest, ConditionThatDestroysItsOwnerEndsTheRoutineSafely)
{
    Worker& w = MakeWorker();
    engine::Ref<Worker> ref(w);
    w.StartRoutine(w.ConditionDestroysOwner());
    // After this step the worker is gone, so only the Ref and the two counts are looked at.
    W().Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(liveFrames, 0);
    EXPECT_EQ(Live(), 0u);
}

TEST_F(RoutineLifetimeTest, NamedConditionWithOwningCapturesWaitsAndIsFreed)
{
    struct Case {
        const char* name;
        bool stopWhileWaiting;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        { "runs to the end", false, { "a long word that the string keeps on the heap", "heard a long word that the "
                                        "string keeps on the heap", "other", "no longer a long word that the string "
                                        "keeps on the heap" } },
        { "stopped while waiting", true, { "other" } },
    };
    // Long enough to need heap memory, so a captured copy that is never destroyed shows as a leak
    // in a sanitizer build.
    const std::string word = "a long word that the string keeps on the heap";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worker& w = MakeWorker();
        engine::RoutineHandle h = w.StartRoutine(w.WaitNamed(word));
        // The log is still empty, so the condition is false and the routine stays in its first
        // wait.
        W().Step();
        if (c.stopWhileWaiting) {
            w.log.push_back("other");
            w.StopRoutine(h);
        } else {
            w.log.push_back(word);
            // The routine logs "heard ..." here, which already makes the condition false again.
            // "other" still comes before "no longer ...", so the second wait does not end in the
            // step that begins it.
            W().Step();
            w.log.push_back("other");
        }
        W().RunFor(0.05);
        EXPECT_EQ(w.log, c.log);
        EXPECT_EQ(liveFrames, 0);
        W().Destroy(w.GetObject());
    }
}

TEST_F(RoutineLifetimeTest, RealWaitsRunAtTimeScaleZeroWhileGameWaitsHold)
{
    Worker& w = MakeWorker();
    W().SetTimeScale(0.0f);
    w.StartRoutine(w.TickingReal(0.03));
    w.StartRoutine(w.WaitOnce(0.01));
    // Ten frames pass although game time stands still: the real wait fires at 3, 6 and 9, the game
    // wait not at all.
    W().RunFor(0.1);
    std::vector<std::string> expected { "real 0", "real 3", "real 6", "real 9" };
    EXPECT_EQ(w.log, expected);
    EXPECT_EQ(engine::Time::timeMicros(), 0);
    W().SetTimeScale(1.0f);
    // One frame of running time is all that the 0.01 s wait needs, so it wakes at frame 11.
    W().RunFor(0.01);
    EXPECT_EQ(w.log.back(), "woke 11") << "the game wait goes on once time runs again";
}

// A game wait begun under one time scale ends when the game time is reached, whatever the scale does meanwhile.
TEST_F(RoutineLifetimeTest, GameWaitFollowsTimeScaleChangesDuringTheWait)
{
    struct Case {
        const char* name;
        float before;
        float after;
        // Counted from the frame in which the wait begins.
        int64_t wokeAt;
    };
    const Case cases[] = {
        // 10 frames at 0.5 give 0.05 s; the other 0.95 s at full speed take 95 frames.
        { "scale rises from 0.5 to 1", 0.5f, 1.0f, 105 },
        // 10 frames give 0.1 s; 0.9 s at half speed take 180 frames.
        { "scale falls from 1 to 0.5", 1.0f, 0.5f, 190 },
        // 10 frames at 0.5 give 0.05 s; 0.95 s at double speed take 48 frames (the last one overshoots).
        { "scale rises from 0.5 to 2", 0.5f, 2.0f, 58 },
        { "scale leaves zero", 0.0f, 1.0f, 110 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W().SetTimeScale(c.before);
        // The worker is made after this step, so its base and its wait both start with the first
        // scale already set.
        W().Step();
        Worker& w = MakeWorker();
        w.StartRoutine(w.WaitOnce(1.0));
        // Ten frames under the first scale. From zero they add no game time, so the whole second
        // is still to come and the wait ends at frame 110.
        W().RunFor(0.1);
        W().SetTimeScale(c.after);
        // 300 frames, more than the 180 that the slowest case still needs.
        W().RunFor(3.0);
        EXPECT_EQ(w.log, std::vector<std::string> { "woke " + std::to_string(c.wokeAt) });
        W().Destroy(w.GetObject());
    }
}

class Caller final : public engine::Component {
public:
    std::vector<std::string> calls;
    // A repeat of zero makes a single call; anything above it makes a call that goes on until
    // cancelled.
    void Add(const char* name, float delay, float repeat)
    {
        // The callback outlives this function and perhaps the caller's string, so it carries its
        // own copy of the text and not the pointer.
        std::string text = name;
        auto call = [this, text] { calls.push_back(text + " " + std::to_string(engine::Time::frameCount() - base)); };
        if (repeat > 0)
            InvokeRepeating(name, delay, repeat, call);
        else
            Invoke(name, delay, call);
    }
    int64_t base = 0;
};

TEST_F(RoutineLifetimeTest, DelayedCallsByName)
{
    struct Case {
        const char* name;
        const char* cancel; // Cancelled after 0.06 s; "*" cancels every name, "" nothing.
        std::vector<std::string> calls;
        std::vector<bool> invokingAfter; // IsInvoking of "Once", "Tick", "Late" at the end.
    };
    const Case cases[] = {
        { "nothing cancelled", "", { "Tick 2", "Once 3", "Tick 5", "Tick 8", "Late 10", "Tick 11" },
            { false, true, false } },
        { "one name cancelled", "Tick", { "Tick 2", "Once 3", "Tick 5", "Late 10" }, { false, false, false } },
        { "a name not in use", "Other", { "Tick 2", "Once 3", "Tick 5", "Tick 8", "Late 10", "Tick 11" },
            { false, true, false } },
        { "every name cancelled", "*", { "Tick 2", "Once 3", "Tick 5" }, { false, false, false } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Caller& caller = W().CreateObject("C").AddComponent<Caller>();
        caller.base = W().FrameCount();
        caller.Add("Once", 0.03f, 0);
        caller.Add("Tick", 0.02f, 0.03f);
        caller.Add("Late", 0.1f, 0);
        EXPECT_TRUE(caller.IsInvoking("Once"));
        EXPECT_FALSE(caller.IsInvoking("Other"));
        // Six frames: Once has fired at 3 and Tick at 2 and 5. A cancel here can still prevent
        // Tick at 8 and 11 and Late at 10.
        W().RunFor(0.06);
        if (std::string(c.cancel) == "*")
            caller.CancelInvoke();
        else if (*c.cancel != '\0')
            caller.CancelInvoke(c.cancel);
        W().RunFor(0.06);
        EXPECT_EQ(caller.calls, c.calls);
        // After twelve frames Once and Late are used up, while an uncancelled Tick is still
        // pending for frame 14 and so counts as invoking.
        std::vector<bool> invoking { caller.IsInvoking("Once"), caller.IsInvoking("Tick"), caller.IsInvoking("Late") };
        EXPECT_EQ(invoking, c.invokingAfter);
        W().Destroy(caller.GetObject());
    }
}

// Names are kept in the call itself, up to 64 characters: long names are told apart by those, and a name built in
// a temporary string is the call's own.
TEST_F(RoutineLifetimeTest, DelayedCallsKeepLongAndBuiltNames)
{
    Caller& caller = W().CreateObject("C").AddComponent<Caller>();
    caller.base = W().FrameCount();
    const std::string a = std::string(64, 'a') + "-first";
    const std::string b = std::string(64, 'a') + "-other"; // the same as `a` in its first 64 characters
    const std::string c = "c" + std::string(70, 'x');
    caller.Add(a.c_str(), 0.03f, 0);
    // The temporary string is gone when this statement ends, so the later lookup of "Built7" works
    // only if the name was copied.
    caller.Add(std::string("Built" + std::to_string(7)).c_str(), 0.03f, 0);
    caller.Add(c.c_str(), 0.03f, 0);
    EXPECT_TRUE(caller.IsInvoking(a));
    EXPECT_TRUE(caller.IsInvoking("Built7"));
    // Short names must match whole; the beginning of one is not enough.
    EXPECT_FALSE(caller.IsInvoking("Built"));
    EXPECT_TRUE(caller.IsInvoking(b)) << "told apart by their first 64 characters only";
    // The name has 71 characters, so the cancel has to compare it in the same shortened form as
    // the stored one.
    caller.CancelInvoke(c);
    EXPECT_FALSE(caller.IsInvoking(c));
    W().RunFor(0.06);
    // The texts show the full names because Caller keeps them in its callback; the limit of 64
    // applies to the lookup only.
    const std::vector<std::string> expected { a + " 3", "Built7 3" };
    EXPECT_EQ(caller.calls, expected);
}

TEST_F(RoutineLifetimeTest, LongWaitsLandOnTheirExactFrame)
{
    struct Case {
        double seconds;
        int64_t frame;
    };
    // Around and past one turn of the engine's wait wheel, and far beyond.
    const Case cases[] = { { 0.63, 63 }, { 0.64, 64 }, { 0.65, 65 }, { 1.28, 128 }, { 1.29, 129 }, { 12.34, 1234 } };
    Worker& w = MakeWorker();
    // All waits begin in the same frame and the cases rise in length, so the log order is the case
    // order.
    for (const Case& c : cases)
        w.StartRoutine(w.WaitOnce(c.seconds));
    W().RunFor(13.0);
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back("woke " + std::to_string(c.frame));
    EXPECT_EQ(w.log, expected);
}

TEST_F(RoutineLifetimeTest, RoutinesDueInOneFrameResumeInTheOrderTheirWaitsBegan)
{
    struct Start {
        int64_t atFrame;
        double wait; // 0 is the next frame.
        const char* label;
    };
    // All are due at frame 100 (or 1000), whatever the length of their wait; long ones are placed again on their
    // way, short ones land straight in their frame.
    const Start starts[] = {
        { 0, 1.0, "A" }, { 0, 10.0, "far" }, { 36, 0.64, "B" }, { 50, 0.5, "C" }, { 99, 0, "D" }, { 990, 0.1, "E" },
    };
    Worker& w = MakeWorker();
    for (const Start& s : starts) {
        // Moves the world on to the start frame, at 100 frames per second: from frame 0 to 36 is
        // 0.36 s. The starts must therefore be listed in rising frame order.
        W().RunFor(static_cast<double>(s.atFrame - w.Frame()) / 100.0);
        ASSERT_EQ(w.Frame(), s.atFrame);
        w.StartRoutine(w.Labelled(s.wait, s.label));
    }
    W().RunFor(0.2);
    // The order follows the frame in which each wait began, not its length: A waits 100 frames and
    // D just one, yet both resume at 100, A first.
    std::vector<std::string> expected { "A 100", "B 100", "C 100", "D 100", "far 1000", "E 1000" };
    EXPECT_EQ(w.log, expected);
}

TEST_F(RoutineLifetimeTest, RepeatingCallKeepsItsCapturesFromCallToCall)
{
    Caller& caller = W().CreateObject("C").AddComponent<Caller>();
    // Kept on the heap so that a call which moved its captures away, or freed them, would show on
    // the next repeat.
    const std::string word = "a word long enough that the string keeps it on the heap";
    std::vector<std::string> heard;
    caller.InvokeRepeating("Say", 0.01f, 0.02f, [&heard, word] { heard.push_back(word.substr(0, 6)); });
    W().RunFor(0.1);
    // First at frame 1, then every second frame: 1, 3, 5, 7 and 9 within ten frames.
    EXPECT_EQ(heard, (std::vector<std::string>(5, "a word")));
}

TEST_F(RoutineLifetimeTest, DelayedCallCancelledFromInsideItselfDoesNotRepeat)
{
    Caller& caller = W().CreateObject("C").AddComponent<Caller>();
    int calls = 0;
    caller.InvokeRepeating("Tick", 0.01f, 0.01f, [&] {
        // The second call cancels its own name while it is running, so the callback must remain
        // usable until it returns.
        if (++calls == 2)
            caller.CancelInvoke("Tick");
    });
    // Without the cancel, ten frames would hold far more than two calls.
    W().RunFor(0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(caller.IsInvoking("Tick"));
}

} // namespace
