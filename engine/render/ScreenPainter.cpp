#include "engine/render/ScreenPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <SDL.h>

#include "engine/math/Quat.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SpriteCache.h"

namespace engine {

namespace {
Uint8 Channel(float v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Keeps the part of a convex polygon where n . p <= d.
void ClipPolygon(const std::vector<Vec2>& in, Vec2 n, float d, std::vector<Vec2>& out)
{
    out.clear();
    size_t count = in.size();
    for (size_t i = 0; i < count; ++i) {
        Vec2 a = in[i];
        Vec2 b = in[(i + 1) % count];
        float da = Vec2::Dot(n, a) - d;
        float db = Vec2::Dot(n, b) - d;
        if (da <= 0.0f)
            out.push_back(a);
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            float t = da / (da - db);
            out.push_back(a + (b - a) * t);
        }
    }
}

// A translucent rectangle of at least this many pixels is copied from a tile of its colour this many rows high.
constexpr int kTiledArea = 4096;
constexpr int kTileRows = 8;
// An opaque shape of more pixels is filled as triangles: without blending they cost about what a copy does, and
// keep no texture.
constexpr int kLargestCopiedOpaque = 65536;

struct HalfPlane {
    Vec2 n;
    float d;
};

Vec2 Dir(float degrees)
{
    float r = degrees * math::kDeg2Rad;
    return { std::cos(r), std::sin(r) };
}

float StartAngle(FillOrigin origin)
{
    switch (origin) {
    case FillOrigin::Right:
        return 0.0f;
    case FillOrigin::Top:
        return 90.0f;
    case FillOrigin::Left:
        return 180.0f;
    case FillOrigin::Bottom:
        return 270.0f;
    }
    return 90.0f;
}
} // namespace

ShapeKind ShapeFromName(std::string_view name)
{
    if (name == "circle" || name == "sphere" || name == "cylinder" || name == "disc" || name == "ellipse"
        || name == "pulse")
        return ShapeKind::Ellipse;
    if (name == "ring")
        return ShapeKind::Ring;
    if (name == "rounded")
        return ShapeKind::Rounded;
    if (name == "capsule")
        return ShapeKind::Capsule;
    if (name == "arrow")
        return ShapeKind::Arrow;
    return ShapeKind::Rect;
}

ScreenPainter::ScreenPainter(
    SDL_Renderer* target, int w, int h, FontCache& fontCache, SpriteCache& spriteCache, ShapeCache* shapeCache)
    : renderer(target)
    , width(w)
    , height(h)
    , fonts(fontCache)
    , sprites(spriteCache)
    , shapes(shapeCache)
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

ScreenPainter::~ScreenPainter()
{
    Flush();
}

void ScreenPainter::Flush()
{
    if (vertices.empty())
        return;
    // A picture blends by its own mode; a flat shape by the renderer's drawing mode.
    if (batchTexture == nullptr && !isBatchBlended)
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    if (batchTexture == nullptr && !isBatchBlended)
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    vertices.clear();
}

ScreenQuad ScreenPainter::Box(Vec2 min, Vec2 size)
{
    ScreenQuad q;
    q.corners = { min, { min.x, min.y + size.y }, min + size, { min.x + size.x, min.y } };
    return q;
}

void ScreenPainter::Clear(Color color)
{
    Flush();
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
    SDL_RenderClear(renderer);
}

void ScreenPainter::ShapeTriangles(ShapeKind shape, const ScreenQuad& quad, std::vector<Vec2>& out) const
{
    out.clear();
    float widthPx = Vec2::Distance(quad.corners[0], quad.corners[3]);
    float heightPx = Vec2::Distance(quad.corners[0], quad.corners[1]);
    const Vec2 c { 0.5f, 0.5f };
    auto fan = [&](const std::vector<Vec2>& ring) {
        for (size_t i = 0; i < ring.size(); ++i) {
            out.push_back(c);
            out.push_back(ring[i]);
            out.push_back(ring[(i + 1) % ring.size()]);
        }
    };
    // Clamped as a float first: a shape of non-finite or huge size must not reach the integer cast.
    const float wanted = (widthPx + heightPx) * 1.6f / 6.0f;
    int segments = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 12.0f, 96.0f)) : 12;
    switch (shape) {
    case ShapeKind::Rect:
        out = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 0 }, { 1, 1 }, { 0, 1 } };
        return;
    case ShapeKind::Ellipse: {
        std::vector<Vec2> ring;
        for (int i = 0; i < segments; ++i)
            ring.push_back(c + Dir(360.0f * static_cast<float>(i) / static_cast<float>(segments)) * 0.5f);
        fan(ring);
        return;
    }
    case ShapeKind::Ring: {
        const float inner = 0.32f;
        for (int i = 0; i < segments; ++i) {
            Vec2 d0 = Dir(360.0f * static_cast<float>(i) / static_cast<float>(segments));
            Vec2 d1 = Dir(360.0f * static_cast<float>(i + 1) / static_cast<float>(segments));
            Vec2 a = c + d0 * 0.5f, b = c + d1 * 0.5f, a2 = c + d0 * inner, b2 = c + d1 * inner;
            out.insert(out.end(), { a2, a, b, a2, b, b2 });
        }
        return;
    }
    case ShapeKind::Rounded:
    case ShapeKind::Capsule: {
        float radiusPx = (shape == ShapeKind::Capsule ? 0.5f : 0.2f) * std::min(widthPx, heightPx);
        float ru = widthPx > 0.0f ? radiusPx / widthPx : 0.0f;
        float rv = heightPx > 0.0f ? radiusPx / heightPx : 0.0f;
        const std::array<Vec2, 4> centres { Vec2 { 1 - ru, rv }, Vec2 { 1 - ru, 1 - rv }, Vec2 { ru, 1 - rv },
            Vec2 { ru, rv } };
        const std::array<float, 4> starts { 270.0f, 0.0f, 90.0f, 180.0f };
        std::vector<Vec2> ring;
        for (size_t k = 0; k < 4; ++k) {
            for (int i = 0; i <= 6; ++i) {
                Vec2 d = Dir(starts[k] + 90.0f * static_cast<float>(i) / 6.0f);
                ring.push_back({ centres[k].x + d.x * ru, centres[k].y + d.y * rv });
            }
        }
        fan(ring);
        return;
    }
    case ShapeKind::Arrow:
        // Pointing up its own height: a head over a shaft.
        out = { { 0.5f, 1.0f }, { 0.0f, 0.4f }, { 1.0f, 0.4f }, { 0.32f, 0.0f }, { 0.68f, 0.0f }, { 0.68f, 0.4f },
            { 0.32f, 0.0f }, { 0.68f, 0.4f }, { 0.32f, 0.4f } };
        return;
    }
}

void ScreenPainter::ClipToFill(const FillStyle& fill, std::vector<Vec2>& triangles)
{
    if (!fill.isFilled)
        return;
    float f = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.0f, 1.0f) : 0.0f;
    if (f >= 1.0f)
        return;
    if (f <= 0.0f) {
        triangles.clear();
        return;
    }
    // Each kept region is an intersection of half-planes; radial fills are cut into wedges of at most 90 degrees so
    // that every region is convex.
    std::vector<std::vector<HalfPlane>> regions;
    if (fill.method == FillMethod::Horizontal) {
        regions.push_back(fill.origin == FillOrigin::Right ? std::vector<HalfPlane> { { { -1, 0 }, -(1 - f) } }
                                                           : std::vector<HalfPlane> { { { 1, 0 }, f } });
    } else if (fill.method == FillMethod::Vertical) {
        regions.push_back(fill.origin == FillOrigin::Top ? std::vector<HalfPlane> { { { 0, -1 }, -(1 - f) } }
                                                         : std::vector<HalfPlane> { { { 0, 1 }, f } });
    } else {
        float start = StartAngle(fill.origin);
        float sweep = f * 360.0f;
        float from = fill.clockwise ? start - sweep : start;
        float to = fill.clockwise ? start : start + sweep;
        const Vec2 c { 0.5f, 0.5f };
        for (float a0 = from; a0 < to - 1e-4f; a0 += 90.0f) {
            float a1 = std::min(to, a0 + 90.0f);
            Vec2 d0 = Dir(a0);
            Vec2 d1 = Dir(a1);
            Vec2 n0 { d0.y, -d0.x };
            Vec2 n1 { -d1.y, d1.x };
            regions.push_back({ { n0, Vec2::Dot(n0, c) }, { n1, Vec2::Dot(n1, c) } });
        }
    }
    std::vector<Vec2> source = triangles;
    triangles.clear();
    std::vector<Vec2> poly;
    for (size_t t = 0; t + 2 < source.size(); t += 3) {
        for (const std::vector<HalfPlane>& region : regions) {
            poly = { source[t], source[t + 1], source[t + 2] };
            for (const HalfPlane& h : region) {
                ClipPolygon(poly, h.n, h.d, scratchClip);
                poly = scratchClip;
                if (poly.size() < 3)
                    break;
            }
            for (size_t i = 1; i + 1 < poly.size(); ++i)
                triangles.insert(triangles.end(), { poly[0], poly[i], poly[i + 1] });
        }
    }
}

void ScreenPainter::Submit(
    const ScreenQuad& quad, const std::vector<Vec2>& uvTriangles, Color color, SDL_Texture* texture, Rect2 texRect)
{
    if (uvTriangles.empty() || color.a <= 0.0f)
        return;
    Vec2 origin = quad.corners[0];
    Vec2 across = quad.corners[3] - quad.corners[0];
    Vec2 up = quad.corners[1] - quad.corners[0];
    // What lies off the target, or nowhere at all, draws nothing. SDL's software renderer turns coordinates into
    // ints: a text placed near 2^31 pixels away overflows there and crashes it.
    Vec2 lo { std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity() };
    Vec2 hi = -lo;
    for (Vec2 uv : uvTriangles) {
        Vec2 p = origin + across * uv.x + up * uv.y;
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        lo = { std::min(lo.x, p.x), std::min(lo.y, p.y) };
        hi = { std::max(hi.x, p.x), std::max(hi.y, p.y) };
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (hi.x < 0.0f || hi.y < 0.0f || lo.x > w || lo.y > h)
        return;
    // A shape that reaches far past the target is cut down to a margin around it first. The cut is made in the
    // quad's own coordinates, where the screen's edges are straight lines too, so a picture keeps its mapping.
    const float margin = std::max(w, h);
    const std::vector<Vec2>* triangles = &uvTriangles;
    if (lo.x < -margin || lo.y < -margin || hi.x > w + margin || hi.y > h + margin) {
        const HalfPlane edges[] = { { { 1, 0 }, w + margin }, { { -1, 0 }, margin }, { { 0, 1 }, h + margin },
            { { 0, -1 }, margin } };
        scratchGuarded.clear();
        std::vector<Vec2> poly;
        for (size_t t = 0; t + 2 < uvTriangles.size(); t += 3) {
            poly = { uvTriangles[t], uvTriangles[t + 1], uvTriangles[t + 2] };
            for (const HalfPlane& edge : edges) {
                const Vec2 n { Vec2::Dot(edge.n, across), Vec2::Dot(edge.n, up) };
                ClipPolygon(poly, n, edge.d - Vec2::Dot(edge.n, origin), scratchClip);
                poly = scratchClip;
                if (poly.size() < 3)
                    break;
            }
            for (size_t i = 1; i + 1 < poly.size(); ++i)
                scratchGuarded.insert(scratchGuarded.end(), { poly[0], poly[i], poly[i + 1] });
        }
        if (scratchGuarded.empty())
            return;
        triangles = &scratchGuarded;
    }
    SDL_Color c { Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a) };
    float tw = texRect.size.x != 0.0f ? texRect.size.x : 1.0f;
    float th = texRect.size.y != 0.0f ? texRect.size.y : 1.0f;
    // Over an opaque flat colour blending changes nothing, so such a shape joins a batch drawn without it.
    const bool isBlended = texture != nullptr || c.a < 255;
    if (texture != batchTexture || isBlended != isBatchBlended)
        Flush();
    batchTexture = texture;
    isBatchBlended = isBlended;
    const size_t first = vertices.size();
    for (Vec2 uv : *triangles) {
        Vec2 p = origin + across * uv.x + up * uv.y;
        SDL_Vertex v;
        v.position = { p.x, static_cast<float>(height) - p.y };
        v.color = c;
        // SDL refuses the whole call if a coordinate strays past 0..1 by a rounding error.
        v.tex_coord = { std::clamp((uv.x - texRect.min.x) / tw, 0.0f, 1.0f),
            std::clamp(1.0f - (uv.y - texRect.min.y) / th, 0.0f, 1.0f) };
        vertices.push_back(v);
    }
    if (texture == nullptr && isBlended)
        SplitIntoBands(first);
}

void ScreenPainter::SplitIntoBands(size_t first)
{
    // The software renderer blends a triangle through a scratch surface the size of its bounding box: a translucent
    // rectangle over the whole frame (a tint of the light of day) would take a second frame's worth of memory for a
    // moment. Cut into bands along whole pixel rows it fills the same pixels, each blended once as before, through
    // scratch surfaces of a band each.
    constexpr float kBandRows = 128.0f;
    if (vertices.size() - first != 6)
        return;
    float x0 = vertices[first].position.x;
    float y0 = vertices[first].position.y;
    float x1 = x0;
    float y1 = y0;
    for (size_t i = first; i < vertices.size(); ++i) {
        const SDL_FPoint& p = vertices[i].position;
        bool isOnX = p.x == x0 || p.x == x1 || x0 == x1;
        bool isOnY = p.y == y0 || p.y == y1 || y0 == y1;
        if (!isOnX || !isOnY)
            return; // Not an upright rectangle.
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Only what lies on the frame counts. SDL places a vertex at its coordinate cut to a whole pixel, so edges on
    // whole rows leave every pixel in the band it was in.
    const float top = std::max(y0, 0.0f);
    const float bottom = std::min(y1, static_cast<float>(height));
    if ((std::min(x1, static_cast<float>(width)) - std::max(x0, 0.0f)) * (bottom - top)
        < 4.0f * kBandRows * static_cast<float>(width))
        return;
    const SDL_Vertex rectangle[6] = { vertices[first], vertices[first + 1], vertices[first + 2], vertices[first + 3],
        vertices[first + 4], vertices[first + 5] };
    vertices.resize(first);
    // Inner edges on whole rows; what lies above or below the frame stays in the first and the last band.
    for (float from = y0; from < y1;) {
        float to = std::floor(std::max(from, 0.0f)) + kBandRows;
        if (to >= y1 || to >= static_cast<float>(height))
            to = y1;
        for (SDL_Vertex v : rectangle) {
            v.position.y = v.position.y == y0 ? from : to;
            vertices.push_back(v);
        }
        from = to;
    }
}

bool ScreenPainter::UprightBox(const ScreenQuad& quad, Turn turn, PixelBox& box) const
{
    // Within a twentieth of a pixel: a quarter turn computed in floats leaves the sides a hair off the axes.
    constexpr float kSlack = 0.05f;
    // Beyond this a box is nowhere near the target, and its pixels would not fit an int.
    constexpr float kFar = 1e7f;
    const Vec2 across = quad.corners[3] - quad.corners[0];
    const Vec2 up = quad.corners[1] - quad.corners[0];
    const bool isUnturned = std::fabs(across.y) <= kSlack && std::fabs(up.x) <= kSlack;
    const bool isQuarterTurned = std::fabs(across.x) <= kSlack && std::fabs(up.y) <= kSlack;
    if (turn == Turn::None ? !(isUnturned && across.x > 0.0f && up.y > 0.0f) : !(isUnturned || isQuarterTurned))
        return false;
    const Rect2 bounds = quad.Bounds();
    const Vec2 hi = bounds.Max();
    for (float v : { bounds.min.x, bounds.min.y, hi.x, hi.y }) {
        if (!std::isfinite(v) || std::fabs(v) > kFar)
            return false;
    }
    box.x = static_cast<int>(std::lround(bounds.min.x));
    box.w = static_cast<int>(std::lround(bounds.size.x));
    const int bottom = static_cast<int>(std::lround(bounds.min.y));
    box.h = static_cast<int>(std::lround(bounds.size.y));
    box.y = height - bottom - box.h;
    return true;
}

bool ScreenPainter::FillBox(const PixelBox& box, Color color)
{
    // Cut to the target first: the rectangle's pixels do not depend on where it is cut.
    const int x0 = std::max(box.x, 0);
    const int y0 = std::max(box.y, 0);
    const int x1 = std::min(box.x + box.w, width);
    const int y1 = std::min(box.y + box.h, height);
    if (x1 <= x0 || y1 <= y0)
        return true;
    Flush();
    const SDL_Rect rect { x0, y0, x1 - x0, y1 - y0 };
    const Uint8 alpha = Channel(color.a);
    if (alpha < 255 && shapes != nullptr && shapes->IsFillBlendSlow() && rect.w * rect.h >= kTiledArea) {
        // SDL blends a filled rectangle quickly only into red-first pixels (a window's); into others (the RGBA
        // frame of a picture) it goes pixel by pixel through the format, and copying a texture of the same channel
        // order is far faster. There a translucent rectangle is a tile of its colour copied over it, row by row.
        const int tileWidth = std::min(rect.w, ShapeCache::kMaxSide);
        const int tileHeight = std::min(rect.h, kTileRows);
        const uint32_t rgba = (uint32_t { Channel(color.r) } << 24) | (uint32_t { Channel(color.g) } << 16)
            | (uint32_t { Channel(color.b) } << 8) | alpha;
        if (SDL_Texture* tile = shapes->Shape(ShapeKind::Rect, tileWidth, tileHeight, rgba); tile != nullptr) {
            for (int y = rect.y; y < rect.y + rect.h; y += tileHeight) {
                for (int x = rect.x; x < rect.x + rect.w; x += tileWidth) {
                    const SDL_Rect part { 0, 0, std::min(tileWidth, rect.x + rect.w - x),
                        std::min(tileHeight, rect.y + rect.h - y) };
                    const SDL_Rect to { x, y, part.w, part.h };
                    SDL_RenderCopy(renderer, tile, &part, &to);
                }
            }
            return true;
        }
    }
    SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b), alpha);
    if (alpha == 255)
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &rect);
    if (alpha == 255)
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

bool ScreenPainter::CopyShape(ShapeKind shape, const ScreenQuad& quad, Color color, const FillStyle& fill)
{
    if (fill.isFilled && !(std::isfinite(fill.amount) && (fill.amount >= 1.0f || fill.amount <= 0.0f)))
        return false;
    if (fill.isFilled && fill.amount <= 0.0f)
        return true;
    PixelBox box;
    if (!UprightBox(quad, shape == ShapeKind::Arrow ? Turn::None : Turn::Any, box))
        return false;
    if (color.a <= 0.0f || box.w <= 0 || box.h <= 0 || box.x >= width || box.y >= height || box.x + box.w <= 0
        || box.y + box.h <= 0)
        return true;
    if (shape == ShapeKind::Rect)
        return FillBox(box, color);
    if (Channel(color.a) == 255 && box.w * box.h > kLargestCopiedOpaque)
        return false;
    const uint32_t rgba = (uint32_t { Channel(color.r) } << 24) | (uint32_t { Channel(color.g) } << 16)
        | (uint32_t { Channel(color.b) } << 8) | Channel(color.a);
    SDL_Texture* texture = shapes->Shape(shape, box.w, box.h, rgba);
    if (texture == nullptr)
        return false;
    Flush();
    const SDL_Rect rect { box.x, box.y, box.w, box.h };
    SDL_RenderCopy(renderer, texture, nullptr, &rect);
    return true;
}

void ScreenPainter::DrawPicture(
    const ScreenQuad& quad, float alpha, SDL_Texture* texture, const std::function<SDL_Surface*()>* loadPixels)
{
    if (texture == nullptr)
        return;
    PixelBox box;
    if (shapes != nullptr && loadPixels != nullptr && UprightBox(quad, Turn::None, box)) {
        const Uint8 a = Channel(alpha);
        if (a == 0 || box.w <= 0 || box.h <= 0 || box.x >= width || box.y >= height || box.x + box.w <= 0
            || box.y + box.h <= 0)
            return;
        if (SDL_Texture* scaled = shapes->Picture(texture, box.w, box.h, *loadPixels); scaled != nullptr) {
            Flush();
            SDL_SetTextureAlphaMod(scaled, a);
            const SDL_Rect rect { box.x, box.y, box.w, box.h };
            SDL_RenderCopy(renderer, scaled, nullptr, &rect);
            SDL_SetTextureAlphaMod(scaled, 255);
            return;
        }
    }
    DrawShape(ShapeKind::Rect, quad, { 1, 1, 1, alpha }, {}, texture);
}

void ScreenPainter::DrawShape(
    ShapeKind shape, const ScreenQuad& quad, Color color, const FillStyle& fill, SDL_Texture* texture)
{
    if (shapes != nullptr && texture == nullptr && CopyShape(shape, quad, color, fill))
        return;
    // A picture replaces the shape: it is drawn over the whole quad.
    ShapeTriangles(texture != nullptr ? ShapeKind::Rect : shape, quad, scratchTriangles);
    ClipToFill(fill, scratchTriangles);
    Submit(quad, scratchTriangles, color, texture);
}

void ScreenPainter::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color)
{
    ScreenQuad unit = Box({ 0, 0 }, { 1, 1 });
    scratchTriangles = { a, b, c };
    // A lone triangle is a call of its own. SDL's software renderer fills two triangles of one call that make an
    // upright rectangle as a rectangle, with its own rounding: the two halves of a stroke's side would change shade.
    Flush();
    Submit(unit, scratchTriangles, color, nullptr);
    Flush();
}

void ScreenPainter::StrokeQuad(const ScreenQuad& quad, Color color, float thickness)
{
    PixelBox inner;
    PixelBox outer;
    const float half = thickness * 0.5f;
    if (shapes != nullptr && std::isfinite(half) && half >= 0.0f && half < 1e6f
        && UprightBox(quad, Turn::Any, inner)) {
        if (color.a <= 0.0f)
            return;
        // A frame round the quad's edge, half inside and half outside, as four rectangles that do not overlap (a
        // translucent frame is blended once everywhere).
        const Rect2 bounds = quad.Bounds();
        (void)UprightBox(Box(bounds.min - Vec2 { half, half }, bounds.size + Vec2 { thickness, thickness }),
            Turn::Any, outer);
        (void)UprightBox(Box(bounds.min + Vec2 { half, half }, bounds.size - Vec2 { thickness, thickness }),
            Turn::Any, inner);
        if (inner.w <= 0 || inner.h <= 0 || bounds.size.x <= thickness || bounds.size.y <= thickness) {
            FillBox(outer, color);
            return;
        }
        const int right = inner.x + inner.w;
        const int below = inner.y + inner.h;
        FillBox({ outer.x, outer.y, outer.w, inner.y - outer.y }, color);
        FillBox({ outer.x, below, outer.w, outer.y + outer.h - below }, color);
        FillBox({ outer.x, inner.y, inner.x - outer.x, inner.h }, color);
        FillBox({ right, inner.y, outer.x + outer.w - right, inner.h }, color);
        return;
    }
    // Each side is a thin rectangle of two triangles. All eight go to SDL in one call, the first halves of the four
    // sides before the second halves, so that no two triangles in a row make a rectangle: SDL's software renderer
    // would fill such a pair as a rectangle, with its own rounding, and the stroke would change shade.
    std::array<std::array<Vec2, 3>, 8> halves;
    for (size_t i = 0; i < 4; ++i) {
        Vec2 a = quad.corners[i];
        Vec2 b = quad.corners[(i + 1) % 4];
        Vec2 along = b - a;
        Vec2 n = Vec2 { -along.y, along.x }.Normalized() * (thickness * 0.5f);
        halves[i] = { a - n, b - n, b + n };
        halves[i + 4] = { a - n, b + n, a + n };
    }
    scratchTriangles.clear();
    for (const std::array<Vec2, 3>& t : halves) {
        // A side that lies nowhere is left out alone, as a triangle of its own would be.
        bool isFinite = true;
        for (Vec2 p : t)
            isFinite = isFinite && std::isfinite(p.x) && std::isfinite(p.y);
        if (isFinite)
            scratchTriangles.insert(scratchTriangles.end(), t.begin(), t.end());
    }
    Flush();
    Submit(Box({ 0, 0 }, { 1, 1 }), scratchTriangles, color, nullptr);
    Flush();
}

void ScreenPainter::FillCircle(Vec2 center, float radius, Color color)
{
    DrawShape(ShapeKind::Ellipse, BoxAround(center, { radius * 2.0f, radius * 2.0f }), color);
}

void ScreenPainter::DrawText(std::string_view text, int pixelSize, bool bold, Color color, const ScreenQuad& box,
    TextAnchor align, bool wrap)
{
    if (text.empty() || color.a <= 0.0f)
        return;
    float boxWidth = Vec2::Distance(box.corners[0], box.corners[3]);
    float boxHeight = Vec2::Distance(box.corners[0], box.corners[1]);
    int column = static_cast<int>(align) % 3;
    int row = static_cast<int>(align) / 3;
    FontCache::Align lineAlign = column == 0 ? FontCache::Align::Left
        : column == 1                        ? FontCache::Align::Center
                                             : FontCache::Align::Right;
    // A box wider than any texture SDL makes wraps at that width; a NaN width does not wrap.
    int wrapWidth = wrap && boxWidth >= 1.0f ? static_cast<int>(std::min(boxWidth, 16384.0f)) : 0;
    FontCache::TextImage image = fonts.Get(text, pixelSize, bold, wrapWidth, lineAlign);
    if (image.texture == nullptr)
        return;
    float w = static_cast<float>(image.width);
    float h = static_cast<float>(image.height);
    ScreenQuad frame = box;
    if (boxWidth < 1.0f || boxHeight < 1.0f) {
        // No room given: centre the text on the element's point.
        frame = BoxAround(box.Center(), { w, h });
        boxWidth = w;
        boxHeight = h;
    }
    float x = column == 0 ? 0.0f : (column == 1 ? (boxWidth - w) * 0.5f : boxWidth - w);
    float y = row == 0 ? boxHeight - h : (row == 1 ? (boxHeight - h) * 0.5f : 0.0f);
    PixelBox at;
    if (shapes != nullptr && UprightBox(frame, Turn::None, at)) {
        // At its own size: the text's texture is copied pixel for pixel, placed on whole pixels.
        const Vec2 corner = frame.corners[0] + Vec2 { x, y };
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y) || std::fabs(corner.x) > 1e7f
            || std::fabs(corner.y) > 1e7f)
            return;
        const SDL_Rect rect { static_cast<int>(std::lround(corner.x)),
            height - static_cast<int>(std::lround(corner.y)) - image.height, image.width, image.height };
        if (rect.x >= width || rect.y >= height || rect.x + rect.w <= 0 || rect.y + rect.h <= 0)
            return;
        Flush();
        SDL_SetTextureColorMod(image.texture, Channel(color.r), Channel(color.g), Channel(color.b));
        SDL_SetTextureAlphaMod(image.texture, Channel(color.a));
        SDL_RenderCopy(renderer, image.texture, nullptr, &rect);
        // SDL took the tint with the copy; the texture is left untinted for whoever draws it next.
        SDL_SetTextureColorMod(image.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(image.texture, 255);
        return;
    }
    Rect2 uv { { x / boxWidth, y / boxHeight }, { w / boxWidth, h / boxHeight } };
    Vec2 lo = uv.min;
    Vec2 hi = uv.Max();
    scratchTriangles = { lo, { hi.x, lo.y }, hi, lo, hi, { lo.x, hi.y } };
    Submit(frame, scratchTriangles, color, image.texture, uv);
}

void ScreenPainter::DrawLabel(std::string_view text, int pixelSize, bool bold, Color color, Vec2 center, Color plate)
{
    if (text.empty())
        return;
    FontCache::TextImage image = fonts.Get(text, pixelSize, bold);
    if (image.texture == nullptr)
        return;
    Vec2 size { static_cast<float>(image.width), static_cast<float>(image.height) };
    if (plate.a > 0.0f) {
        float pad = static_cast<float>(pixelSize) * 0.35f;
        DrawShape(ShapeKind::Rounded, BoxAround(center, size + Vec2 { pad * 2.0f, pad }), plate);
    }
    DrawText(text, pixelSize, bold, color, BoxAround(center, size), TextAnchor::MiddleCenter, false);
}

} // namespace engine
