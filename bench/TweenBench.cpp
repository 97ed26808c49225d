// Tweens: a frame of 5,000 running tweens of the common kinds (moves, jumps, scales, rotations, values).
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

namespace {

class Gauge final : public engine::Component {
public:
    float value = 0.0f;
};

void BM_FrameOf5000Tweens(benchmark::State& state)
{
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    engine::Object& parent = world.CreateObject("Stack");
    for (int i = 0; i < count; ++i) {
        // Parenting goes by i % 2 and the kind by i % 5, so every kind runs both under the shared
        // parent and at the root: the moves take i = 0 (parented), i = 5 (root) and so on.
        const float f = static_cast<float>(i % 100);
        engine::Object& o = world.CreateObject("Item", i % 2 == 0 ? &parent : nullptr);
        switch (i % 5) {
        case 0:
            // A loop count of -1 keeps a tween running without end. With a single pass, the 0.2 s
            // jumps would be over before the 0.5 s warm-up is, and the timed frames would hold
            // fewer tweens.
            engine::Tween::LocalMove(o, { f, 1, 0 }, 0.7f).SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case 1:
            engine::Tween::LocalJump(o, { 0, f * 0.2f, 1 }, 2.0f, 1, 0.2f).SetLoops(-1);
            break;
        case 2:
            engine::Tween::Scale(o, 1.5f, 0.5f).SetEase(engine::Ease::OutBack).SetLoops(-1, engine::LoopType::Yoyo);
            break;
        case 3:
            engine::Tween::LocalRotateBy(o, { 0, 360, 0 }, 2.0f).SetEase(engine::Ease::Linear).SetLoops(-1);
            break;
        default: {
            Gauge& g = o.AddComponent<Gauge>();
            // Both lambdas hold a reference to the component, so it must live as long as its
            // tween; nothing here destroys the object.
            engine::Tween::To(g, [&g] { return g.value; }, [&g](float v) { g.value = v; }, 1.0f, 0.4f)
                .SetLoops(-1, engine::LoopType::Yoyo);
            break;
        }
        }
    }
    world.RunFor(0.5);
    for (auto _ : state)
        world.Step();
    state.counters["tweens"] = static_cast<double>(engine::TweenEngine::Of(world).ActiveCount());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOf5000Tweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Steady churn: short hand-over jumps started and finished every frame, as stacks and racks do.
void BM_FrameWithTweenChurn(benchmark::State& state)
{
    engine::World world;
    std::vector<engine::Object*> items;
    for (int i = 0; i < 500; ++i)
        items.push_back(&world.CreateObject("Piece"));
    size_t next = 0;
    for (auto _ : state) {
        // 25 jumps a frame over 500 pieces bring a piece round again after 20 frames. A 0.2 s jump
        // lasts 20 steps of 0.01 s, so its last jump is about done by then, and roughly 500 run at
        // once after the first 20 frames.
        for (int k = 0; k < 25; ++k) {
            engine::Object& o = *items[next++ % items.size()];
            engine::Tween::LocalJump(o, { 0, 0.2f * static_cast<float>(k), 0 }, 2.0f, 1, 0.2f);
        }
        world.Step();
    }
    state.counters["tweens"] = static_cast<double>(engine::TweenEngine::Of(world).ActiveCount());
}
BENCHMARK(BM_FrameWithTweenChurn)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
