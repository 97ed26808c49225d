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
class OffscreenTarget final {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    // Sprites are read from <contentDirectory>/sprites/.
    explicit OffscreenTarget(const std::string& contentDirectory = TIDYTABLES_CONTENT_DIR);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool IsReady() const { return renderer != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    Renderer* GetRenderer() { return renderer.get(); }

    // Draws the world as it stands now.
    void Draw(World& world);
    // The pixel at a screen point (origin bottom-left, as everywhere in the engine).
    Pixel PixelAt(int x, int y) const;
    // Writes the last frame; the directory must exist.
    [[nodiscard]] Status SavePng(const std::string& path) const;

private:
    SdlLibrary library;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    int width = 0;
    int height = 0;
};

} // namespace engine
