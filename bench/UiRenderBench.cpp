// The UI's share of a frame (layout, pointer dispatch, HUD contacts) for a HUD of a few hundred elements, and one
// software-drawn frame of the engine demo scene at the portrait reference size.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/input/InputSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/view/Screen.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTrigger.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace {

// A HUD of `count` panels, each an image with a text and a button, a tenth of them with trigger rectangles; one finger
// drags across it all the time.
void BM_UiStepWithHud(benchmark::State& state)
{
    engine::Screen::Reset();
    engine::World world;
    engine::Object& hud = world.CreateObject("HUD");
    hud.AddComponent<engine::Canvas>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Object& panel = world.CreateObject("Panel " + std::to_string(i), &hud);
        engine::UIRect& rect = engine::UIRect::Of(panel);
        rect.sizeDelta = { 120, 60 };
        rect.SetAnchoredPosition({ static_cast<float>((i % 8) * 130 - 455), static_cast<float>((i / 8) * 70 - 900) });
        panel.AddComponent<engine::Image>();
        panel.AddComponent<engine::Button>();
        if (i % 10 == 0)
            panel.AddComponent<engine::RectTrigger>();
        engine::Object& label = world.CreateObject("Label", &panel);
        engine::UIRect::Of(label).Stretch();
        label.AddComponent<engine::Text>().text = "Panel";
    }
    engine::ScriptedInput& script = engine::InputSystem::Of(world).Script();
    world.Step();
    int frame = 0;
    for (auto _ : state) {
        if (frame % 100 == 0)
            script.Drag(0, { 100, 100 }, { 900, 1800 }, 98);
        ++frame;
        world.Step();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UiStepWithHud)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_DrawDemoFrame(benchmark::State& state)
{
    engine::Screen::Reset();
    engine::World world;
    engine::Result<std::unique_ptr<engine::ContentSceneSource>> source = engine::ContentSceneSource::Open();
    if (!source) {
        state.SkipWithError(source.ErrorText().c_str());
        return;
    }
    world.SetSceneSource(source.Value().get());
    if (!world.LoadSceneNow("Demo")) {
        state.SkipWithError("the demo scene did not load");
        return;
    }
    world.Step();
    engine::OffscreenTarget target;
    for (auto _ : state)
        target.Draw(world);
}
BENCHMARK(BM_DrawDemoFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
