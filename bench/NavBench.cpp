// Navigation: a frame of 100 agents walking back and forth across a 100 x 100 grid with walls (with the worst single
// frame), and one long path.
#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavObstacle.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace {

constexpr int kCells = 100;

// Walks to the far side, then back, for ever.
class Commuter final : public engine::Component {
public:
    void Update() override
    {
        engine::NavAgent* agent = GetComponent<engine::NavAgent>();
        if (agent->HasPath() && agent->RemainingDistance() > 0.0f)
            return;
        goingRight = !goingRight;
        const engine::Vec3 at = GetObject().Position();
        (void)agent->SetDestination({ goingRight ? 97.5f : 2.5f, 0, at.z });
        ++trips;
    }
    bool goingRight = false;
    int trips = 0;
};

// Three walls across the floor, each with two gaps, and a scatter of crates.
void BuildFloor(engine::World& world)
{
    engine::NavArea& area = world.CreateObject("Floor").AddComponent<engine::NavArea>();
    area.cellSize = 1.0f;
    area.width = kCells;
    area.depth = kCells;
    const float wallX[3] = { 25, 50, 75 };
    for (float x : wallX) {
        for (float z : { 15.0f, 50.0f, 85.0f }) {
            engine::Object& wall = world.CreateObject("Wall");
            wall.SetPosition({ x, 0, z });
            wall.AddComponent<engine::NavObstacle>().size = { 1, 1, 26 };
        }
    }
    engine::Random::Seed(7);
    for (int i = 0; i < 30; ++i) {
        engine::Object& crate = world.CreateObject("Crate");
        crate.SetPosition({ engine::Random::Range(10.0f, 90.0f), 0, engine::Random::Range(5.0f, 95.0f) });
        crate.AddComponent<engine::NavObstacle>().size = { 2, 1, 2 };
    }
}

// The processor time of this thread, so that a frame the machine spent elsewhere does not count as slow.
double ThreadMicros()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_FrameOf100WalkingAgents(benchmark::State& state)
{
    engine::World world;
    BuildFloor(world);
    std::vector<Commuter*> commuters;
    for (int i = 0; i < 100; ++i) {
        engine::Object& o = world.CreateObject("Agent");
        o.SetPosition({ 2.5f, 0, 0.5f + static_cast<float>(i) * 0.99f });
        engine::NavAgent& agent = o.AddComponent<engine::NavAgent>();
        agent.speed = 3.5f;
        commuters.push_back(&o.AddComponent<Commuter>());
    }
    world.RunFor(1.0);
    double worstStepMicros = 0.0;
    for (auto _ : state) {
        const double t0 = ThreadMicros();
        world.Step();
        worstStepMicros = std::max(worstStepMicros, ThreadMicros() - t0);
    }
    int trips = 0;
    for (Commuter* c : commuters)
        trips += c->trips;
    state.counters["trips"] = trips;
    // The slowest single frame (processor microseconds): agents that arrive together all ask for a path in it.
    state.counters["worst_step_us"] = worstStepMicros;
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FrameOf100WalkingAgents)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PathAcrossTheGrid(benchmark::State& state)
{
    engine::NavGrid grid;
    grid.Reset({ 0, 0, 0 }, 1.0f, kCells, kCells);
    // Walls with one gap each, alternating ends, so the path zigzags over the whole grid.
    for (int wall = 1; wall < 10; ++wall) {
        const int x = wall * 10;
        for (int z = 0; z < kCells; ++z) {
            const bool gap = (wall % 2 == 0) ? z < 3 : z > kCells - 4;
            if (!gap)
                grid.SetBlocked(x, z, true);
        }
    }
    grid.Finish();
    std::vector<engine::Vec3> corners;
    for (auto _ : state) {
        bool found = grid.FindPath({ 0.5f, 0, 50.5f }, { 99.5f, 0, 50.5f }, corners);
        benchmark::DoNotOptimize(found);
    }
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_PathAcrossTheGrid)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
