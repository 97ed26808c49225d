/*
 * Looks picture names up in a fixed table of emoji and renders the glyphs with SDL_ttf. Get keeps
 * the result as a texture under its name, while RenderPixels makes a new surface on each call;
 * both go through GlyphOf and Render. The font is opened by the first render that needs it.
 * Entries stay until the destructor, so a Picture from Get can be used as long as the cache and
 * its renderer live.
 */
#include "engine/render/PictureCache.h"

#include <cstdio>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

namespace {
// The font holds its colour glyphs as bitmaps of this size only.
constexpr int kBitmapSize = 109;

constexpr std::pair<std::string_view, std::string_view> kGlyphs[] = {
    // People.
    { "cook", "\U0001F9D1\u200D\U0001F373" },
    { "person", "\U0001F9D1" },
    { "vip", "\U0001F934" },
    { "cleaner", "\U0001F9D1\u200D\U0001F527" },
    { "investor", "\U0001F935" },
    { "delivery", "\U0001F6F5" },
    { "pet", "\U0001F436" },
    { "kitten", "\U0001F431" },
    // The shop's skins, one look each.
    { "skin1", "\U0001F469\u200D\U0001F373" },
    { "skin2", "\U0001F468\u200D\U0001F373" },
    { "skin3", "\U0001F9B8" },
    { "skin4", "\U0001F9D9" },
    { "skin5", "\U0001F977" },
    { "skin6", "\U0001F9DB" },
    { "skin7", "\U0001F9DF" },
    { "skin8", "\U0001F934" },
    { "skin9", "\U0001F478" },
    { "skin10", "\U0001F920" },
    { "skin11", "\U0001F47B" },
    { "bot", "\U0001F916" },
    // Furniture and fittings.
    { "chair", "\U0001FA91" },
    { "table", "\U0001F37D\uFE0F" },
    { "cash", "\U0001F4B0" },
    { "register", "\U0001F9FE" },
    { "bin", "\U0001F5D1\uFE0F" },
    { "toilet", "\U0001F6BD" },
    { "door", "\U0001F6AA" },
    { "plant", "\U0001FAB4" },
    { "fountain", "\u26F2" },
    { "lamp", "\U0001F4A1" },
    { "aquarium", "\U0001F420" },
    { "truck", "\U0001F69B" },
    { "taxi", "\U0001F695" },
    { "vacuum", "\U0001F9F9" },
    { "soap", "\U0001F9FC" },
    { "dryer", "\U0001F4A8" },
    { "skate", "\U0001F6F9" },
    { "spray", "\U0001F9F4" },
    { "sparkles", "\u2728" },
    { "upgrade", "\u2B06\uFE0F" },
    { "lock", "\U0001F512" },
    { "hammer", "\U0001F528" },
    { "mailbox", "\U0001F4EE" },
    { "speed", "\u26A1" },
    { "stack", "\U0001F392" },
    { "star", "\u2B50" },
    { "island", "\U0001F3DD\uFE0F" },
    { "bed", "\U0001F6CF\uFE0F" },
    // Food and drink.
    { "burger", "\U0001F354" },
    { "coffee", "\u2615" },
    { "fish", "\U0001F41F" },
    { "pizza", "\U0001F355" },
    { "chicken", "\U0001F357" },
    { "donut", "\U0001F369" },
    { "fries", "\U0001F35F" },
    { "salad", "\U0001F957" },
    { "soda", "\U0001F964" },
    { "special", "\U0001F371" },
    { "plate", "\U0001F37D\uFE0F" },
    // Trash and money.
    { "trash", "\U0001F96B" },
    { "leaf", "\U0001F342" },
    { "cup", "\U0001F9CB" },
    { "bone", "\U0001F9B4" },
    { "crumbs", "\U0001F36A" },
    { "money", "\U0001F4B5" },
    { "coin", "\U0001FA99" },
    { "gem", "\U0001F48E" },
    { "moneybag", "\U0001F4B0" },
    { "bag", "\U0001F45C" },
    { "gift", "\U0001F381" },
    { "dust", "\U0001F4A8" },
    { "wash", "\U0001F4A7" },
    { "poop", "\U0001F4A9" },
    { "sleep", "\U0001F4A4" },
};
} // namespace

std::string_view PictureCache::GlyphOf(std::string_view name)
{
    // A plain scan is enough for Get, which comes here only on the first request for a name. The
    // view returned points into a string literal, so it stays valid for the whole run.
    for (const auto& [key, glyph] : kGlyphs) {
        if (key == name)
            return glyph;
    }
    return {};
}

PictureCache::PictureCache(SDL_Renderer* target)
    : renderer(target)
{
}

PictureCache::~PictureCache()
{
    // The textures have to go while their renderer still exists, and the font while SDL_ttf is
    // still initialised.
    for (auto& [name, picture] : pictures) {
        if (picture.texture != nullptr)
            SDL_DestroyTexture(picture.texture);
    }
    if (font != nullptr)
        TTF_CloseFont(font);
}

SDL_Surface* PictureCache::Render(std::string_view glyph)
{
    if (glyph.empty())
        return nullptr;
    // The flag makes a failed open final for this cache: later calls skip the file and the message
    // and return null.
    if (font == nullptr && !isFontMissing) {
        font = TTF_OpenFont(kEmojiFont, kBitmapSize);
        if (font == nullptr) {
            isFontMissing = true;
            std::fprintf(stderr, "render: cannot open the picture font %s: %s (shapes are drawn instead)\n", kEmojiFont,
                TTF_GetError());
        }
    }
    if (font == nullptr)
        return nullptr;
    std::string text(glyph);
    // The white matters only to glyphs without colours of their own. The surface may be null when
    // rendering fails, and both callers have to allow for that.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color { 255, 255, 255, 255 });
    // SDL_ttf keeps each glyph's colour bitmap for the next text, but a picture is drawn once and kept here as a
    // texture: setting the size it already has empties that store (70 kB a picture).
    (void)TTF_SetFontSize(font, kBitmapSize);
    return surface;
}

SDL_Surface* PictureCache::RenderPixels(std::string_view name)
{
    // A cache made without a renderer gives no pixels either, although none is used on this path.
    if (renderer == nullptr || name.empty())
        return nullptr;
    return Render(GlyphOf(name));
}

PictureCache::Picture PictureCache::Get(std::string_view name)
{
    if (renderer == nullptr || name.empty())
        return {};
    std::string key(name);
    auto it = pictures.find(key);
    if (it != pictures.end())
        return it->second;
    Picture picture;
    // An unknown name yields an empty glyph, for which Render returns null, so `picture` keeps its
    // null texture.
    if (SDL_Surface* surface = Render(GlyphOf(name)); surface != nullptr) {
        picture.texture = SDL_CreateTextureFromSurface(renderer, surface);
        // The size is set even when the texture could not be made, so callers must test `texture`,
        // not the width.
        picture.width = surface->w;
        picture.height = surface->h;
        SDL_FreeSurface(surface);
        if (picture.texture != nullptr) {
            SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
            // SDL scales by nearest pixel unless told otherwise, which would look jagged here
            // because one bitmap serves every drawn size.
            SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
        }
    }
    // Misses are stored as well, so an unknown name or a missing font costs one attempt for each
    // name. The key is moved only now, after its last use.
    pictures.emplace(std::move(key), picture);
    return picture;
}

} // namespace engine
