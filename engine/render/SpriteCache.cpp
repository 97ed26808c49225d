/*
 * Turns a sprite name into a texture by checking the name, looking it up in the map and only then
 * going to the disk. Whatever comes of that is stored, a null included, so each accepted name is
 * tried once in the cache's life.
 */
#include "engine/render/SpriteCache.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {
// Sprite names come from scene data; only plain names (letters, digits, "_", "-", ".", "/" between parts) may
// become paths, so none can climb out of the sprite directory.
bool IsSafeName(std::string_view name)
{
    // Joining a path that starts with "/" would replace the sprite directory instead of extending
    // it. Two dots in a row are refused anywhere, even inside a name such as "a..b".
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
            || c == '.' || c == '/' || c == ' ';
        if (!ok)
            return false;
    }
    return true;
}
} // namespace

SpriteCache::SpriteCache(SDL_Renderer* target, std::string spriteDirectory)
    : renderer(target)
    , directory(std::move(spriteDirectory))
{
}

// Must run before the renderer is destroyed, since the textures belong to it.
SpriteCache::~SpriteCache()
{
    for (auto& [name, texture] : textures) {
        if (texture != nullptr)
            SDL_DestroyTexture(texture);
    }
}

SDL_Texture* SpriteCache::Get(std::string_view name)
{
    if (renderer == nullptr || directory.empty() || !IsSafeName(name))
        return nullptr;
    std::string key(name);
    auto it = textures.find(key);
    if (it != textures.end())
        return it->second;
    SDL_Texture* texture = nullptr;
    std::filesystem::path path = std::filesystem::path(directory) / (key + ".png");
    std::error_code ec;
    // With the error code given, a failed check reads as no file instead of throwing.
    if (std::filesystem::is_regular_file(path, ec)) {
        texture = IMG_LoadTexture(renderer, path.c_str());
        if (texture == nullptr)
            std::fprintf(stderr, "render: cannot read the sprite %s: %s\n", path.c_str(), IMG_GetError());
        else
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // A null kept here also means an unreadable file is reported once, and a file added later is
    // not noticed.
    textures[key] = texture;
    return texture;
}

} // namespace engine
