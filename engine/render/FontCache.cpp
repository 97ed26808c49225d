/*
 * Renders texts through SDL_ttf into white textures and keeps them in a map, so a text drawn on
 * many frames is rasterised once. Get builds a key from the text and whatever changes its picture,
 * and on a miss opens the font, renders, uploads and stores. Each use stamps the entry with the
 * frame number, which EndFrame advances and then uses to choose what to drop. Images handed out
 * borrow their textures from the cache, so a caller must not hold one past EndFrame.
 */
#include "engine/render/FontCache.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
constexpr size_t kMaxTexts = 768;
constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 320;
} // namespace

FontCache::FontCache(SDL_Renderer* target)
    : renderer(target)
{
}

FontCache::~FontCache()
{
    // The renderer and SDL_ttf must both still be up here: the textures belong to the first and
    // the fonts to the second.
    for (auto& [key, entry] : texts) {
        if (entry.image.texture != nullptr)
            SDL_DestroyTexture(entry.image.texture);
    }
    for (auto& [key, font] : fonts) {
        if (font != nullptr)
            TTF_CloseFont(font);
    }
}

_TTF_Font* FontCache::Font(int pixelSize, bool bold)
{
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    int key = pixelSize * 2 + (bold ? 1 : 0);
    auto it = fonts.find(key);
    if (it != fonts.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    // A missing bold file falls back to the regular face, so isFontMissing is set only when the
    // regular one cannot be opened either.
    if (font == nullptr && bold)
        font = TTF_OpenFont(kRegularFont, pixelSize);
    if (font == nullptr && !isFontMissing) {
        isFontMissing = true;
        std::fprintf(
            stderr, "render: cannot open the font %s: %s (texts are not drawn)\n", kRegularFont, TTF_GetError());
    }
    // A null font is stored as well, so a file that failed to open is not tried again for the same
    // size and weight.
    fonts[key] = font;
    return font;
}

Vec2 FontCache::Measure(std::string_view text, int pixelSize, bool bold)
{
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr || text.empty())
        return {};
    std::string s(text);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0)
        return {};
    return { static_cast<float>(w), static_cast<float>(h) };
}

FontCache::TextImage FontCache::Get(std::string_view text, int pixelSize, bool bold, int wrapWidth, Align align)
{
    if (text.empty() || renderer == nullptr)
        return {};
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Alignment only places the lines of a wrapped text: one line is the same picture however it is aligned, so a
    // label measured left-aligned and drawn centred is one texture, not two.
    if (wrapWidth <= 0 && text.find('\n') == std::string_view::npos)
        align = Align::Left;
    // "Hi" at 20 px, bold, unwrapped and left-aligned becomes "Hi", the separator, then "20b00".
    // The weight letter keeps the digits of the size and of the wrap width apart.
    std::string key;
    key.reserve(text.size() + 24);
    key.append(text);
    key.push_back('\x1f');
    key.append(std::to_string(pixelSize));
    key.push_back(bold ? 'b' : 'r');
    key.append(std::to_string(wrapWidth));
    key.push_back(static_cast<char>('0' + static_cast<int>(align)));
    auto it = texts.find(key);
    if (it != texts.end()) {
        it->second.lastUsed = frame;
        return it->second.image;
    }

    TextImage image;
    TTF_Font* font = Font(pixelSize, bold);
    if (font != nullptr) {
        std::string s(text);
        SDL_Color white { 255, 255, 255, 255 };
        bool needsLines = s.find('\n') != std::string::npos;
        int width = 0;
        int height = 0;
        TTF_SizeUTF8(font, s.c_str(), &width, &height);
        SDL_Surface* surface = nullptr;
        // A text that fits its wrap width takes the one-line path below. With a newline but no
        // need to wrap, the width passed is 0, which makes SDL_ttf break at newlines only.
        if (needsLines || (wrapWidth > 0 && width > wrapWidth)) {
            int wrapped = align == Align::Left ? TTF_WRAPPED_ALIGN_LEFT
                : align == Align::Center       ? TTF_WRAPPED_ALIGN_CENTER
                                               : TTF_WRAPPED_ALIGN_RIGHT;
            TTF_SetFontWrappedAlign(font, wrapped);
            surface = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), white,
                static_cast<Uint32>(wrapWidth > 0 && width > wrapWidth ? wrapWidth : 0));
        } else {
            surface = TTF_RenderUTF8_Blended(font, s.c_str(), white);
        }
        if (surface != nullptr) {
            image.texture = SDL_CreateTextureFromSurface(renderer, surface);
            image.width = surface->w;
            image.height = surface->h;
            SDL_FreeSurface(surface);
            if (image.texture != nullptr)
                SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed render is stored too, with a null texture, and is not tried again until the entry
    // is dropped.
    texts[key] = Entry { image, frame };
    return image;
}

void FontCache::EndFrame()
{
    ++frame;
    if (texts.size() <= kMaxTexts)
        return;
    // The keys are copied so that erasing from the map does not disturb the walk. Pairs sort by
    // last use first, then by key.
    std::vector<std::pair<uint64_t, std::string>> byAge;
    byAge.reserve(texts.size());
    for (const auto& [key, entry] : texts)
        byAge.emplace_back(entry.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    // Trimming goes down to half the limit, so the sort does not run again on the next new text:
    // 769 entries lose 385 and 384 stay.
    size_t drop = texts.size() - kMaxTexts / 2;
    for (size_t i = 0; i < drop; ++i) {
        auto it = texts.find(byAge[i].second);
        if (it->second.image.texture != nullptr)
            SDL_DestroyTexture(it->second.image.texture);
        texts.erase(it);
    }
}

} // namespace engine
