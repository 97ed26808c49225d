// One physics step of a crowded floor: 2,000 trigger volumes (boxes and balls), 200 of them moving back and forth
// through their neighbours, every volume with a component that counts its contacts. Also reports the contacts held
// and the heap allocations per step, which must be zero once the crowd has settled into its rhythm.
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"

namespace {
std::atomic<long long> allocations { 0 };
} // namespace

// Counting replacements of the global allocator. Kept out of line: inlined into a caller, GCC pairs the malloc and
// free it can see and mistakes them for a mismatched new and delete.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using engine::Vec3;

class ContactCounter final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
    int enters = 0;
    int stays = 0;
    int exits = 0;
};

constexpr int kVolumes = 2000;
constexpr int kMoving = 200;
constexpr int kPhases = 64;

struct Floor {
    engine::World world;
    std::vector<engine::Object*> movers;
    std::vector<Vec3> homes;
    std::array<Vec3, kPhases> swing {};
    int frame = 0;

    Floor()
    {
        engine::Random::Seed(7);
        // A 90 x 90 floor: about one volume per four square units, so each has a few neighbours.
        for (int i = 0; i < kVolumes; ++i) {
            engine::Object& o = world.CreateObject("Volume");
            Vec3 at { engine::Random::Range(-45.0f, 45.0f), engine::Random::Range(0.0f, 1.0f),
                engine::Random::Range(-45.0f, 45.0f) };
            o.SetPosition(at);
            if (i % 2 == 0) {
                engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
                box.SetSize({ engine::Random::Range(0.8f, 2.0f), 1.0f, engine::Random::Range(0.8f, 2.0f) });
                box.SetTrigger(true);
            } else {
                engine::SphereCollider& ball = o.AddComponent<engine::SphereCollider>();
                ball.SetRadius(engine::Random::Range(0.4f, 1.0f));
                ball.SetTrigger(true);
            }
            o.AddComponent<ContactCounter>();
            if (i % (kVolumes / kMoving) == 0) {
                movers.push_back(&o);
                homes.push_back(at);
            }
        }
        // Each mover swings 3 units along x over 64 steps, all at different phases.
        for (int k = 0; k < kPhases; ++k)
            swing[static_cast<size_t>(k)] = { 1.5f * std::sin(static_cast<float>(k) * 6.2831853f / kPhases), 0, 0 };
        // Settle: every phase seen at least twice, so the grid's buckets have grown to their working size.
        for (int i = 0; i < 3 * kPhases; ++i)
            StepOnce();
    }

    void Move()
    {
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition(homes[i] + swing[static_cast<size_t>((frame + static_cast<int>(i)) % kPhases)]);
        ++frame;
    }
    void StepOnce()
    {
        Move();
        engine::PhysicsWorld::Of(world).Step();
    }
};

// The measured steps, out of line so that callgrind can count just them:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredStep*' build/release/PhysicsBench --benchmark_filter=Step$
// and divide the instructions by the count printed at exit.
long long measuredSteps = 0;
[[gnu::noinline]] void MeasuredStep(engine::PhysicsWorld& physics)
{
    ++measuredSteps;
    physics.Step();
}
struct ReportAtExit {
    ~ReportAtExit()
    {
        if (measuredSteps > 0)
            std::fprintf(stderr, "measured physics steps: %lld\n", measuredSteps);
    }
} reportAtExit;

void BM_PhysicsStep(benchmark::State& state)
{
    Floor floor;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(floor.world);
    long long before = allocations.load();
    for (auto _ : state) {
        floor.Move();
        MeasuredStep(physics);
    }
    long long after = allocations.load();
    state.counters["contacts"] = static_cast<double>(physics.ContactCount());
    state.counters["allocs/step"]
        = static_cast<double>(after - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same floor with nothing moving: the cost of reading transforms and reporting stays.
void BM_PhysicsStepAtRest(benchmark::State& state)
{
    Floor floor;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(floor.world);
    for (auto _ : state)
        physics.Step();
    state.counters["contacts"] = static_cast<double>(physics.ContactCount());
}
BENCHMARK(BM_PhysicsStepAtRest)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// A game's per-frame query: an overlap sphere of radius 5 and a ray across the floor.
void BM_Queries(benchmark::State& state)
{
    Floor floor;
    std::array<engine::Collider*, 64> found {};
    int hits = 0;
    for (auto _ : state) {
        hits += engine::Physics::OverlapSphereNonAlloc({ 0, 0.5f, 0 }, 5.0f, found);
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast({ -45, 0.5f, 0.3f }, { 1, 0, 0 }, hit, 90.0f) ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Queries)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
