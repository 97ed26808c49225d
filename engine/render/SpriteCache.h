#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Sprite pictures by name for one renderer: <directory>/<name>.png, loaded once; a name with no such file (or with
// characters that could leave the directory) reads as no picture, and the renderer draws its shape instead.
class SpriteCache final {
public:
    SpriteCache(SDL_Renderer* renderer, std::string directory);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    SDL_Texture* Get(std::string_view name);

private:
    SDL_Renderer* renderer = nullptr;
    std::string directory;
    std::unordered_map<std::string, SDL_Texture*> textures;
};

} // namespace engine
