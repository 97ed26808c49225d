#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

// The engine's font (DejaVu Sans, regular and bold) at the sizes asked for, and the texts drawn with it, kept as
// white textures for one renderer and tinted when drawn. Texts not drawn for a while are dropped once the cache is
// full.
class FontCache final {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    enum class Align { Left, Center, Right };
    struct TextImage {
        SDL_Texture* texture = nullptr; // Null when nothing can be drawn (empty text, no font).
        int width = 0;
        int height = 0;
    };

    explicit FontCache(SDL_Renderer* renderer);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The text at that pixel size; with a wrap width above 0 it is broken into lines no wider (aligned as given).
    TextImage Get(std::string_view text, int pixelSize, bool bold, int wrapWidth = 0, Align align = Align::Left);
    // Width and height of the text on one line.
    Vec2 Measure(std::string_view text, int pixelSize, bool bold);
    // Called once a frame: drops the texts drawn longest ago while the cache is over its size.
    void EndFrame();
    bool HasFont() const { return !isFontMissing; }
    size_t CachedTexts() const { return texts.size(); }

private:
    struct Entry {
        TextImage image;
        uint64_t lastUsed = 0;
    };
    _TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<int, _TTF_Font*> fonts; // Key: size * 2 + bold.
    std::unordered_map<std::string, Entry> texts;
    uint64_t frame = 0;
    bool isFontMissing = false;
};

} // namespace engine
