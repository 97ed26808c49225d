/*
 * Opens the window in steps, each depending on the one before: library, video subsystem, driver
 * check, window, SDL renderer, and last the engine's renderer. A step that fails records the error
 * and returns, so a null renderer is what marks the window as closed. The other methods cope with
 * a window that stopped halfway, and the destructor undoes just the steps that were reached.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/render/AdCardPainter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/SpriteCache.h"
#include "engine/sdk/AdCard.h"

namespace engine {

Window::Window(const WindowOptions& options)
{
    if (!library.IsReady()) {
        error = "SDL did not start";
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return;
    }
    isVideoStarted = true;
    // With no display SDL may settle for a driver that draws nowhere; that is not a window anyone can see, unless
    // it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    bool drawsNowhere = driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    // A request for one of these drivers counts only when it names the driver in use: asking for
    // "dummy" and getting "offscreen" is still an error.
    if (drawsNowhere && (asked == nullptr || SDL_strcmp(asked, driver) != 0)) {
        error = std::string("no display (only the ") + driver + " video driver is available)";
        return;
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isResizable)
        flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, flags);
    if (window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.isVSync)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    // An accelerated renderer is tried first; without one, software drawing still gives a usable
    // window.
    sdl = SDL_CreateRenderer(window, -1, rendererFlags);
    if (sdl == nullptr)
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (sdl == nullptr) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return;
    }
    isVSync = options.isVSync;
    renderer = std::make_unique<Renderer>(sdl);
    UpdateSize();
}

Window::~Window()
{
    // The engine's renderer goes first, while the SDL renderer it was built on still exists, then
    // that renderer before its window. The library member is destroyed after this body, so SDL
    // itself stops last.
    renderer.reset();
    if (sdl != nullptr)
        SDL_DestroyRenderer(sdl);
    if (window != nullptr)
        SDL_DestroyWindow(window);
    if (isVideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Must be called after a resize, as Present hands the stored size to the ad card's painter. A
// window 540 points wide with 1080 pixels of output gives 2 pixels per point. Sizes are kept at 1
// or more.
void Window::UpdateSize()
{
    if (window == nullptr || sdl == nullptr)
        return;
    int pw = 0, ph = 0, w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &pw, &ph);
    SDL_GetWindowSize(window, &w, &h);
    pixelWidth = pw > 0 ? pw : 1;
    pixelHeight = ph > 0 ? ph : 1;
    pixelsPerPoint = { w > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(w) : 1.0f,
        h > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(h) : 1.0f };
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode;
    if (window != nullptr && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Window::SetVSync(bool on)
{
    if (sdl == nullptr || on == isVSync)
        return;
    // The flag changes only when SDL accepts the switch, so IsVSync goes on telling the old
    // setting after a refusal.
    if (SDL_RenderSetVSync(sdl, on ? 1 : 0) == 0)
        isVSync = on;
}

// SDL numbers its windows from 1, so 0 matches none.
uint32_t Window::Id() const
{
    return window != nullptr ? SDL_GetWindowID(window) : 0;
}

std::string Window::RendererName() const
{
    SDL_RendererInfo info;
    if (sdl == nullptr || SDL_GetRendererInfo(sdl, &info) != 0 || info.name == nullptr)
        return {};
    return info.name;
}

// Does nothing while closed. The card is painted after the world so that it lies on top, and the
// frame is shown once, when both are done.
void Window::Present(World& world, const AdCard* adCard)
{
    if (renderer == nullptr)
        return;
    renderer->Draw(world);
    if (adCard != nullptr && adCard->IsCapturing()) {
        // The card draws no pictures: an empty sprite folder.
        SpriteCache noSprites(sdl, std::string {});
        ScreenPainter painter(sdl, pixelWidth, pixelHeight, renderer->Fonts(), noSprites);
        PaintAdCard(painter, *adCard);
    }
    SDL_RenderPresent(sdl);
}

} // namespace engine
