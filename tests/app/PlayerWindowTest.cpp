#include <cstdlib>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/AppRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Object.h"
#include "floor/player/CharacterMovement.h"
#include "tests/support/RestaurantWorld.h"

namespace {

constexpr const char* kInnerFlag = "TIDYTABLES_PLAYER_WINDOW_INNER";

class PlayerWindow : public testing_support::RestaurantTest { };

// Inside the virtual display: restaurant 1 opens, the right-arrow key is held, and the game runs in its real window
// for a little over a second of real time.
TEST_F(PlayerWindow, InsideVirtualDisplay)
{
    if (std::getenv(kInnerFlag) == nullptr)
        GTEST_SKIP() << "runs only under xvfb-run, started by WalksThePlayerWithTheKeys";
    ASSERT_TRUE(OpenRestaurant());
    const engine::Object& player = game::CharacterMovement::Instance->GetObject();
    const float startX = player.Position().x;
    engine::InputSystem::Of(W()).Script().KeyDown(engine::Key::RightArrow);

    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Window;
    options.maxRealSeconds = 1.3;
    options.pauseWhenInactive = false;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    ASSERT_EQ(result.exitCode, 0) << result.error;
    EXPECT_FALSE(result.ranHeadless);
    EXPECT_GT(result.framesShown, 0);
    ASSERT_NE(game::CharacterMovement::Instance.Get(), nullptr);
    EXPECT_GT(game::CharacterMovement::Instance->GetObject().Position().x - startX, 1.0f)
        << "after " << result.steps << " steps";
}

TEST(PlayerWindowOuter, WalksThePlayerWithTheKeys)
{
    if (std::getenv(kInnerFlag) != nullptr)
        GTEST_SKIP() << "already inside the virtual display";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string log
        = (std::filesystem::temp_directory_path() / ("player-window-" + std::to_string(getpid()) + ".log")).string();
    // As in the engine's window smoke test: the display's own libraries keep allocations to the end of the process.
    std::string command = std::string("env ") + kInnerFlag + "=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0"
        + " xvfb-run -a -n " + std::to_string(100 + getpid() % 800) + " -s '-screen 0 800x1100x24' '" + self
        + "' --gtest_filter='PlayerWindow.*' >'" + log + "' 2>&1";
    int status = -1;
    for (int attempt = 0; attempt < 3 && status != 0; ++attempt)
        status = std::system(command.c_str());
    std::string output;
    if (status != 0) {
        std::ifstream in(log);
        output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(log);
    EXPECT_EQ(status, 0) << "the window run inside xvfb-run failed: " << command << "\n" << output;
}

} // namespace
