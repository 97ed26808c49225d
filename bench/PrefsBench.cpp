// Cost of the saved key/value store on the frame: writes, reads, and the per-frame commit.

#include "engine/prefs/Prefs.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

std::atomic<uint64_t> allocationCount { 0 };

} // namespace

// Counts heap allocations, so the benchmarks can show that reads and steady-state writes make none. Kept out of
// line: inlined, GCC takes the free() for a mismatch with the new expression it was inlined into.
__attribute__((noinline)) void* operator new(std::size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* memory) noexcept
{
    std::free(memory);
}
__attribute__((noinline)) void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using namespace std::chrono_literals;

class BenchDir final {
public:
    BenchDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tidytables-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~BenchDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

std::vector<std::string> MakeKeys(int count)
{
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
        keys.push_back("Building_Restaurant" + std::to_string(i % 6 + 1) + "_Block" + std::to_string(i) + "_Unlocked");
    return keys;
}

std::unique_ptr<engine::Prefs> OpenFileStore(
    const BenchDir& dir, const std::vector<std::string>& keys, int backgroundCheckpointPages = 1000)
{
    engine::PrefsOptions options;
    options.commitInterval = 0ms;
    options.backgroundCheckpointPages = backgroundCheckpointPages;
    engine::Result<std::unique_ptr<engine::Prefs>> opened = engine::Prefs::Open(dir.path, options);
    if (!opened)
        return nullptr;
    std::unique_ptr<engine::Prefs> prefs = std::move(opened.Value());
    for (const std::string& key : keys)
        prefs->SetInt(key, -1);
    (void)prefs->Commit();
    return prefs;
}

// The brief's figure: a thousand keys change in one frame, then the frame's commit writes them in one transaction.
void ThousandWritesThenFrameCommit(benchmark::State& state)
{
    BenchDir dir;
    const std::vector<std::string> keys = MakeKeys(static_cast<int>(state.range(0)));
    std::unique_ptr<engine::Prefs> prefs = OpenFileStore(dir, keys);
    if (prefs == nullptr) {
        state.SkipWithError("cannot open the store");
        return;
    }
    // Moments in time are saved as decimal text.
    const std::string stamps[2] = { "1714555200", "1714555201" };
    auto now = std::chrono::steady_clock::time_point {} + 1h;
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (size_t i = 0; i < keys.size(); ++i) {
            // A third each of ints, floats and texts, as the game's saved keys are.
            switch (i % 3) {
            case 0:
                prefs->SetInt(keys[i], value);
                break;
            case 1:
                prefs->SetFloat(keys[i], static_cast<float>(value) * 0.5f);
                break;
            default:
                prefs->SetString(keys[i], stamps[value % 2]);
                break;
            }
        }
        now += 10ms;
        prefs->CommitIfDue(now);
    }
    state.counters["failed"] = static_cast<double>(prefs->Stats().failedCommits);
    state.counters["bgCheckpoints"] = static_cast<double>(prefs->Stats().backgroundCheckpoints);
}
BENCHMARK(ThousandWritesThenFrameCommit)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A more usual frame: a handful of keys (wallet, counters) change and the cadence commit writes them. Run with the
// background checkpointer at its default threshold and with it kept out (a threshold never reached). Committing
// on every iteration of a tight loop, the checkpointer never catches up, so the WAL grows without end here; at the
// game's 100 ms cadence it finishes between commits and the WAL starts over.
void FewWritesThenFrameCommit(benchmark::State& state)
{
    BenchDir dir;
    const std::vector<std::string> keys = MakeKeys(1000);
    std::unique_ptr<engine::Prefs> prefs = OpenFileStore(dir, keys, static_cast<int>(state.range(0)));
    if (prefs == nullptr) {
        state.SkipWithError("cannot open the store");
        return;
    }
    auto now = std::chrono::steady_clock::time_point {} + 1h;
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < 10; ++i)
            prefs->SetInt(keys[static_cast<size_t>(i * 97)], value);
        now += 10ms;
        prefs->CommitIfDue(now);
    }
}
BENCHMARK(FewWritesThenFrameCommit)
    ->ArgName("bgCheckpointPages")
    ->Arg(1000)
    ->Arg(1 << 30)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The forced commit at pause or scene change, which also checkpoints.
void ThousandWritesThenForcedCommit(benchmark::State& state)
{
    BenchDir dir;
    const std::vector<std::string> keys = MakeKeys(1000);
    std::unique_ptr<engine::Prefs> prefs = OpenFileStore(dir, keys);
    if (prefs == nullptr) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (const std::string& key : keys)
            prefs->SetInt(key, value);
        benchmark::DoNotOptimize(prefs->Commit());
    }
}
BENCHMARK(ThousandWritesThenForcedCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

// Memory only: what a write costs the calling code before any commit.
void ThousandWritesInMemory(benchmark::State& state)
{
    const std::vector<std::string> keys = MakeKeys(1000);
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::OpenInMemory();
    for (const std::string& key : keys)
        prefs->SetInt(key, -1);
    (void)prefs->Commit();
    int32_t value = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        ++value;
        const uint64_t before = allocationCount.load(std::memory_order_relaxed);
        for (const std::string& key : keys)
            prefs->SetInt(std::string_view(key), value);
        allocations += allocationCount.load(std::memory_order_relaxed) - before;
        state.PauseTiming();
        (void)prefs->Commit();
        state.ResumeTiming();
    }
    state.counters["allocsPerWrite"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * keys.size()));
}
BENCHMARK(ThousandWritesInMemory)->Unit(benchmark::kMicrosecond);

void ThousandReads(benchmark::State& state)
{
    const std::vector<std::string> keys = MakeKeys(1000);
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::OpenInMemory();
    for (size_t i = 0; i < keys.size(); ++i)
        prefs->SetInt(keys[i], static_cast<int32_t>(i));
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = allocationCount.load(std::memory_order_relaxed);
        int64_t sum = 0;
        for (const std::string& key : keys)
            sum += prefs->GetInt(std::string_view(key), 0) + (prefs->HasKey(std::string_view(key)) ? 1 : 0);
        benchmark::DoNotOptimize(sum);
        allocations += allocationCount.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocsPerRead"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * keys.size()));
}
BENCHMARK(ThousandReads)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
