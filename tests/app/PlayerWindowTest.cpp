/*
 * Plays the restaurant in a real window on a virtual display, once with a held key and once with
 * mouse events. The outer test passes the flag and a name filter to RunInsideVirtualDisplay and
 * expects status 0. The two window tests skip themselves unless that flag is in the environment,
 * so an ordinary run reaches them only through the outer test.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <SDL2/SDL.h>

#include "core/LocalizationManager.h"
#include "engine/app/AppRunner.h"
#include "engine/app/WindowEvents.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/LocalizationService.h"
#include "engine/render/Window.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "engine/view/Screen.h"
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
    // This reference is used only before the run; afterwards the player is fetched again through
    // Instance, which is first checked for null.
    const engine::Object& player = game::CharacterMovement::Instance->GetObject();
    const float startX = player.Position().x;
    engine::InputSystem::Of(W()).Script().KeyDown(engine::Key::RightArrow);

    engine::AppRunOptions options;
    options.mode = engine::AppRunOptions::Mode::Window;
    options.maxRealSeconds = 1.3;
    // Nothing on a virtual display need give the window focus, and a paused game would not move
    // the player.
    options.pauseWhenInactive = false;
    engine::AppRunResult result = engine::AppRunner::Run(W(), options);
    ASSERT_EQ(result.exitCode, 0) << result.error;
    EXPECT_FALSE(result.ranHeadless);
    EXPECT_GT(result.framesShown, 0);
    ASSERT_NE(game::CharacterMovement::Instance.Get(), nullptr);
    // The distance is compared with a minimum, not an exact figure, because the number of steps
    // depends on real time.
    EXPECT_GT(game::CharacterMovement::Instance->GetObject().Position().x - startX, 1.0f)
        << "after " << result.steps << " steps";
}

// Inside the virtual display: restaurant 1 in its real window, where the mouse opens the settings, opens the language
// dropdown (the window draws its list) and clicks "Deutsch", as a desktop player would.
TEST_F(PlayerWindow, ChoosesTheLanguageWithTheMouse)
{
    if (std::getenv(kInnerFlag) == nullptr)
        GTEST_SKIP() << "runs only under xvfb-run, started by WalksThePlayerWithTheKeys";
    engine::LocalizationService& texts = engine::Services::Localization();
    (void)texts.LoadDirectory(std::string(TIDYTABLES_CONTENT_DIR) + "/locales");
    ASSERT_TRUE(OpenRestaurant());
    engine::Window window(engine::WindowOptions {});
    ASSERT_TRUE(window.IsOpen()) << window.Error();
    engine::WindowEvents events(window, engine::InputSystem::Of(W()));
    // Screen and cameras take the window's pixel size before the first frame, so that layout and
    // mouse positions share one measure.
    engine::Screen::SetSize(window.PixelWidth(), window.PixelHeight());
    for (engine::Camera* camera : W().FindAll<engine::Camera>(true)) {
        camera->pixelWidth = engine::Screen::Width();
        camera->pixelHeight = engine::Screen::Height();
    }
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            W().Step();
            window.Present(W());
        }
    };
    frames(3);
    // Where an element is drawn in the window, in the window's points (origin top-left), as the mouse reaches it.
    auto pointOf = [&](engine::Object& element) {
        engine::UISystem& ui = engine::UISystem::Of(W());
        // Lay out first, so that the corners read next belong to the present state of the
        // interface.
        ui.Layout();
        const engine::Vec2 centre = engine::UIRect::Of(element).ScreenCorners(ui.View()).Center();
        const engine::Vec2 scale = window.PixelsPerPoint();
        // Screen pixels count up from the bottom and window points down from the top. With a
        // height of 720 pixels, 2 pixels a point and a centre at (400, 620), the result is (200,
        // 50).
        return std::pair<int, int> { static_cast<int>(centre.x / scale.x),
            static_cast<int>((static_cast<float>(window.PixelHeight()) - centre.y) / scale.y) };
    };
    auto click = [&](engine::Object* element) {
        // A failed ASSERT leaves only this lambda, not the test, so the test body makes its own
        // checks after a click.
        ASSERT_NE(element, nullptr);
        const auto [x, y] = pointOf(*element);
        // The pointer moves to the element before the button goes down, and a frame runs after
        // each event, so press and release fall in different steps.
        for (Uint32 kind : { SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP }) {
            SDL_Event e {};
            e.type = kind;
            // SDL_Event is a union, so the position goes into the member that matches the event
            // type.
            if (kind == SDL_MOUSEMOTION) {
                e.motion.x = x;
                e.motion.y = y;
            } else {
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = x;
                e.button.y = y;
            }
            (void)events.Handle(e);
            frames(1);
        }
        // Two more frames let the effects of the click settle before the caller looks at them.
        frames(2);
    };

    click(W().FindByName("HUD/LeftButtons/SettingsButton"));
    engine::Object* language = W().FindByName("HUD/Panels/SettingsPanel/Window/LanguageRow/Dropdown");
    ASSERT_NE(language, nullptr);
    ASSERT_TRUE(language->ActiveInHierarchy()) << "the settings window is open";
    click(language);
    const engine::Dropdown& dropdown = *language->GetComponent<engine::Dropdown>();
    ASSERT_TRUE(dropdown.IsExpanded()) << "a click opens the list";
    engine::Object* deutsch = nullptr;
    // The entry is found by its shown text, not its position, so reordering the languages does no
    // harm. If none matches, deutsch stays null and click reports it.
    for (engine::Object* item : dropdown.ItemObjects()) {
        if (item->Find("Text")->GetComponent<engine::Text>()->GetText() == "Deutsch")
            deutsch = item;
    }
    click(deutsch);
    EXPECT_FALSE(dropdown.IsExpanded());
    ASSERT_NE(texts.SelectedLocale(), nullptr);
    EXPECT_EQ(texts.SelectedLocale()->code, "de");
    // The chosen locale must also reach the game's own lookup, not just the engine's service.
    EXPECT_EQ(game::LocalizationManager::Instance->GetValue("Free"), "Gratis");
}

TEST(PlayerWindowOuter, WalksThePlayerWithTheKeys)
{
    // Together with the filter, whose dot after PlayerWindow leaves out PlayerWindowOuter, this
    // keeps the outer test from starting itself again.
    if (testing_support::IsInsideVirtualDisplay(kInnerFlag))
        GTEST_SKIP() << "already inside the virtual display";
    if (!testing_support::HasVirtualDisplay())
        GTEST_SKIP() << "xvfb-run is not installed";
    const testing_support::VirtualDisplayRun run
        = testing_support::RunInsideVirtualDisplay(kInnerFlag, "PlayerWindow.*", "player-window");
    EXPECT_EQ(run.status, 0) << run.report;
}

} // namespace
