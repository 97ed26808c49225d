/*
 * Checks a real window on an X display that exists only for the test. The tests split in two: the
 * WindowSmoke ones need a display and skip themselves unless an environment variable is set, while
 * the one in WindowSmokeOuter starts a virtual display, has them run in it and judges them by the
 * exit status of that run. Two of the inner tests drive a whole run through AppRunner, one ending
 * by its frame limit and one by a scene that cannot be built. The third opens a Window itself and
 * feeds hand-made SDL events to WindowEvents.
 */
#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/app/AppRunner.h"
#include "engine/app/WindowEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Window.h"
#include "engine/view/Screen.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VirtualDisplay.h"

namespace {

// Only the presence of this environment variable is tested by the inner tests, not its value.
constexpr const char* kInnerFlag = "TIDYTABLES_WINDOW_SMOKE_INNER";

// Adds nothing to WorldTest but the suite name, which the outer test's pattern selects; renaming
// it here means changing the pattern too.
class WindowSmoke : public testing_support::WorldTest { };

// The part that runs inside the virtual display: a real window, ten frames, closed as the close button would.
TEST_F(WindowSmoke, InsideVirtualDisplay)
{
    if (std::getenv(kInnerFlag) == nullptr)
        GTEST_SKIP() << "runs only under xvfb-run, started by OpensDrawsTenFramesAndCloses";
    // Screen is reached through static calls, so it is reset to keep an earlier test's values out
    // of the width checked at the end.
    engine::Screen::Reset();
    engine::Object& box = W().CreateObject("Box");
    box.visual.shape = "box";
    box.visual.color = { 0.9f, 0.3f, 0.2f, 1 };
    engine::Object& canvas = W().CreateObject("HUD");
    canvas.AddComponent<engine::Canvas>();
    // The bar is made as a child of the canvas object, so the run has interface content to draw
    // beside the box.
    engine::Object& bar = W().CreateObject("Bar", &canvas);
    engine::UIRect::Of(bar).sizeDelta = { 600, 60 };
    bar.AddComponent<engine::Image>();
    int quits = 0;
    W().applicationQuitting.SubscribeForever([&] { ++quits; });

    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Window;
    options.maxFrames = 10;
    options.maxRealSeconds = 20.0; // A safety net if the display never shows a frame.
    options.pauseWhenInactive = false;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_FALSE(result.ranHeadless);
    EXPECT_EQ(result.framesShown, 10);
    EXPECT_EQ(quits, 1) << "closing the window quits the world once";
    EXPECT_GT(engine::Screen::Width(), 0);
}

// Window events as SDL delivers them: focus and minimising make the window inactive, keys and buttons reach the
// input system in screen pixels with the origin at the bottom-left.
TEST_F(WindowSmoke, EventsInsideVirtualDisplay)
{
    if (std::getenv(kInnerFlag) == nullptr)
        GTEST_SKIP() << "runs only under xvfb-run, started by OpensDrawsTenFramesAndCloses";
    engine::WindowOptions options;
    options.width = 400;
    options.height = 600;
    engine::Window window(options);
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    engine::InputSystem& input = engine::InputSystem::Of(W());
    engine::WindowEvents events(window, input);

    // Builds the event by hand and passes it straight to the handler, without SDL's queue. The
    // window's own id goes in, so the event names this window.
    auto windowEvent = [&](Uint8 kind) {
        SDL_Event e {};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = window.Id();
        e.window.event = kind;
        return events.Handle(e);
    };
    EXPECT_FALSE(events.IsInactive()) << "a window that never had focus is not held paused";
    // Focus has to be gained first: as checked above, a window that never had it does not count as
    // inactive.
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(events.IsInactive());
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(events.IsInactive());
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(events.IsInactive());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(events.IsInactive());
    EXPECT_TRUE(windowEvent(SDL_WINDOWEVENT_CLOSE).isQuit);

    SDL_Event key {};
    key.type = SDL_KEYDOWN;
    // Only the key symbol is filled in and the scancode stays zero, so W has to be recognised by
    // its symbol.
    key.key.keysym.sym = SDLK_w;
    events.Handle(key);
    SDL_Event press {};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.which = 0;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 100;
    press.button.y = 50;
    events.Handle(press);
    W().Step();
    EXPECT_TRUE(input.GetKey(engine::Key::W));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    engine::Vec2 scale = window.PixelsPerPoint();
    // SDL gives points from the top-left, so both axes are scaled and y is flipped. At one pixel
    // per point and 600 pixels of height, (100, 50) becomes (100, 550).
    EXPECT_EQ(input.MousePosition(), (engine::Vec2 { 100 * scale.x, window.PixelHeight() - 50 * scale.y }));
}

// A scene that fails to build while the window shows ends the window run as it ends a headless one: exit code 1,
// its error in one line, the window closed.
TEST_F(WindowSmoke, ASceneThatFailsToBuildEndsTheWindowRun)
{
    if (std::getenv(kInnerFlag) == nullptr)
        GTEST_SKIP() << "runs only under xvfb-run, started by OpensDrawsTenFramesAndCloses";
    // The process id keeps test processes that run at the same time out of each other's content.
    const std::filesystem::path dir = std::filesystem::temp_directory_path()
        / ("window-bad-scene-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "content" / "scenes");
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the source is made.
    std::ofstream(dir / "content" / "scenes" / "Good.json") << R"({"objects": [{"name": "Stays"}]})";
    std::ofstream(dir / "content" / "scenes" / "Bad.json") << R"({"objects": [{"components": [{"type": "Nope"}]}]})";
    engine::ContentSceneSource source(dir / "content", { "Good", "Bad" });
    W().SetSceneSource(&source);
    // Index 1 picks "Bad", the second name given to the source.
    const auto load = W().LoadSceneAsync(1);

    engine::AppRunOptions options;
    // No frame limit is set here, so the failed load has to end the run before the time limit
    // does.
    options.mode = engine::AppRunOptions::Mode::Window;
    options.maxRealSeconds = 20.0;
    options.pauseWhenInactive = false;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    // Removed before the checks, so a failed expectation leaves no files behind.
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(result.ranHeadless);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.error.find(R"(unknown component type "Nope")"), std::string::npos) << result.error;
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
    EXPECT_LT(result.steps, 100) << "the run ends with the failed load, not when the safety net stops it";
}

TEST(WindowSmokeOuter, OpensDrawsTenFramesAndCloses)
{
    if (testing_support::IsInsideVirtualDisplay(kInnerFlag))
        GTEST_SKIP() << "already inside the virtual display";
    if (!testing_support::HasVirtualDisplay())
        GTEST_SKIP() << "xvfb-run is not installed";
    // The dot is literal in a gtest filter, so the pattern takes in the WindowSmoke tests but not
    // this one, which would otherwise start itself again.
    const testing_support::VirtualDisplayRun run
        = testing_support::RunInsideVirtualDisplay(kInnerFlag, "WindowSmoke.*", "window-smoke");
    EXPECT_EQ(run.status, 0) << run.report;
}

} // namespace
