#include <cstdlib>

#include <string>

#include <gtest/gtest.h>

#include "engine/app/AppRunner.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Object.h"
#include "floor/player/CharacterMovement.h"
#include "tests/support/RestaurantWorld.h"
#include "tests/support/VirtualDisplay.h"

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
    if (testing_support::IsInsideVirtualDisplay(kInnerFlag))
        GTEST_SKIP() << "already inside the virtual display";
    if (!testing_support::HasVirtualDisplay())
        GTEST_SKIP() << "xvfb-run is not installed";
    const testing_support::VirtualDisplayRun run
        = testing_support::RunInsideVirtualDisplay(kInnerFlag, "PlayerWindow.*", "player-window");
    EXPECT_EQ(run.status, 0) << run.report;
}

} // namespace
