#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

// The pictures world objects are drawn with, by name ("burger", "chair", "cleaner"...): glyphs of the colour emoji
// font (Noto Color Emoji, SIL Open Font License 1.1, Debian's fonts-noto-color-emoji) rendered once at the font's
// bitmap size and kept as textures for one renderer, scaled when drawn. An unknown name, or a machine without the
// font, reads as no picture and the renderer draws the object's shape instead.
class PictureCache final {
public:
    static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    struct Picture {
        SDL_Texture* texture = nullptr; // Null when there is no such picture.
        int width = 0;
        int height = 0;
    };

    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    Picture Get(std::string_view name);
    // The picture's pixels drawn again from the font, for a copy scaled down well; the caller frees them. Null for
    // an unknown name or without the font. Not kept: a picture's pixels are needed once for each size it is drawn
    // at, and keeping every picture's would hold 70 kB each for the rest of the run.
    SDL_Surface* RenderPixels(std::string_view name);
    // The glyphs a picture name stands for ("" for an unknown name).
    static std::string_view GlyphOf(std::string_view name);

private:
    SDL_Surface* Render(std::string_view glyph);

    SDL_Renderer* renderer = nullptr;
    _TTF_Font* font = nullptr;
    bool isFontMissing = false;
    std::unordered_map<std::string, Picture> pictures;
};

} // namespace engine
