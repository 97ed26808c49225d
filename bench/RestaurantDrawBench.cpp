// One frame of restaurant 1 fully bought, with its seats filled, drawn the way a player sees it: off screen into the
// 1080 x 1920 software surface a headless run writes its picture from, and in a real window (the game's default
// 540 x 960) through whichever SDL renderer it gets. The world steps 0.02 s between two frames (outside the timing), so
// counters and prices change as they do in play. The goal is 60 frames a second (16.7 ms) on the software renderer.
// Each runs the game's way (upright shapes, pictures and texts copied from kept textures: /1) and, for comparison,
// with every shape filled as triangles (/0, labelled "triangles").
//
//     build/release/RestaurantDrawBench --benchmark_filter=Offscreen
//     SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1280x2048x24 -noreset" build/release/RestaurantDrawBench
//     xvfb-run -a -s "-screen 0 1280x2048x24 -noreset" build/release/RestaurantDrawBench   (the default renderer)
//     TT_BENCH_ITERATIONS=10 valgrind --tool=callgrind build/release/RestaurantDrawBench --benchmark_filter=Offscreen/1
//         (one line; again with 40, and subtract: the difference over 30 is one frame)
//
// The window benchmarks skip themselves where no display is named.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "bench/FullRestaurant.h"
#include "engine/app/AppRunner.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/Window.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/view/Screen.h"

namespace {

using bench_support::OpenFullRestaurant1;
using bench_support::Restaurant;

// The screen's size for the world's cameras too, as the runner sets it.
void SetScreenSize(engine::World& world, int width, int height)
{
    engine::Screen::SetSize(width, height);
    for (engine::Camera* camera : world.FindAll<engine::Camera>(true)) {
        camera->pixelWidth = width;
        camera->pixelHeight = height;
    }
}

// Two steps between frames: a 60 Hz frame holds 1.67 steps of 0.01 s.
void StepBetweenFrames(benchmark::State& state, engine::World& world)
{
    state.PauseTiming();
    world.Step();
    world.Step();
    state.ResumeTiming();
}

// 1: shapes copied from kept textures (the game's way); 0: every shape filled as triangles, for comparison.
void UseShapeDrawing(benchmark::State& state, engine::Renderer& renderer, int64_t copied)
{
    renderer.shapeDrawing = copied != 0 ? engine::Renderer::ShapeDrawing::Copied : engine::Renderer::ShapeDrawing::Triangles;
    if (copied == 0)
        state.SetLabel("triangles");
}

// What the frame keeps as textures, and how many it made per frame while timed (pictures popping in, a pulse).
void ReportShapes(benchmark::State& state, const engine::ShapeCache& shapes, uint64_t buildsBefore)
{
    state.counters["kept_shapes"] = static_cast<double>(shapes.Entries());
    state.counters["kept_MiB"] = static_cast<double>(shapes.Pixels() * 4) / (1024.0 * 1024.0);
    state.counters["builds_per_frame"] = benchmark::Counter(
        static_cast<double>(shapes.Builds() - buildsBefore), benchmark::Counter::kAvgIterations);
}

// Warms up (the pictures' pop when they first appear runs on the world's time, so it is over before the timing
// starts), then times one drawn frame per iteration, and reports what the frame keeps as textures.
template <typename Draw>
void TimeFrames(benchmark::State& state, engine::World& world, const engine::ShapeCache& shapes, Draw draw)
{
    for (int i = 0; i < 30; ++i) {
        world.Step();
        world.Step();
        draw();
    }
    const uint64_t buildsBefore = shapes.Builds();
    for (auto _ : state) {
        StepBetweenFrames(state, world);
        draw();
    }
    ReportShapes(state, shapes, buildsBefore);
}

void BM_DrawFullRestaurant1Offscreen(benchmark::State& state)
{
    std::unique_ptr<Restaurant> r = OpenFullRestaurant1();
    if (r == nullptr) {
        state.SkipWithError("restaurant 1 did not open");
        return;
    }
    engine::World& world = *r->world;
    SetScreenSize(world, 1080, 1920);
    engine::OffscreenTarget target;
    if (!target.IsReady()) {
        state.SkipWithError("no software renderer");
        return;
    }
    UseShapeDrawing(state, *target.GetRenderer(), state.range(0));
    TimeFrames(state, world, target.GetRenderer()->Shapes(), [&] { target.Draw(world); });
}

void BM_PresentFullRestaurant1Window(benchmark::State& state)
{
    if (!engine::AppRunner::HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    std::unique_ptr<Restaurant> r = OpenFullRestaurant1();
    if (r == nullptr) {
        state.SkipWithError("restaurant 1 did not open");
        return;
    }
    engine::World& world = *r->world;
    engine::WindowOptions options;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    options.isVSync = false;
    engine::Window window(options);
    if (!window.IsOpen()) {
        state.SkipWithError(window.Error().c_str());
        return;
    }
    UseShapeDrawing(state, *window.GetRenderer(), state.range(2));
    state.SetLabel(window.RendererName() + (state.range(2) != 0 ? "" : " triangles"));
    SetScreenSize(world, window.PixelWidth(), window.PixelHeight());
    TimeFrames(state, world, window.GetRenderer()->Shapes(), [&] { window.Present(world); });
}

// A fixed iteration count (TT_BENCH_ITERATIONS) lets two callgrind runs be subtracted into the cost of one frame.
void Timed(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond);
    if (const char* count = std::getenv("TT_BENCH_ITERATIONS"); count != nullptr && std::atoi(count) > 0)
        b->Iterations(std::atoi(count));
    else
        b->MinTime(2.0);
}
[[maybe_unused]] const benchmark::internal::Benchmark* const kOffscreen = [] {
    benchmark::internal::Benchmark* b
        = benchmark::RegisterBenchmark("BM_DrawFullRestaurant1Offscreen", BM_DrawFullRestaurant1Offscreen);
    b->Arg(1)->Arg(0);
    Timed(b);
    return b;
}();
[[maybe_unused]] const benchmark::internal::Benchmark* const kWindow = [] {
    benchmark::internal::Benchmark* b
        = benchmark::RegisterBenchmark("BM_PresentFullRestaurant1Window", BM_PresentFullRestaurant1Window);
    b->Args({ 540, 960, 1 })->Args({ 1080, 1920, 1 })->Args({ 540, 960, 0 })->Args({ 1080, 1920, 0 });
    Timed(b);
    return b;
}();

} // namespace

BENCHMARK_MAIN();
