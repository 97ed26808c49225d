/*
 * Sets up a software renderer over a memory surface, runs a Renderer on it and hands the pixels
 * out singly or as a PNG. The constructor makes the surface, the SDL renderer and the Renderer in
 * that order and stops at the first failure, so a non-null `renderer` means that all three exist.
 * When the surface is lower than the frame, each band overwrites the one before it.
 */
#include "engine/render/OffscreenTarget.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <SDL.h>

#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeCache.h"
#include "engine/view/Screen.h"

namespace engine {

OffscreenTarget::OffscreenTarget(const std::string& contentDirectory)
    : OffscreenTarget(0, contentDirectory)
{
}

OffscreenTarget::OffscreenTarget(int rows, const std::string& contentDirectory)
    : width(Screen::Width())
    , height(Screen::Height())
    , bandRows(rows > 0 && rows < Screen::Height() ? rows : Screen::Height())
{
    if (!library.IsReady())
        return;
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, bandRows, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        std::fprintf(stderr, "render: cannot make a %d x %d frame: %s\n", width, bandRows, SDL_GetError());
        return;
    }
    sdl = SDL_CreateSoftwareRenderer(surface);
    if (sdl == nullptr) {
        std::fprintf(stderr, "render: no software renderer: %s\n", SDL_GetError());
        return;
    }
    renderer = std::make_unique<Renderer>(sdl, contentDirectory);
    renderer->Shapes().SetTargetFormat(SDL_PIXELFORMAT_RGBA32);
}

OffscreenTarget::~OffscreenTarget()
{
    // Taken down in the reverse of the order made: the Renderer draws through `sdl`, and `sdl`
    // draws into `surface`.
    renderer.reset();
    if (sdl != nullptr)
        SDL_DestroyRenderer(sdl);
    if (surface != nullptr)
        SDL_FreeSurface(surface);
}

void OffscreenTarget::Draw(World& world)
{
    DrawBand(world, 0);
}

void OffscreenTarget::DrawBand(World& world, int top)
{
    if (renderer == nullptr)
        return;
    bandTop = top;
    // The band is a window onto the frame: the whole frame is drawn with its origin `top` rows above the band, and
    // the software renderer clips it to the band's rows.
    const SDL_Rect frame { 0, -top, width, height };
    SDL_RenderSetViewport(sdl, &frame);
    renderer->Draw(world);
    // SDL may queue draw commands; presenting runs them, so the surface holds the finished band
    // only after this call.
    SDL_RenderPresent(sdl);
}

OffscreenTarget::Pixel OffscreenTarget::PixelAt(int x, int y) const
{
    if (surface == nullptr || x < 0 || y < 0 || x >= width || y >= height)
        return {};
    // Surface rows count down from the top while y counts up from the bottom. With height 720 and
    // bandTop 256, y = 400 is row 720 - 1 - 400 - 256 = 63.
    int row = height - 1 - y - bandTop;
    if (row < 0 || row >= bandRows)
        return {};
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + x * 4;
    // RGBA32 is the byte order R, G, B, A whatever the machine's endianness.
    return { p[0], p[1], p[2], p[3] };
}

Status OffscreenTarget::SavePng(const std::string& path) const
{
    if (surface == nullptr)
        return Status::Error("no frame to write: the renderer did not start");
    if (bandRows < height)
        return Status::Error("no frame to write: this target holds a band of " + std::to_string(bandRows) + " rows");
    PngWriter::Rgba picture;
    picture.pixels = static_cast<const uint8_t*>(surface->pixels);
    picture.width = width;
    picture.height = height;
    picture.pitch = surface->pitch;
    return PngWriter::Write(path, picture);
}

Status OffscreenTarget::DrawPng(World& world, const std::string& path)
{
    if (renderer == nullptr)
        return Status::Error("no frame to write: the renderer did not start");
    // The encoder uses up each band before asking for the next, so one surface serves them all. A
    // height of 1080 with bands of 256 asks for rows 0, 256, 512, 768 and 1024, and the last band
    // counts only 56 rows. Afterwards PixelAt reads from that last band.
    return PngWriter::WriteBands(path, width, height, [&](int firstRow) {
        DrawBand(world, firstRow);
        PngWriter::Rgba rows;
        rows.pixels = static_cast<const uint8_t*>(surface->pixels);
        rows.width = width;
        rows.height = std::min(bandRows, height - firstRow);
        rows.pitch = surface->pitch;
        return rows;
    });
}

} // namespace engine
