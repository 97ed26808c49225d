// Restaurant 1 as a whole: every block bought through the save before the scene loads, the customer loops running
// until the seats are filled, then one iteration = one simulated second (100 steps). The goal is under 3.3 ms per
// simulated second (300 times real time) with no allocation in a steady step. Counters: allocations per simulated
// second and the worst single step (microseconds of this thread's processor time, so that a busy machine does not
// make it up) seen during the timed seconds, with the frame it was. A second benchmark runs ten
// simulated minutes of that save and reports the peak resident memory.
//
//     build/release/FullRestaurantBench --benchmark_filter=BM_FullRestaurant1SimulatedSecond
//     TT_BENCH_ITERATIONS=10 valgrind --tool=callgrind build/release/FullRestaurantBench
//         --benchmark_filter=BM_FullRestaurant1SimulatedSecond   (one line; again with 60, and subtract)
//     TT_SLOW_STEPS=1 ... lists every timed step over 0.5 ms; TT_TRACE_ALLOCATIONS=1 ... prints where each
//     allocation of a timed second comes from.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include <execinfo.h>
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/view/Screen.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Clock.h"

namespace {
size_t allocationCount = 0;
// With TT_TRACE_ALLOCATIONS set, the stack of each allocation in the timed seconds (after the first three) goes to
// stderr, raw (addr2line -f -C -e build/release/FullRestaurantBench names the offsets).
bool traceAllocations = false;
int tracedAllocations = 0;
} // namespace

[[gnu::noinline]] void* operator new(size_t size)
{
    ++allocationCount;
    if (traceAllocations && tracedAllocations < 400) {
        traceAllocations = false; // Printing may allocate.
        ++tracedAllocations;
        void* frames[14];
        const int depth = backtrace(frames, 14);
        (void)!write(2, "ALLOC\n", 6);
        backtrace_symbols_fd(frames, depth, 2);
        traceAllocations = true;
    }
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

// Every object of the scene file that carries a block (a Block component or Block fields on a template instance).
void CollectBlocks(const nlohmann::json& object, std::vector<std::string>& names)
{
    bool isBlock = object.contains("fields") && object["fields"].contains("Block");
    if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
        for (const nlohmann::json& c : *components)
            isBlock = isBlock || c.value("type", "") == "Block";
    }
    if (isBlock && object.contains("name"))
        names.push_back(object["name"].get<std::string>());
    if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
        for (const nlohmann::json& child : *children)
            CollectBlocks(child, names);
    }
}

struct Restaurant {
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::RemoteVariables> remote;
    std::unique_ptr<engine::Sdk> sdk;
    std::unique_ptr<engine::ContentSceneSource> content;
    std::unique_ptr<engine::World> world;
};

std::unique_ptr<Restaurant> OpenFullRestaurant1()
{
    auto r = std::make_unique<Restaurant>();
    engine::Random::Seed(12345);
    engine::Clock::Set(1767225600);
    engine::Services::Reset();
    engine::Screen::Reset();
    r->prefs = engine::Prefs::OpenInMemory();
    r->remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Immediately);
    engine::SdkOptions options;
    options.readiness = engine::Readiness::Immediately;
    r->sdk = std::make_unique<engine::Sdk>(options);
    engine::Services::Install(r->prefs.get());
    engine::Services::Install(r->remote.get());
    engine::Services::Install(r->sdk.get());

    // Every block bought, the first clean-up and the tutorial done, as a long-time player's save.
    std::ifstream file(engine::ContentSceneSource::DefaultDirectory() / "scenes" / "Restaurant1.json");
    const nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> blocks;
    if (scene.is_object() && scene.contains("objects")) {
        for (const nlohmann::json& o : scene["objects"])
            CollectBlocks(o, blocks);
    }
    for (const std::string& name : blocks)
        r->prefs->SetInt("Building_" + name + "_Unlocked", 1);
    // Zones 2 and 3 were vacuumed clean before their first positions could be bought.
    for (int zone = 1; zone <= 3; ++zone)
        r->prefs->SetInt("Restaurant1_Z" + std::to_string(zone) + "_Done", zone);
    r->remote->SetValue("B_SHOW_TUTORIAL_VERSION2", false);

    auto opened = engine::ContentSceneSource::Open();
    if (!opened)
        return nullptr;
    r->content = std::move(opened.Value());
    r->world = std::make_unique<engine::World>();
    r->world->advanceWallClock = true;
    r->world->SetSceneSource(r->content.get());
    if (!r->world->LoadScene("Loader"))
        return nullptr;
    if (!r->world->RunUntil(5.0, [&] { return r->world->ActiveScene().name == "Restaurant1"; }))
        return nullptr;
    // Customers come one every 0.6 s per line until every seat is taken.
    r->world->RunFor(120.0);
    return r;
}

// The processor time of this thread: a step the machine paused to run something else does not count as slow.
double ThreadMicros()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_FullRestaurant1SimulatedSecond(benchmark::State& state)
{
    std::unique_ptr<Restaurant> r = OpenFullRestaurant1();
    if (r == nullptr) {
        state.SkipWithError("restaurant 1 did not open");
        return;
    }
    engine::World& world = *r->world;
    size_t allocations = 0;
    double worstStepMicros = 0.0;
    int64_t worstStepFrame = 0;
    int64_t seconds = 0;
    const bool traceWanted = std::getenv("TT_TRACE_ALLOCATIONS") != nullptr;
    const bool slowStepsWanted = std::getenv("TT_SLOW_STEPS") != nullptr;
    for (auto _ : state) {
        const size_t before = allocationCount;
        traceAllocations = seconds >= 3 && traceWanted;
        for (int step = 0; step < 100; ++step) {
            const double t0 = ThreadMicros();
            world.Step();
            const double took = ThreadMicros() - t0;
            if (took > worstStepMicros) {
                worstStepMicros = took;
                worstStepFrame = world.FrameCount();
            }
            if (slowStepsWanted && took > 500.0)
                std::fprintf(stderr, "frame %lld took %.0f us\n", static_cast<long long>(world.FrameCount()), took);
        }
        traceAllocations = false;
        allocations += allocationCount - before;
        ++seconds;
    }
    state.counters["allocs_per_sim_s"] = seconds > 0 ? static_cast<double>(allocations) / static_cast<double>(seconds) : 0.0;
    state.counters["worst_step_us"] = worstStepMicros;
    state.counters["worst_step_frame"] = static_cast<double>(worstStepFrame);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    r->world.reset();
    engine::Services::Reset();
}
// A fixed iteration count (TT_BENCH_ITERATIONS) lets two callgrind runs be subtracted: their difference over the
// difference of the counts is the cost of one simulated second without the set-up.
[[maybe_unused]] const benchmark::internal::Benchmark* const kSimulatedSecond = [] {
    benchmark::internal::Benchmark* b
        = benchmark::RegisterBenchmark("BM_FullRestaurant1SimulatedSecond", BM_FullRestaurant1SimulatedSecond);
    b->Unit(benchmark::kMillisecond);
    if (const char* count = std::getenv("TT_BENCH_ITERATIONS"); count != nullptr && std::atoi(count) > 0)
        b->Iterations(std::atoi(count));
    else
        b->MinTime(3.0);
    return b;
}();

// Ten simulated minutes of the same save, headless; reports the peak resident memory of the process (kB).
void BM_FullRestaurant1TenMinutesPeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<Restaurant> r = OpenFullRestaurant1();
        if (r == nullptr) {
            state.SkipWithError("restaurant 1 did not open");
            return;
        }
        r->world->RunFor(600.0);
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["peak_rss_kB"] = static_cast<double>(usage.ru_maxrss);
        r->world.reset();
        engine::Services::Reset();
    }
}
BENCHMARK(BM_FullRestaurant1TenMinutesPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
