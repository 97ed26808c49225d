/*
 * Checks in which frame engine routines start, wake and stop, in a test world where 0.01 s is one
 * frame. The tests put a Ticker on an object, start its coroutines through StartRoutine, advance
 * the world with RunFor or Step, and then read the Ticker's fields, a log or the count of live
 * routines. Frames are compared with a base taken from the world.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {

class Ticker final : public engine::Component {
public:
    // Ticks before it waits, so the first tick falls inside StartRoutine and n finished waits give
    // n + 1 ticks. The loop has no exit, so the routine ends only by being stopped.
    engine::Routine Every(double seconds)
    {
        for (;;) {
            ++ticks;
            frames.push_back(engine::Time::frameCount());
            co_await engine::WaitSeconds(seconds);
        }
    }
    engine::Routine Child(std::vector<std::string>* log)
    {
        log->push_back("child begins");
        co_await engine::WaitSeconds(0.02);
        log->push_back("child ends");
    }
    engine::Routine Parent(std::vector<std::string>* log)
    {
        log->push_back("parent begins");
        co_await Child(log);
        log->push_back("parent after child at frame " + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine UntilFlag()
    {
        co_await engine::WaitUntil([this] { return flag; });
        doneFrame = engine::Time::frameCount();
    }
    engine::Routine DeactivatesItself()
    {
        co_await engine::NextFrame();
        GetObject().SetActive(false);
        ++ticks; // Code after the deactivation still runs up to the next wait.
        co_await engine::NextFrame();
        ++ticks;
    }

    int ticks = 0;
    std::vector<int64_t> frames;
    bool flag = false;
    int64_t doneFrame = -1;
};

class RoutineTest : public testing_support::WorldTest {
protected:
    Ticker& MakeTicker()
    {
        engine::Object& o = W().CreateObject("T");
        return o.AddComponent<Ticker>();
    }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndWakesOnExactFrames)
{
    struct Case {
        const char* name;
        double wait;
        std::vector<int64_t> frames;
    };
    const Case cases[] = {
        { "0.04 s is four frames", 0.04, { 0, 4, 8 } },
        { "0.05 s is five frames", 0.05, { 0, 5, 10 } },
        { "0.1 s is ten frames", 0.1, { 0, 10, 20 } },
        { "a zero wait is the next frame", 0.0, { 0, 1, 2 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ticker& t = MakeTicker();
        engine::RoutineHandle h = t.StartRoutine(t.Every(c.wait));
        EXPECT_EQ(t.ticks, 1) << "runs to its first wait inside StartRoutine";
        int64_t base = W().FrameCount();
        // A wait of 0.04 s runs for 0.081 s, which takes in the wakes at frames 4 and 8. A zero
        // wait would leave only 0.001 s, so 0.015 s more is added to reach frames 1 and 2.
        W().RunFor(c.wait * 2 + 0.001 + (c.wait == 0 ? 0.015 : 0));
        std::vector<int64_t> rel;
        for (int64_t f : t.frames)
            rel.push_back(f - base);
        // Cuts wakes past the third but never pads, so a missing wake still fails the comparison.
        rel.resize(std::min<size_t>(rel.size(), 3));
        EXPECT_EQ(rel, c.frames);
        t.StopRoutine(h);
        W().Destroy(t.GetObject());
    }
}

TEST_F(RoutineTest, StopsOnDeactivationAndDoesNotResumeOnReactivation)
{
    Ticker& t = MakeTicker();
    t.StartRoutine(t.Every(0.01));
    W().RunFor(0.05);
    int before = t.ticks;
    t.GetObject().SetActive(false);
    W().RunFor(0.05);
    t.GetObject().SetActive(true);
    W().RunFor(0.05);
    EXPECT_EQ(t.ticks, before);
    EXPECT_EQ(W().Routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, RoutineDeactivatingItsOwnObjectFinishesItsStretchThenStops)
{
    Ticker& t = MakeTicker();
    t.StartRoutine(t.DeactivatesItself());
    W().RunFor(0.1);
    EXPECT_EQ(t.ticks, 1);
    EXPECT_EQ(W().Routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndStopAll)
{
    Ticker& t = MakeTicker();
    engine::RoutineHandle a = t.StartRoutine(t.Every(0.01));
    t.StartRoutine(t.Every(0.01));
    t.StopRoutine(a);
    EXPECT_FALSE(a);
    W().RunFor(0.03);
    // Each of the two StartRoutine calls ticks once; the routine left running then adds three
    // ticks in 0.03 s.
    EXPECT_EQ(t.ticks, 2 + 3);
    t.StopAllRoutines();
    W().RunFor(0.03);
    EXPECT_EQ(t.ticks, 5);
    EXPECT_EQ(W().Routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, DestroyStopsRoutinesAtOnce)
{
    Ticker& t = MakeTicker();
    t.StartRoutine(t.Every(0.01));
    W().Destroy(t.GetObject());
    // Read before the world steps again, so the routine must be gone when Destroy returns.
    EXPECT_EQ(W().Routines().LiveCount(), 0u);
    W().RunFor(0.05);
}

TEST_F(RoutineTest, AwaitedRoutineRunsInsideItsParent)
{
    Ticker& t = MakeTicker();
    std::vector<std::string> log;
    int64_t base = W().FrameCount();
    t.StartRoutine(t.Parent(&log));
    W().RunFor(0.05);
    // The child's 0.02 s wait ends two frames after the start, and the parent goes on in that same
    // frame, hence base + 2.
    std::vector<std::string> expected { "parent begins", "child begins", "child ends",
        "parent after child at frame " + std::to_string(base + 2) };
    EXPECT_EQ(log, expected);
}

TEST_F(RoutineTest, ConditionIsCheckedFromTheNextFrame)
{
    Ticker& t = MakeTicker();
    t.flag = true;
    int64_t base = W().FrameCount();
    t.StartRoutine(t.UntilFlag());
    // The flag is already true, yet the routine still waits: WaitUntil gives up the current frame
    // before its first check.
    EXPECT_EQ(t.doneFrame, -1);
    W().Step();
    EXPECT_EQ(t.doneFrame, base + 1);
}

TEST_F(RoutineTest, DelayedCallsSurviveDeactivationAndDieWithComponent)
{
    Ticker& t = MakeTicker();
    int calls = 0;
    t.Invoke("Ping", 0.05f, [&] { ++calls; });
    t.GetObject().SetActive(false);
    W().RunFor(0.06);
    EXPECT_EQ(calls, 1);
    t.Invoke("Ping", 0.05f, [&] { ++calls; });
    EXPECT_TRUE(t.IsInvoking("Ping"));
    W().Destroy(t);
    W().RunFor(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, TimeScaleStretchesGameWaitsButNotRealOnes)
{
    Ticker& t = MakeTicker();
    W().SetTimeScale(0.5f);
    t.StartRoutine(t.Every(0.1));
    // The second tick falls at 0.1 game seconds, which is 0.2 real seconds; a third would need
    // 0.4.
    W().RunFor(0.21);
    EXPECT_EQ(t.ticks, 2) << "0.21 real seconds are 0.105 game seconds";
}

} // namespace
