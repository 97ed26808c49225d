// The engine's frame step: one frame of a large world (every object with an updating component and a routine that
// waits 0.04 s), the other per-frame paths (delayed calls, events), and a scene change (destroying, freeing and
// building many objects). Each frame benchmark also counts the heap allocations of a frame, which must be zero once the world is in
// its steady state; this program replaces the global allocator to count them.
//
// Memory of a whole headless run (60 simulated seconds; the resident set must stay under 64 MB), read from
// "Maximum resident set size" (the data directory keeps your own save out of it):
//     /usr/bin/time -v build/release/tidytables --headless --seconds 60 --data-dir /tmp/tidytables-mem
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneSource.h"
#include "engine/scene/World.h"

namespace {
size_t allocationCount = 0;
} // namespace

// Kept out of line: once inlined, g++ pairs the malloc inside new with the free inside delete and warns.
[[gnu::noinline]] void* operator new(size_t size)
{
    ++allocationCount;
    if (void* p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](size_t size)
{
    return operator new(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete[](void* p, size_t) noexcept
{
    std::free(p);
}

namespace {

class Spinner final : public engine::Component {
public:
    void Update() override { angle += 1.0f; }
    engine::Routine Pulse()
    {
        for (;;) {
            ++pulses;
            co_await engine::WaitSeconds(0.04);
        }
    }
    float angle = 0.0f;
    int64_t pulses = 0;
};

// Runs the timed loop and reports the heap allocations per frame (zero is the goal).
template <typename Fn>
void TimeFrames(benchmark::State& state, const Fn& frame)
{
    size_t before = allocationCount;
    for (auto _ : state)
        frame();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocationCount - before), benchmark::Counter::kAvgIterations);
}

void BM_FrameOf10000Objects(benchmark::State& state)
{
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    std::vector<Spinner*> spinners;
    // Four groups a frame apart, so a quarter of the routines wake in each frame, as in a real scene.
    for (int group = 0; group < 4; ++group) {
        for (int i = group; i < count; i += 4) {
            Spinner& s = world.CreateObject("Spinner").AddComponent<Spinner>();
            s.StartRoutine(s.Pulse());
            spinners.push_back(&s);
        }
        world.Step();
    }
    world.RunFor(6.0); // Past every first-time growth of the engine's lists, a whole turn of the wait wheel included.

    int64_t pulsesBefore = 0;
    for (Spinner* s : spinners)
        pulsesBefore += s->pulses;
    TimeFrames(state, [&] { world.Step(); });
    int64_t pulses = -pulsesBefore;
    for (Spinner* s : spinners)
        pulses += s->pulses;

    // Every routine wakes once in four frames: a frame that skipped them would look fast and be wrong.
    const double perFrame = static_cast<double>(pulses) / static_cast<double>(state.iterations());
    state.counters["resumes/frame"] = perFrame;
    if (perFrame < count / 4.0 - 1.0 || perFrame > count / 4.0 + 1.0)
        state.SkipWithError("routines did not wake once every four frames");
    // Seconds per object and frame (printed with an SI prefix: "8.6n" is 8.6 ns).
    state.counters["time/object"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOf10000Objects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Components that each hear an event raised every frame and run a repeating delayed call, with handlers that
// capture more than fits inside a function object.
class Listener final : public engine::Component {
public:
    void Listen(engine::Event<int>& e)
    {
        std::string label = "a label too long for the small-string buffer";
        e.Subscribe([this, label](int v) { heard += v + static_cast<int>(label.size() & 1); }, Liveness());
        InvokeRepeating("Beat", 0.01f, 0.01f, [this, label] { beats += static_cast<int>(label.size() & 1) + 1; });
    }
    int heard = 0;
    int beats = 0;
};

class Raiser final : public engine::Component {
public:
    void Update() override { tick.Raise(1); }
    engine::Event<int> tick;
};

void BM_FrameWithEventsAndDelayedCalls(benchmark::State& state)
{
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    Raiser& raiser = world.CreateObject("Raiser").AddComponent<Raiser>();
    std::vector<Listener*> listeners;
    for (int i = 0; i < count; ++i) {
        Listener& l = world.CreateObject("Listener").AddComponent<Listener>();
        l.Listen(raiser.tick);
        listeners.push_back(&l);
    }
    world.RunFor(1.0);
    TimeFrames(state, [&] { world.Step(); });
    if (listeners.front()->heard == 0 || listeners.back()->beats == 0)
        state.SkipWithError("handlers did not run");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithEventsAndDelayedCalls)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A scene of roots, each with a child that updates: what a scene change destroys, frees and builds again.
class FlatScene final : public engine::SceneSource {
public:
    explicit FlatScene(int count_)
        : count(count_)
    {
    }
    int BuildCount() const override { return 1; }
    std::string SceneName(int i) const override { return i == 0 ? "Flat" : ""; }
    int BuildIndexOf(std::string_view name) const override { return name == "Flat" ? 0 : -1; }
    engine::Status Build(engine::World& world, int) override
    {
        for (int i = 0; i < count; ++i) {
            engine::Object& root = world.CreateObject("Root");
            world.CreateObject("Child", &root).AddComponent<Spinner>();
        }
        return engine::Status::Ok();
    }
    int count;
};

// Loading a scene over a loaded one of the same size: the cost must grow with the number of objects, not its
// square.
void BM_SceneChange(benchmark::State& state)
{
    engine::World world;
    FlatScene scene(static_cast<int>(state.range(0)));
    world.SetSceneSource(&scene);
    (void)world.LoadSceneNow(0);
    for (auto _ : state) {
        if (!world.LoadSceneNow(0))
            state.SkipWithError("the scene did not load");
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SceneChange)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

BENCHMARK_MAIN();
