#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/FontCache.h"
#include "engine/ui/UITypes.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class ShapeCache;
class SpriteCache;

// The shapes the renderer draws for world objects and for images without a picture.
enum class ShapeKind { Rect, Ellipse, Ring, Rounded, Capsule, Arrow };
// "circle", "ring", "rounded", "capsule", "arrow" (and their world-object synonyms; "pulse" is a circle the renderer
// makes beat); anything else is a rectangle.
ShapeKind ShapeFromName(std::string_view name);

// Which part of a shape shows (an image's fill).
struct FillStyle final {
    bool isFilled = false;
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    bool clockwise = true;
    float amount = 1.0f;
};

// Drawing on one SDL renderer in screen pixels with the origin at the bottom-left, y up (the engine's screen
// convention; SDL's own is flipped). Every shape is laid into a quad (a parallelogram), so rotated and scaled
// elements draw the same way as plain ones.
//
// Given a shape cache, what lies upright on the screen is copied, not filled: rectangles and their outlines are
// filled as whole-pixel rectangles, other shapes and scaled pictures come from the cache as textures of their size in
// pixels, and texts are copied from their textures at their own size, each placed on whole pixels. SDL's software
// renderer copies and fills rectangles many times faster than it fills triangles; what is not upright (a turned
// shape, a partly filled bar, a shape too large to keep) is drawn as triangles.
//
// Triangles are drawn in the order given, but not one SDL call each: a run of shapes with the same picture (or none)
// goes to SDL as one batch of triangles, so a layer of furniture or a HUD panel of flat shapes is a few calls.
// Opaque flat shapes are written without blending, which draws the same pixels at a fraction of the software
// renderer's cost (it blends each triangle through a scratch surface). Whatever reads the target (a present, a
// pixel read) comes after Flush() or the painter's end.
class ScreenPainter final {
public:
    // With no shape cache everything is drawn as triangles.
    ScreenPainter(SDL_Renderer* renderer, int width, int height, FontCache& fonts, SpriteCache& sprites,
        ShapeCache* shapes = nullptr);
    // Flushes what is still batched.
    ~ScreenPainter();
    ScreenPainter(const ScreenPainter&) = delete;
    ScreenPainter& operator=(const ScreenPainter&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    FontCache& Fonts() { return fonts; }
    SpriteCache& Sprites() { return sprites; }

    void Clear(Color color);
    // Hands the batched triangles to SDL.
    void Flush();
    // A shape filling the quad, optionally only in part, optionally with a picture mapped over it.
    void DrawShape(ShapeKind shape, const ScreenQuad& quad, Color color, const FillStyle& fill = {},
        SDL_Texture* texture = nullptr);
    void FillQuad(const ScreenQuad& quad, Color color) { DrawShape(ShapeKind::Rect, quad, color); }
    void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    void StrokeQuad(const ScreenQuad& quad, Color color, float thickness);
    void FillCircle(Vec2 center, float radius, Color color);
    // A picture over the quad at that opacity. With `loadPixels` (may be null) the shape cache keeps it scaled to the
    // size drawn, asking for its pixels (which it frees) the first time.
    void DrawPicture(const ScreenQuad& quad, float alpha, SDL_Texture* texture,
        const std::function<SDL_Surface*()>* loadPixels);

    // A text laid into the quad (its box) with that alignment, at pixelSize, wrapped at the box's width if asked.
    void DrawText(std::string_view text, int pixelSize, bool bold, Color color, const ScreenQuad& box, TextAnchor align,
        bool wrap);
    // A text centred on a point (labels), optionally on a plate.
    void DrawLabel(
        std::string_view text, int pixelSize, bool bold, Color color, Vec2 center, Color plate = { 0, 0, 0, 0 });

    // An axis-aligned quad.
    static ScreenQuad Box(Vec2 min, Vec2 size);
    static ScreenQuad BoxAround(Vec2 center, Vec2 size) { return Box(center - size * 0.5f, size); }

private:
    // A box on whole pixels in SDL's rows (0 at the top).
    struct PixelBox {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };
    enum class Turn { Any, None };
    // Whether the quad lies upright on the screen (with Turn::None, also unturned and unmirrored), and its box
    // there: each edge placed on the nearest pixel boundary, its size rounded, so that a shape keeps its size in
    // pixels as it moves.
    bool UprightBox(const ScreenQuad& quad, Turn turn, PixelBox& box) const;
    // The fast forms; false when the shape must be drawn as triangles.
    bool CopyShape(ShapeKind shape, const ScreenQuad& quad, Color color, const FillStyle& fill);
    bool FillBox(const PixelBox& box, Color color);
    void ShapeTriangles(ShapeKind shape, const ScreenQuad& quad, std::vector<Vec2>& out) const;
    void ClipToFill(const FillStyle& fill, std::vector<Vec2>& triangles);
    // Triangles given in the quad's own coordinates (0..1 across, 0..1 up); a texture is spread over texRect of them.
    void Submit(const ScreenQuad& quad, const std::vector<Vec2>& uvTriangles, Color color, SDL_Texture* texture,
        Rect2 texRect = { { 0, 0 }, { 1, 1 } });
    // A large translucent upright rectangle, the last six vertices from `first`, as horizontal bands.
    void SplitIntoBands(size_t first);

    SDL_Renderer* renderer = nullptr;
    int width = 0;
    int height = 0;
    FontCache& fonts;
    SpriteCache& sprites;
    ShapeCache* shapes = nullptr;
    std::vector<Vec2> scratchTriangles;
    std::vector<Vec2> scratchClip;
    std::vector<Vec2> scratchGuarded;
    // The batch waiting for SDL: triangles that all take the same picture and blending.
    std::vector<SDL_Vertex> vertices;
    SDL_Texture* batchTexture = nullptr;
    bool isBatchBlended = true;
};

} // namespace engine
