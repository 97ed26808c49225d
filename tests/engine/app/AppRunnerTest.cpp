/*
 * Runs the application loop on a small test world and checks what it reports: exit code, step
 * count, screenshots and errors. A test fills in the run options, hands them to AppRunner::Run and
 * reads the result, with a counting component as a second witness. Headless time goes in steps of
 * 0.01 s, so one second is 100 steps. The environment, the screen size, the quit request and the
 * scratch directory outlive a single run, so the fixture and the tests put them back.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/AppRunner.h"
#include "engine/app/QuitSignals.h"
#include "engine/view/Screen.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

class StepCounter final : public engine::Component {
public:
    void Update() override { ++updates; }
    // Counts the pauses and leaves out the calls that end one.
    void OnApplicationPause(bool paused) override { pauses += paused ? 1 : 0; }
    int updates = 0;
    int pauses = 0;
};

// Keeps an environment variable away for one test and puts it back after.
class ScopedUnset final {
public:
    explicit ScopedUnset(const char* variable)
        : name(variable)
    {
        if (const char* v = std::getenv(name))
            saved = v;
        unsetenv(name);
    }
    ~ScopedUnset()
    {
        // A variable that was not set before stays unset. One that was set to an empty text is
        // still put back, since the optional tells the two apart.
        if (saved)
            setenv(name, saved->c_str(), 1);
    }

private:
    const char* name;
    std::optional<std::string> saved;
};

bool IsPng(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes are the letters
    // PNG. A missing or shorter file reads fewer than eight bytes and gives false.
    return in.gcount() == 8 && std::string(head + 1, 3) == "PNG";
}

class AppRunnerTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The process id in the name keeps test programs that run at the same time out of each
        // other's files. The directory is cleared of leftovers but not created, so a test that
        // needs it there makes it.
        dir = fs::temp_directory_path() / ("tidytables-runner-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        counter = &W().CreateObject("Counter").AddComponent<StepCounter>();
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        // A run sets the screen to its frame size, which would otherwise carry over into the next
        // test.
        engine::Screen::Reset();
        WorldTest::TearDown();
    }
    fs::path dir;
    StepCounter* counter = nullptr;
};

TEST_F(AppRunnerTest, HeadlessRunStepsTheSimulatedSecondsAndWritesTheScreenshot)
{
    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Headless;
    options.seconds = 1.0;
    // Neither the scratch directory nor shots exists at this point, so writing the file depends on
    // the runner creating both.
    options.screenshotPath = (dir / "shots" / "half.png").string();
    options.screenshotAt = 0.5;
    options.frameWidth = 108;
    options.frameHeight = 192;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_TRUE(result.ranHeadless);
    EXPECT_EQ(result.steps, 100);
    EXPECT_EQ(counter->updates, 100);
    EXPECT_EQ(result.screenshots, (std::vector<std::string> { *options.screenshotPath }));
    EXPECT_TRUE(IsPng(*options.screenshotPath)) << "the directory on the way is made";
    EXPECT_EQ(engine::Screen::Width(), 108);
}

TEST_F(AppRunnerTest, ScreenshotTimePastTheRunLengthensIt)
{
    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Headless;
    options.seconds = 0.2;
    options.screenshotPath = (dir / "late.png").string();
    options.screenshotAt = 0.75;
    options.frameWidth = 54;
    options.frameHeight = 96;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    // The screenshot at 0.75 s wins over the 0.2 s asked for: 75 steps instead of 20.
    EXPECT_EQ(result.steps, 75);
    EXPECT_TRUE(IsPng(*options.screenshotPath));
}

TEST_F(AppRunnerTest, WithoutATimeTheLastFrameIsWritten)
{
    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Headless;
    options.seconds = 0.3;
    // screenshotAt is left unset, so the picture is taken after the thirtieth and last step.
    options.screenshotPath = (dir / "last.png").string();
    options.frameWidth = 54;
    options.frameHeight = 96;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    EXPECT_EQ(result.steps, 30);
    EXPECT_EQ(result.screenshots.size(), 1u);
}

TEST_F(AppRunnerTest, UnwritableScreenshotIsReportedAndTheRunStillEnds)
{
    fs::create_directories(dir);
    // A plain file stands where the screenshot path needs a directory, so the path cannot be
    // created, whatever rights the test runs with.
    std::ofstream(dir / "file") << "not a directory";
    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Headless;
    options.seconds = 0.1;
    options.screenshotPath = (dir / "file" / "shot.png").string();
    options.frameWidth = 54;
    options.frameHeight = 96;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.error.find("file"), std::string::npos) << result.error;
    // The failure sets the exit code and the error text, but all ten steps are still taken.
    EXPECT_EQ(result.steps, 10);
    EXPECT_TRUE(result.screenshots.empty());
}

TEST_F(AppRunnerTest, AutoModeWithoutADisplayRunsHeadless)
{
    ScopedUnset display("DISPLAY");
    ScopedUnset wayland("WAYLAND_DISPLAY");
    // With these three variables gone, HasDisplay finds no display, even on a desktop. The guards
    // last until the end of the test, so they cover the run as well.
    ScopedUnset driver("SDL_VIDEODRIVER");
    EXPECT_FALSE(engine::AppRunner::HasDisplay());
    engine::AppRunOptions options;
    // The mode is not set, so this run uses the default, which picks between window and headless
    // by itself.
    options.seconds = 0.05;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    EXPECT_TRUE(result.ranHeadless);
    EXPECT_EQ(result.steps, 5);
    EXPECT_EQ(counter->pauses, 0);
}

TEST_F(AppRunnerTest, WindowModeWithoutADisplayFailsWithOneLine)
{
    ScopedUnset display("DISPLAY");
    ScopedUnset wayland("WAYLAND_DISPLAY");
    ScopedUnset driver("SDL_VIDEODRIVER");
    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Window;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
    // Asked for a window, the runner does not fall back to headless: it gives up before the first
    // step.
    EXPECT_EQ(result.steps, 0);
}

} // namespace

namespace {

TEST_F(AppRunnerTest, ASceneThatFailsToBuildWhileRunningEndsTheRunWithItsError)
{
    fs::create_directories(dir / "content" / "scenes");
    std::ofstream(dir / "content" / "scenes" / "Good.json") << R"({"objects": [{"name": "Stays"}]})";
    std::ofstream(dir / "content" / "scenes" / "Bad.json") << R"({"objects": [{"components": [{"type": "Nope"}]}]})";
    // The position in this list is the scene's index, so the load of scene 1 below asks for Bad.
    engine::ContentSceneSource source(dir / "content", { "Good", "Bad" });
    W().SetSceneSource(&source);
    // As the loader does: game code asks for the next scene and only polls its progress.
    const auto load = W().LoadSceneAsync(1);

    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Headless;
    // Ten seconds would be 1000 steps, far more than the limit checked at the end, so an early
    // stop is easy to tell.
    options.seconds = 10.0;
    // The error is handed back to the caller, which prints it once; nothing on the way prints it as well.
    testing::internal::CaptureStderr();
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A failed load also counts as done, so code that polls it does not wait for ever.
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.error,
        R"(content/scenes/Bad.json: /objects/0/components/0/type: unknown component type "Nope" (object "Object"))");
    EXPECT_LT(result.steps, 100) << "the run ends with the failed load, not after its ten seconds";
}

TEST_F(AppRunnerTest, AQuitSignalEndsAHeadlessRunBetweenSteps)
{
    // The handler must be in place before the signal is raised, since SIGHUP ends the process by
    // default.
    engine::QuitSignals::Install();
    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Headless;
    options.seconds = 1.0;
    // This first run shows that installing the handler does not itself end a run: all 100 steps
    // are taken.
    engine::AppRunResult before = engine::AppRunner::Run(W(), options);
    EXPECT_EQ(before.steps, 100);
    EXPECT_EQ(before.quitSignal, 0);

    ASSERT_EQ(std::raise(SIGHUP), 0);
    ASSERT_TRUE(engine::QuitSignals::IsRequested());
    // The request is already pending when the run starts and is seen before the first step, hence
    // 0 steps. Quitting this way is a normal end with exit code 0, and the signal's number is
    // reported separately.
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    // The request stays set until it is cleared, and left in place it would stop later runs in the
    // same process at once.
    engine::QuitSignals::Clear();
    EXPECT_EQ(result.exitCode, 0) << result.error;
    EXPECT_EQ(result.quitSignal, SIGHUP);
    EXPECT_EQ(result.steps, 0);
    EXPECT_FALSE(engine::QuitSignals::IsRequested());
}

} // namespace
