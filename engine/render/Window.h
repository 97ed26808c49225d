#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/SdlLibrary.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class AdCard;
class Renderer;
class World;

struct WindowOptions final {
    std::string title = "Tidy Tables";
    int width = 540;  // Points (pixels on a normal screen, more on a high-density one).
    int height = 960; // A portrait window, like the phone the game was made for.
    bool isResizable = true;
    bool isVSync = true;
};

// A desktop window the world is drawn into: resizable, sharp on high-density screens (it draws at the full pixel
// size and reports how many pixels a point holds, for pointer positions), presenting with or without vertical sync.
class Window final {
public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsOpen() const { return renderer != nullptr; }
    // Why the window could not open (no display, no renderer).
    const std::string& Error() const { return error; }

    // Drawn pixels (the screen size while the window runs), and pixels per point along each axis.
    int PixelWidth() const { return pixelWidth; }
    int PixelHeight() const { return pixelHeight; }
    Vec2 PixelsPerPoint() const { return pixelsPerPoint; }
    // Reads the sizes again (after a resize).
    void UpdateSize();
    // The display's refresh rate in Hz (60 when unknown).
    int RefreshRate() const;
    void SetVSync(bool on);
    bool IsVSync() const { return isVSync; }
    uint32_t Id() const;
    // The SDL renderer drawing into the window ("opengl", "software"...; SDL_RENDER_DRIVER picks one), "" when closed.
    std::string RendererName() const;

    Renderer* GetRenderer() { return renderer.get(); }

    // Draws the world (and over it the ad card, while an ad shows) and shows it.
    void Present(World& world, const AdCard* adCard = nullptr);

private:
    SdlLibrary library;
    bool isVideoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::string error;
    int pixelWidth = 0;
    int pixelHeight = 0;
    Vec2 pixelsPerPoint { 1, 1 };
    bool isVSync = false;
};

} // namespace engine
