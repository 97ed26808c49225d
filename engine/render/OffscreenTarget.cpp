#include "engine/render/OffscreenTarget.h"

#include <cstdio>

#include <SDL.h>

#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/view/Screen.h"

namespace engine {

OffscreenTarget::OffscreenTarget(const std::string& contentDirectory)
    : width(Screen::Width())
    , height(Screen::Height())
{
    if (!library.IsReady())
        return;
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        std::fprintf(stderr, "render: cannot make a %d x %d frame: %s\n", width, height, SDL_GetError());
        return;
    }
    sdl = SDL_CreateSoftwareRenderer(surface);
    if (sdl == nullptr) {
        std::fprintf(stderr, "render: no software renderer: %s\n", SDL_GetError());
        return;
    }
    renderer = std::make_unique<Renderer>(sdl, contentDirectory);
}

OffscreenTarget::~OffscreenTarget()
{
    renderer.reset();
    if (sdl != nullptr)
        SDL_DestroyRenderer(sdl);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
}

void OffscreenTarget::Draw(World& world)
{
    if (renderer == nullptr)
        return;
    renderer->Draw(world);
    SDL_RenderPresent(sdl);
}

OffscreenTarget::Pixel OffscreenTarget::PixelAt(int x, int y) const
{
    if (surface == nullptr || x < 0 || y < 0 || x >= width || y >= height)
        return {};
    int row = height - 1 - y;
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + x * 4;
    // RGBA32 is the byte order R, G, B, A whatever the machine's endianness.
    return { p[0], p[1], p[2], p[3] };
}

Status OffscreenTarget::SavePng(const std::string& path) const
{
    if (surface == nullptr)
        return Status::Error("no frame to write: the renderer did not start");
    PngWriter::Rgba picture;
    picture.pixels = static_cast<const uint8_t*>(surface->pixels);
    picture.width = width;
    picture.height = height;
    picture.pitch = surface->pitch;
    return PngWriter::Write(path, picture);
}

} // namespace engine
