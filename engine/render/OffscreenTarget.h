#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/SdlLibrary.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Renderer;
class World;

// A frame in memory: a software surface with SDL's software renderer over it, so a world can be drawn and written as
// a PNG with no display at all. Draws at the current Screen size, which the target takes when made.
//
// A target may hold only a band of the frame's rows: a big frame is then drawn band by band and written as the bands
// come, so that it costs a band's memory, not a frame's, and the same pixels as drawn whole.
class OffscreenTarget final {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    // Sprites are read from <contentDirectory>/sprites/.
    explicit OffscreenTarget(const std::string& contentDirectory = TIDYTABLES_CONTENT_DIR);
    // A target `bandRows` high (the whole frame when that is more than the frame's height, or not positive).
    OffscreenTarget(int bandRows, const std::string& contentDirectory);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool IsReady() const { return renderer != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    Renderer* GetRenderer() { return renderer.get(); }

    int BandRows() const { return bandRows; }

    // Draws the world as it stands now (only the top band, when the target is a band).
    void Draw(World& world);
    // The pixel at a screen point (origin bottom-left, as everywhere in the engine); outside the band last drawn, a
    // pixel of nothing.
    Pixel PixelAt(int x, int y) const;
    // Writes the last frame; the directory must exist. A band target refuses: it holds no whole frame.
    [[nodiscard]] Status SavePng(const std::string& path) const;
    // Draws the world as it stands now and writes it, band by band when the target is a band.
    [[nodiscard]] Status DrawPng(World& world, const std::string& path);

private:
    SdlLibrary library;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    int width = 0;
    int height = 0;
    int bandRows = 0;
    // The frame's row at the top of the band last drawn.
    int bandTop = 0;

    void DrawBand(World& world, int top);
};

} // namespace engine
