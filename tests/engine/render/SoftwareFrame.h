#pragma once

#include <SDL.h>

#include "engine/render/SdlLibrary.h"

namespace render_test {

// An RGBA software frame of a fixed size and a renderer drawing into it, for tests that read back what was drawn.
// `IsReady()` is false where SDL or the frame could not be made.
struct SoftwareFrame {
    SoftwareFrame(int width, int height)
    {
        if (!library.IsReady())
            return;
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface != nullptr)
            sdl = SDL_CreateSoftwareRenderer(surface);
    }
    ~SoftwareFrame()
    {
        if (sdl != nullptr)
            SDL_DestroyRenderer(sdl);
        if (surface != nullptr)
            SDL_FreeSurface(surface);
    }
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    bool IsReady() const { return sdl != nullptr; }

    engine::SdlLibrary library;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

} // namespace render_test
