// Restaurant 1 as a whole: every block bought through the save before the scene loads, the customer loops running
// until the seats are filled, then one iteration = one simulated second (100 steps). The goal is under 1.2 ms and
// 9 M instructions per simulated second with no allocation in a steady step. Counters: allocations per simulated
// second and the worst single step (microseconds on the monotonic clock, which costs no system call; a machine that
// pauses the thread in a step makes that step look slow) seen during the timed seconds, with the frame it was. A
// second benchmark runs ten
// simulated minutes of that save and reports the peak resident memory.
//
//     build/release/FullRestaurantBench --benchmark_filter=BM_FullRestaurant1SimulatedSecond
//     TT_BENCH_ITERATIONS=10 valgrind --tool=callgrind build/release/FullRestaurantBench
//         --benchmark_filter=BM_FullRestaurant1SimulatedSecond   (one line; again with 60, and subtract)
//     TT_SLOW_STEPS=1 ... lists every timed step over 0.5 ms; TT_TRACE_ALLOCATIONS=1 ... prints where each
//     allocation of a timed second comes from.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include <execinfo.h>
#include <linux/perf_event.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <valgrind/callgrind.h>

#include "bench/FullRestaurant.h"
#include "cleaning/TrashGenerator.h"
#include "core/MetaManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/Customer.h"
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
// TT_TRACE_ALLOCATIONS=N traces the first N (2,000 when N is not a number above 1).
int tracedAllocationsMax = 2000;
} // namespace

[[gnu::noinline]] void* operator new(size_t size)
{
    ++allocationCount;
    if (traceAllocations && tracedAllocations < tracedAllocationsMax) {
        traceAllocations = false; // Printing may allocate.
        ++tracedAllocations;
        void* frames[24];
        const int depth = backtrace(frames, 24);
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

// Whether TT_TRACE_ALLOCATIONS is set; its number, if any, becomes the count of stacks printed.
bool AllocationTraceWanted()
{
    const char* value = std::getenv("TT_TRACE_ALLOCATIONS");
    if (value == nullptr)
        return false;
    if (const int count = std::atoi(value); count > 1)
        tracedAllocationsMax = count;
    return true;
}

using bench_support::kOpeningSeconds;
using bench_support::OpenFullRestaurant1;
using bench_support::Restaurant;
using bench_support::Save;

// The monotonic clock, read without a system call: this thread's processor time would be the fairer measure of a
// step, but reading it is a system call, and two a step cost a tenth of the second being measured.
double StepMicros()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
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
    const bool traceWanted = AllocationTraceWanted();
    const bool slowStepsWanted = std::getenv("TT_SLOW_STEPS") != nullptr;
    for (auto _ : state) {
        const size_t before = allocationCount;
        traceAllocations = seconds >= 3 && traceWanted;
        for (int step = 0; step < 100; ++step) {
            const double t0 = StepMicros();
            world.Step();
            const double took = StepMicros() - t0;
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

// This thread's user-space instructions, from the processor's counter; -1 where the counter cannot be opened (under
// valgrind, or a kernel that forbids it).
class InstructionCounter final {
public:
    InstructionCounter()
    {
        perf_event_attr attr {};
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof(attr);
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        if (std::getenv("TT_NO_INSTRUCTION_COUNTER") != nullptr && fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
    ~InstructionCounter()
    {
        if (fd >= 0)
            close(fd);
    }
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;
    bool IsOpen() const { return fd >= 0; }
    int64_t Read() const
    {
        int64_t value = -1;
        if (fd < 0 || read(fd, &value, sizeof(value)) != sizeof(value))
            return -1;
        return value;
    }

private:
    int fd = -1;
};

// Answers the popups of a day as a player does, by tapping their buttons: the daily reward (claimed, then closed),
// the day end (a night of cleaning for a ticket), the new day (its close button) and the clean bot's offer (a run
// for a ticket).
class PanelAnswerer final {
public:
    explicit PanelAnswerer(engine::World& w)
        : world(w)
    {
        // The popups are closed now: found under the HUD whatever their state.
        engine::Object* hud = world.FindByName("HUD");
        for (const char* path : { "Panels/DailyRewardPopup/ClaimButton", "Panels/DailyRewardPopup/ReceivedButton",
                 "Panels/DayFinishPanel/CleanButton", "Panels/DayStartPanel/Window/CloseButton",
                 "Panels/CleanBotPanel/Window/AutomaticButton" }) {
            if (engine::Object* o = hud != nullptr ? hud->Find(path) : nullptr)
                buttons.emplace_back(*o);
        }
    }
    size_t ButtonCount() const { return buttons.size(); }
    // One tap at most, when the last one is done.
    void AnswerShown()
    {
        engine::ScriptedInput& script = engine::InputSystem::Of(world).Script();
        if (!script.IsIdle())
            return;
        for (const engine::Ref<engine::Object>& ref : buttons) {
            const engine::Object* o = ref.Get();
            if (o == nullptr || !o->ActiveInHierarchy())
                continue;
            const engine::Button* button = o->GetComponent<engine::Button>();
            const engine::UIRect* rect = o->GetComponent<engine::UIRect>();
            if (button == nullptr || rect == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractable())
                continue;
            engine::UISystem& ui = engine::UISystem::Of(world);
            ui.Layout();
            script.Tap(rect->ScreenCorners(ui.View()).Center(), 0);
            ++taps;
            return;
        }
    }
    int Taps() const { return taps; }

private:
    engine::World& world;
    std::vector<engine::Ref<engine::Object>> buttons;
    int taps = 0;
};

// What the floor holds at one moment.
struct FloorCount {
    int eating = 0;
    int walking = 0;
    int inLine = 0;
};

FloorCount CountCustomers(engine::World& world)
{
    FloorCount count;
    const engine::Object* parent = world.FindByName("Customers");
    if (parent == nullptr)
        return count;
    for (const engine::Object* child : parent->Children()) {
        if (!child->ActiveInHierarchy())
            continue;
        const game::Customer* customer = child->GetComponent<game::Customer>();
        if (customer == nullptr)
            continue;
        switch (customer->CurrentStatus()) {
        case game::Customer::Status::isEating:
            ++count.eating;
            break;
        case game::Customer::Status::InQ:
            ++count.inLine;
            break;
        case game::Customer::Status::Entrance:
            break;
        default:
            ++count.walking;
            break;
        }
    }
    return count;
}

int CountCleanTables()
{
    int clean = 0;
    if (const game::BlockManager* blocks = game::BlockManager::Instance.Get()) {
        for (const engine::Ref<game::Block>& ref : blocks->UnlockedBlocks()) {
            const game::Block* block = ref.Get();
            if (block != nullptr && block->GetTrashGenerator() != nullptr && block->IsClean())
                ++clean;
        }
    }
    return clean;
}

// Restaurant 1 as a busy player keeps it: every block bought, every worker track at its top level and tickets for
// the clean bot's runs, all in the save before the scene loads; a day of 300 s (the remote day length), its night of
// cleaning bought with a ticket on the day-end popup and the next day opened on the new-day popup, both tapped. One
// iteration = one simulated second (100 steps) after two minutes of opening. The counters show that the restaurant
// flows: customers eating, walking and in line (means over the seconds), tables washed, nights completed; and what
// it cost: allocations from timed second 300 on (allocs_after_300s) and from simulated second 300 to 1,000 counted
// from the scene's load (allocs_sim_300_to_1000, which takes in the first night), the worst step's instructions
// (p99 and max, from the processor's counter; absent under valgrind).
//
//     build/release/FullRestaurantBench --benchmark_filter=BM_BusyRestaurant1Day
//     TT_BENCH_ITERATIONS=100 valgrind --tool=callgrind build/release/FullRestaurantBench
//         --benchmark_filter=BM_BusyRestaurant1Day   (one line; again with 400, and subtract)
// Under callgrind, TT_STEP_DUMPS=1000 TT_STEP_DUMPS_FROM=300 writes one profile per step for 1,000 consecutive steps
// from simulated second 300 of the timed run (scripts/step_costs.py reads their totals: p99 and max).
// TT_TRACE_ALLOCATIONS=1 prints where each allocation counted in allocs_after_300s comes from, as above (with
// TT_TRACE_FROM_LOAD=1, those of allocs_sim_300_to_1000).
void BM_BusyRestaurant1Day(benchmark::State& state)
{
    std::unique_ptr<Restaurant> r = OpenFullRestaurant1(Save::BusyAndKept);
    if (r == nullptr) {
        state.SkipWithError("restaurant 1 did not open");
        return;
    }
    engine::World& world = *r->world;
    PanelAnswerer answerer(world);
    if (answerer.ButtonCount() != 5) {
        state.SkipWithError("the day's popups are missing their buttons");
        return;
    }
    InstructionCounter counter;
    std::vector<int64_t> stepInstructions;
    stepInstructions.reserve(200000);
    size_t allocationsAfter300 = 0;
    size_t allocationsSimulated300To1000 = 0;
    // TT_TRACE_FROM_LOAD=1 traces the window of allocs_sim_300_to_1000 instead.
    const bool traceFromLoad = std::getenv("TT_TRACE_FROM_LOAD") != nullptr;
    int64_t seconds = 0;
    int64_t eating = 0, walking = 0, inLine = 0;
    int washed = 0;
    int nights = 0;
    bool wasNight = false;
    int cleanBefore = CountCleanTables();
    const char* dumps = std::getenv("TT_STEP_DUMPS");
    const char* dumpsFrom = std::getenv("TT_STEP_DUMPS_FROM");
    int stepDumpsLeft = RUNNING_ON_VALGRIND && dumps != nullptr ? std::atoi(dumps) : 0;
    const int64_t dumpFromSecond = dumpsFrom != nullptr ? std::atoi(dumpsFrom) : 0;
    const bool traceWanted = AllocationTraceWanted();
    for (auto _ : state) {
        const size_t before = allocationCount;
        // Simulated seconds count from the scene's load: the timed seconds start after the two minutes of opening.
        const int64_t simulatedSecond = seconds + kOpeningSeconds;
        const bool isSteadyWindow = simulatedSecond >= 300 && simulatedSecond < 1000;
        traceAllocations = traceWanted && (traceFromLoad ? isSteadyWindow : seconds >= 300);
        const bool isDumping = stepDumpsLeft > 0 && seconds >= dumpFromSecond;
        if (isDumping && seconds == dumpFromSecond)
            CALLGRIND_ZERO_STATS;
        for (int step = 0; step < 100; ++step) {
            const int64_t i0 = counter.Read();
            world.Step();
            if (isDumping && stepDumpsLeft > 0) {
                CALLGRIND_DUMP_STATS_AT("step");
                --stepDumpsLeft;
            }
            if (counter.IsOpen() && stepInstructions.size() < stepInstructions.capacity())
                stepInstructions.push_back(counter.Read() - i0);
            if (step % 10 == 0)
                answerer.AnswerShown();
        }
        traceAllocations = false;
        ++seconds;
        if (seconds > 300)
            allocationsAfter300 += allocationCount - before;
        if (isSteadyWindow)
            allocationsSimulated300To1000 += allocationCount - before;
        state.PauseTiming();
        const FloorCount floor = CountCustomers(world);
        eating += floor.eating;
        walking += floor.walking;
        inLine += floor.inLine;
        const int cleanNow = CountCleanTables();
        washed += std::max(0, cleanNow - cleanBefore);
        cleanBefore = cleanNow;
        const game::MetaManager* meta = game::MetaManager::Instance.Get();
        const bool isNight = meta != nullptr && meta->NightMode;
        if (wasNight && !isNight)
            ++nights;
        wasNight = isNight;
        state.ResumeTiming();
    }
    const double s = seconds > 0 ? static_cast<double>(seconds) : 1.0;
    state.counters["simulated_s"] = static_cast<double>(seconds);
    state.counters["eating"] = static_cast<double>(eating) / s;
    state.counters["walking"] = static_cast<double>(walking) / s;
    state.counters["in_line"] = static_cast<double>(inLine) / s;
    state.counters["tables_washed"] = washed;
    state.counters["nights"] = nights;
    state.counters["taps"] = answerer.Taps();
    state.counters["allocs_after_300s"] = static_cast<double>(allocationsAfter300);
    state.counters["allocs_sim_300_to_1000"] = static_cast<double>(allocationsSimulated300To1000);
    if (!stepInstructions.empty()) {
        // The worst of the first 1,000 consecutive steps, and the worst of all of them.
        std::vector<int64_t> window(stepInstructions.begin(),
            stepInstructions.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(1000, stepInstructions.size())));
        std::sort(window.begin(), window.end());
        state.counters["step_instr_p99"] = static_cast<double>(window[window.size() * 99 / 100]);
        state.counters["step_instr_max_1000"] = static_cast<double>(window.back());
        state.counters["step_instr_max"]
            = static_cast<double>(*std::max_element(stepInstructions.begin(), stepInstructions.end()));
        int64_t total = 0;
        for (int64_t i : stepInstructions)
            total += i;
        state.counters["instr_per_sim_s"] = static_cast<double>(total) * 100.0 / static_cast<double>(stepInstructions.size());
    }
    r->world.reset();
    engine::Services::Reset();
}
[[maybe_unused]] const benchmark::internal::Benchmark* const kBusyDay = [] {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark("BM_BusyRestaurant1Day", BM_BusyRestaurant1Day);
    b->Unit(benchmark::kMillisecond);
    const char* count = std::getenv("TT_BENCH_ITERATIONS");
    // A day of 300 s, its night and the next morning.
    b->Iterations(count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : 900);
    return b;
}();

// How the cost grows with the restaurant: the first 6, 12, 24 and all 34 blocks bought (each count about twice the
// last, with more tables, seats, customers and colliders), opened as above; one iteration = one simulated second.
// Doubling the restaurant should at most double the instructions of a simulated second. Under callgrind only the
// timed seconds are collected, so one run per count gives its cost:
//
//     TT_BENCH_ITERATIONS=20 valgrind --tool=callgrind --collect-atstart=no build/release/FullRestaurantBench
//         --benchmark_filter='BM_BoughtBlocksSeries/12/'   (one line; total instructions / 20 = one simulated second)
// callgrind_annotate --inclusive=yes on the output gives the physics alone (engine::PhysicsWorld::Step(), or the
// physics hook's lambda in PhysicsWorld::Attach where Step is inlined). Counters: the objects, colliders and contacts
// at the end, and the colliders tested after a move per simulated second (the work the physics cost follows: more
// blocks bring more walkers than blocks, 3 times as many from 12 to 24).
void BM_BoughtBlocksSeries(benchmark::State& state)
{
    std::unique_ptr<Restaurant> r = OpenFullRestaurant1(Save::Blocks, static_cast<size_t>(state.range(0)));
    if (r == nullptr) {
        state.SkipWithError("restaurant 1 did not open");
        return;
    }
    engine::World& world = *r->world;
    engine::PhysicsWorld* physicsWorld = engine::PhysicsWorld::Find(world);
    const uint64_t movedBefore = physicsWorld != nullptr ? physicsWorld->MovedColliderTests() : 0;
    int64_t seconds = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
        for (int step = 0; step < 100; ++step)
            world.Step();
        ++seconds;
    }
    CALLGRIND_TOGGLE_COLLECT;
    // The contact search's work: physics costs the same per moved collider at every size, so its instructions over
    // this count (per simulated second) show whether the cost is linear in the work.
    if (physicsWorld != nullptr && seconds > 0) {
        state.counters["moved_colliders_per_sim_s"]
            = static_cast<double>(physicsWorld->MovedColliderTests() - movedBefore) / static_cast<double>(seconds);
    }
    const FloorCount floor = CountCustomers(world);
    state.counters["customers"] = static_cast<double>(floor.eating + floor.walking + floor.inLine);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(world)) {
        state.counters["colliders"] = static_cast<double>(physics->ColliderCount());
        state.counters["contacts"] = static_cast<double>(physics->ContactCount());
    }
    r->world.reset();
    engine::Services::Reset();
}
[[maybe_unused]] const benchmark::internal::Benchmark* const kBoughtBlocks = [] {
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark("BM_BoughtBlocksSeries", BM_BoughtBlocksSeries);
    b->Unit(benchmark::kMillisecond)->Arg(6)->Arg(12)->Arg(24)->Arg(34);
    const char* count = std::getenv("TT_BENCH_ITERATIONS");
    b->Iterations(count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : 60);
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
