// One frame of a large world: every object has an updating component and a routine that waits 0.04 s.
#include <benchmark/benchmark.h>

#include "engine/routine/Routine.h"
#include "engine/scene/World.h"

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
    int pulses = 0;
};

void BM_FrameOf10000Objects(benchmark::State& state)
{
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        Spinner& s = world.CreateObject("Spinner").AddComponent<Spinner>();
        s.StartRoutine(s.Pulse());
        // Spread the routines over the four frames of their cadence, as a real scene would.
        if (i % 4 != 0)
            world.Step();
    }
    world.RunFor(1.0);
    for (auto _ : state)
        world.Step();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOf10000Objects)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
