#include "engine/render/OffscreenTarget.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/Renderer.h"
#include "engine/view/Screen.h"

namespace engine {

namespace {

// SDL's file stream drops a failed write (a full disk, a file size limit) without a word, so the picture is made
// in memory and written here, where every failure is seen.
size_t AppendBytes(SDL_RWops* stream, const void* bytes, size_t size, size_t count)
{
    auto* sink = static_cast<std::vector<unsigned char>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const unsigned char*>(bytes);
    sink->insert(sink->end(), first, first + size * count);
    return count;
}

Sint64 NoSize(SDL_RWops*)
{
    return -1;
}

Sint64 NoSeek(SDL_RWops*, Sint64, int)
{
    return -1;
}

size_t NoRead(SDL_RWops*, void*, size_t, size_t)
{
    return 0;
}

int NoClose(SDL_RWops*)
{
    return 0;
}

Status WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return Status::Error("cannot write " + path + ": " + std::strerror(errno));
    const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    const bool isClosed = std::fclose(file) == 0;
    if (isWritten && isClosed)
        return Status::Ok();
    const int error = !isWritten ? writeError : errno;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return Status::Error("cannot write " + path + ": " + std::strerror(error));
}

} // namespace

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
    std::vector<unsigned char> png;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr)
        return Status::Error("cannot write " + path + ": " + SDL_GetError());
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &png;
    stream->size = &NoSize;
    stream->seek = &NoSeek;
    stream->read = &NoRead;
    stream->write = &AppendBytes;
    stream->close = &NoClose;
    const int encoded = IMG_SavePNG_RW(surface, stream, 0);
    SDL_FreeRW(stream);
    if (encoded != 0)
        return Status::Error("cannot write " + path + ": " + IMG_GetError());
    return WriteWhole(path, png);
}

} // namespace engine
