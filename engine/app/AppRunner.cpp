#include "engine/app/AppRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include <SDL.h>

#include "engine/app/QuitSignals.h"
#include "engine/app/WindowEvents.h"
#include "engine/audio/SoundDevice.h"
#include "engine/camera/Camera.h"
#include "engine/services/Services.h"
#include "engine/input/InputSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/view/Screen.h"
#include "engine/render/Window.h"
#include "engine/scene/World.h"
#include "engine/sdk/AdCard.h"
#include "engine/sdk/Sdk.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr double kStepSeconds = static_cast<double>(Time::kStepMicros) / 1e6;
constexpr double kMaxCatchUpSeconds = 0.25;

int64_t StepsFor(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0.0)
        return 0;
    return static_cast<int64_t>(std::llround(seconds / kStepSeconds));
}

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// The screen's size for every camera of the world, so their own projections agree with the frame.
void SetScreenSize(World& world, int width, int height)
{
    Screen::SetSize(width, height);
    for (Camera* camera : world.FindAll<Camera>(true)) {
        camera->pixelWidth = Screen::Width();
        camera->pixelHeight = Screen::Height();
    }
}

// A scene load asked for while the world ran that could not build: the run ends with its error, as the game would
// otherwise go on in an empty scene.
bool HasSceneFailed(const World& world, uint64_t failuresBefore, AppRunResult& result)
{
    if (world.SceneFailureCount() == failuresBefore)
        return false;
    result.error = world.LastSceneError();
    result.exitCode = 1;
    return true;
}

// A screenshot is drawn and written this many rows at a time, so a 1080 x 1920 frame holds 2 MB of pixels, not 8.
// Each band draws the whole frame again, clipped to its rows (four bands cost 1 % more instructions than one);
// thinner bands cost more and did not lower the run's peak any further.
constexpr int kScreenshotBandRows = 480;

// Writes the screenshot and notes it in the result; a failure is reported, the run goes on.
void Capture(World& world, const std::string& path, AppRunResult& result)
{
    Status status = AppRunner::WriteScreenshot(world, path);
    if (status.IsOk()) {
        result.screenshots.push_back(path);
    } else {
        std::fprintf(stderr, "screenshot: %s\n", status.ErrorText().c_str());
        if (result.error.empty())
            result.error = status.ErrorText();
        result.exitCode = 1;
    }
}
} // namespace

bool AppRunner::HasDisplay()
{
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

Status AppRunner::WriteScreenshot(World& world, const std::string& path)
{
    std::filesystem::path file(path);
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec)
            return Status::Error("cannot make the directory " + file.parent_path().string() + ": " + ec.message());
    }
    OffscreenTarget target(kScreenshotBandRows, TIDYTABLES_CONTENT_DIR);
    if (!target.IsReady())
        return Status::Error("cannot draw off screen");
    return target.DrawPng(world, path);
}

AppRunResult AppRunner::Run(World& world, const AppRunOptions& options)
{
    switch (options.mode) {
    case AppRunOptions::Mode::Headless:
        return RunHeadless(world, options);
    case AppRunOptions::Mode::Window:
        return RunWindow(world, options);
    case AppRunOptions::Mode::Auto:
        return HasDisplay() ? RunWindow(world, options) : RunHeadless(world, options);
    }
    return RunHeadless(world, options);
}

AppRunResult AppRunner::RunHeadless(World& world, const AppRunOptions& options)
{
    AppRunResult result;
    result.ranHeadless = true;
    SetScreenSize(world, options.frameWidth, options.frameHeight);
    int64_t total = StepsFor(options.seconds);
    int64_t shotAt = -1;
    if (options.screenshotPath) {
        shotAt = options.screenshotAt ? StepsFor(*options.screenshotAt) : -1;
        total = std::max(total, shotAt);
    }
    const uint64_t failuresBefore = world.SceneFailureCount();
    for (int64_t step = 0; step < total; ++step) {
        if (QuitSignals::IsRequested()) {
            result.quitSignal = QuitSignals::Signal();
            break;
        }
        if (step == shotAt)
            Capture(world, *options.screenshotPath, result);
        world.Step();
        ++result.steps;
        if (HasSceneFailed(world, failuresBefore, result))
            return result;
    }
    if (result.quitSignal != 0) {
        // Quit, and so commit, before the last picture, which may take a second: what was played is on disk first.
        world.SetPaused(true);
        world.Quit();
        result.hasQuit = true;
    } else {
        Services::CommitNow();
    }
    if (options.screenshotPath && (shotAt < 0 || shotAt == result.steps))
        Capture(world, *options.screenshotPath, result);
    return result;
}

AppRunResult AppRunner::RunWindow(World& world, const AppRunOptions& options)
{
    WindowOptions windowOptions;
    windowOptions.title = options.title;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.isVSync = Screen::VSyncCount() > 0;
    Window window(windowOptions);
    if (!window.IsOpen()) {
        if (options.mode == AppRunOptions::Mode::Auto) {
            std::fprintf(stderr, "window: %s; running headless\n", window.Error().c_str());
            return RunHeadless(world, options);
        }
        AppRunResult failed;
        failed.exitCode = 1;
        failed.error = window.Error();
        return failed;
    }

    AppRunResult result;
    // Heard only in the window; a headless run keeps the service silent and its trace.
    std::optional<SoundDevice> sound;
    if (options.isSoundOn)
        sound.emplace(Services::Audio());
    SetScreenSize(world, window.PixelWidth(), window.PixelHeight());
    Screen::SetRefreshRate(window.RefreshRate());
    InputSystem& input = InputSystem::Of(world);
    WindowEvents events(window, input);
    // A full-screen ad shows as a card over the game that takes the input under it.
    AdCard adCard(Services::GetSdk().GetAds());
    input.SetCapture(&adCard);

    bool isRunning = true;
    SubscriptionId quitWatch = world.applicationQuitting.SubscribeForever([&] { isRunning = false; });
    bool isPaused = false;
    int64_t shotAt = options.screenshotPath && options.screenshotAt ? StepsFor(*options.screenshotAt) : -1;
    bool isShotTaken = false;
    const uint64_t failuresBefore = world.SceneFailureCount();

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    const double started = now();
    double last = started;
    double accumulator = 0.0;
    double nextPresent = started;

    while (isRunning) {
        SDL_Event e;
        bool hasEvent = isPaused ? SDL_WaitEventTimeout(&e, 100) != 0 : SDL_PollEvent(&e) != 0;
        bool isClosing = false;
        while (hasEvent) {
            WindowEvents::Notice notice = events.Handle(e);
            if (notice.isQuit)
                isClosing = true;
            if (notice.isResized)
                SetScreenSize(world, window.PixelWidth(), window.PixelHeight());
            hasEvent = SDL_PollEvent(&e) != 0;
        }
        double t = now();
        if (options.maxRealSeconds > 0.0 && t - started >= options.maxRealSeconds)
            isClosing = true;
        if (QuitSignals::IsRequested()) {
            result.quitSignal = QuitSignals::Signal();
            isClosing = true;
        }
        if (isClosing) {
            // Closing the window is the application quitting.
            world.Quit();
            result.hasQuit = true;
            break;
        }

        bool shouldPause = options.pauseWhenInactive && events.IsInactive();
        if (shouldPause != isPaused) {
            isPaused = shouldPause;
            if (isPaused)
                input.CancelAll();
            world.SetPaused(isPaused);
            // Time spent away is not made up when the window comes back.
            last = t;
            accumulator = 0.0;
        }
        if (isPaused)
            continue;

        accumulator += std::min(t - last, kMaxCatchUpSeconds);
        last = t;
        while (accumulator >= kStepSeconds && isRunning) {
            if (result.steps == shotAt && !isShotTaken) {
                Capture(world, *options.screenshotPath, result);
                isShotTaken = true;
            }
            world.Step();
            ++result.steps;
            accumulator -= kStepSeconds;
            if (HasSceneFailed(world, failuresBefore, result)) {
                world.Quit();
                isRunning = false;
            }
        }
        if (!isRunning)
            break;

        // Present at the target rate: the game's own, else the display's; vertical sync as the game asks.
        window.SetVSync(Screen::VSyncCount() > 0);
        int rate = Screen::TargetFrameRate() > 0 ? Screen::TargetFrameRate() : Screen::RefreshRate();
        double interval = 1.0 / static_cast<double>(std::clamp(rate, 1, 1000));
        t = now();
        if (window.IsVSync() || t >= nextPresent) {
            window.Present(world, &adCard);
            ++result.framesShown;
            nextPresent = std::max(nextPresent + interval, t);
            if (options.maxFrames > 0 && result.framesShown >= options.maxFrames) {
                world.Quit();
                result.hasQuit = true;
                break;
            }
        }
        double untilNext = std::min(nextPresent - now(), kStepSeconds - accumulator);
        if (untilNext > 0.002)
            SDL_Delay(static_cast<Uint32>(untilNext * 1000.0));
    }
    world.applicationQuitting.Unsubscribe(quitWatch);
    if (InputSystem* in = InputSystem::Find(world))
        in->SetCapture(nullptr);
    // The game itself may have quit (World::Quit from a button).
    result.hasQuit = result.hasQuit || !isRunning;
    if (options.screenshotPath && !isShotTaken)
        Capture(world, *options.screenshotPath, result);
    return result;
}

} // namespace engine
