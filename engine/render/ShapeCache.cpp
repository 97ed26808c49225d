/*
 * Builds the pixels of shapes and scaled pictures on the CPU and keeps them as static textures.
 * Shape and Picture take the same path: refuse what does not fit, look the key up with Find, build
 * into the shared scratch buffer, then let Insert make room and upload. The list holds the order
 * of use and the map points into it, so entries, byKey and the pixel count must change together.
 * Pixels are built as ARGB and converted at upload when the target prefers the other channel
 * order.
 */
#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <SDL.h>

#include "engine/render/ScreenPainter.h"

namespace engine {

namespace {
// Signed distance in pixels from a point to the edge of a box of half-size `half` centred at the origin with corners
// rounded by `radius` (negative inside).
float RoundedBoxDistance(float px, float py, float halfX, float halfY, float radius)
{
    // Taking absolute values folds the four corners into one. With half-sizes of 10 and a radius
    // of 2, the point (9, 0) gives qx = 1 and qy = -8, so the result is 1 + 0 - 2 = -1: one pixel
    // inside the edge.
    float qx = std::fabs(px) - (halfX - radius);
    float qy = std::fabs(py) - (halfY - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Distance to an ellipse's edge, to first order (exact enough over the pixel where the edge is smoothed).
float EllipseDistance(float px, float py, float rx, float ry)
{
    // A flat ellipse has no inside, and its radii would be divided by; 1 is far enough outside to
    // leave the pixel clear.
    if (rx <= 0.0f || ry <= 0.0f)
        return 1.0f;
    // k is 1 on the edge, and g is about how fast k grows per pixel there, so (k - 1) / g is in
    // pixels. For radii 10 and 5, the point (11, 0) gives 0.1 / 0.11, about 0.91 where the true
    // distance is 1.
    float k = std::hypot(px / rx, py / ry);
    float g = std::hypot(px / (rx * rx), py / (ry * ry));
    // At the centre g falls to zero; the nearest edge is then the shorter radius away.
    if (g <= 1e-6f)
        return -std::min(rx, ry);
    return (k - 1.0f) / g;
}

// Distance to a convex polygon given clockwise as seen on the screen (rows down), from its edges' lines: exact
// inside and along the edges, which is all the smoothing needs.
float ConvexDistance(float px, float py, const float (*points)[2], int count)
{
    float d = -1e30f;
    for (int i = 0; i < count; ++i) {
        const float* a = points[i];
        const float* b = points[(i + 1) % count];
        float ex = b[0] - a[0];
        float ey = b[1] - a[1];
        float length = std::hypot(ex, ey);
        // Two equal points make an edge with no direction, and dividing by its length would spoil
        // the result.
        if (length <= 0.0f)
            continue;
        // The outward normal of an edge walked clockwise.
        float nx = ey / length;
        float ny = -ex / length;
        // The largest of the distances to the edge lines decides: a point is inside only while it
        // is behind every line.
        d = std::max(d, (px - a[0]) * nx + (py - a[1]) * ny);
    }
    return d;
}

// Takes the point from the box's top left corner. The symmetric shapes use it moved to the centre,
// the arrow as it stands. Negative means inside; a kind without a case reads as outside and draws
// nothing.
float ShapeDistance(ShapeKind kind, float x, float y, float w, float h)
{
    float cx = x - w * 0.5f;
    float cy = y - h * 0.5f;
    switch (kind) {
    case ShapeKind::Rect:
        return RoundedBoxDistance(cx, cy, w * 0.5f, h * 0.5f, 0.0f);
    case ShapeKind::Ellipse:
        return EllipseDistance(cx, cy, w * 0.5f, h * 0.5f);
    case ShapeKind::Ring: {
        // The hole is 0.64 of the ring's size.
        float outer = EllipseDistance(cx, cy, w * 0.5f, h * 0.5f);
        float inner = EllipseDistance(cx, cy, w * 0.32f, h * 0.32f);
        // Inside the outer ellipse and outside the inner one. In a 100 x 100 ring the radii are 50
        // and 32: a point 40 from the centre gives -12.5 and 6.4, so max(-12.5, -6.4) is negative
        // and the point is filled.
        return std::max(outer, -inner);
    }
    case ShapeKind::Rounded:
        return RoundedBoxDistance(cx, cy, w * 0.5f, h * 0.5f, 0.2f * std::min(w, h));
    case ShapeKind::Capsule:
        // A radius of half the shorter side makes the two short ends full half circles: 20 for a
        // 100 x 40 box, where Rounded gets 8.
        return RoundedBoxDistance(cx, cy, w * 0.5f, h * 0.5f, 0.5f * std::min(w, h));
    case ShapeKind::Arrow: {
        // Pointing up: a head over the top 60 % and a shaft under it, a third of the width wide. The shaft reaches
        // up into the head, so no seam of half-covered pixels shows where they meet.
        const float head[3][2] = { { w * 0.5f, 0.0f }, { w, h * 0.6f }, { 0.0f, h * 0.6f } };
        const float shaft[4][2] = { { w * 0.32f, h * 0.5f }, { w * 0.68f, h * 0.5f }, { w * 0.68f, h },
            { w * 0.32f, h } };
        // The smaller distance joins the two parts, since a point inside either one is inside the
        // arrow.
        return std::min(ConvexDistance(x, y, head, 3), ConvexDistance(x, y, shaft, 4));
    }
    }
    return 1.0f;
}
} // namespace

// Mixes in the same fields that Key's comparison reads, so equal keys hash alike. A field added to
// Key belongs here too, or keys differing only in it would share a bucket.
size_t ShapeCache::KeyHash::operator()(const Key& k) const
{
    uint64_t h = std::hash<const void*> {}(k.source);
    for (uint64_t v : { static_cast<uint64_t>(k.kind), static_cast<uint64_t>(k.width), static_cast<uint64_t>(k.height),
             static_cast<uint64_t>(k.rgba) })
        h = (h ^ v) * 1099511628211ull;
    return static_cast<size_t>(h);
}

// A pixel bound of 0 turns the cache off, because Insert then refuses every size.
ShapeCache::ShapeCache(SDL_Renderer* target, size_t entryBound, size_t pixelBound)
    : renderer(target)
    , textureFormat(SDL_PIXELFORMAT_ARGB8888)
    , maxEntries(std::max<size_t>(entryBound, 1))
    , maxPixels(pixelBound)
{
}

ShapeCache::~ShapeCache()
{
    Clear();
}

// Destroys the textures, so pointers handed out earlier are dead afterwards. It needs the renderer
// still alive, as SDL destroys a renderer's textures along with it; the cache must therefore go
// first. The count of builds carries on.
void ShapeCache::Clear()
{
    for (Entry& e : entries) {
        if (e.texture != nullptr)
            SDL_DestroyTexture(e.texture);
    }
    entries.clear();
    byKey.clear();
    pixels = 0;
}

void ShapeCache::SetTargetFormat(uint32_t pixelFormat)
{
    const bool isBgr = pixelFormat == SDL_PIXELFORMAT_ABGR8888 || pixelFormat == SDL_PIXELFORMAT_BGR888;
    const uint32_t wanted = isBgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    // Set before the early return, because it can change while the texture format stays: a 16-bit
    // target keeps ARGB8888 textures but fills slowly.
    isFillBlendSlow = pixelFormat != SDL_PIXELFORMAT_ARGB8888 && pixelFormat != SDL_PIXELFORMAT_RGB888;
    if (wanted == textureFormat)
        return;
    Clear();
    textureFormat = wanted;
}

// Both limits count: 2048 x 128 is exactly the 262144 pixels allowed, while 2048 x 2048 passes the
// side limit and fails on area. The sides are tested before they are multiplied.
bool ShapeCache::Fits(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide
        && static_cast<size_t>(width) * static_cast<size_t>(height) <= kMaxShapePixels;
}

// Leaves the output empty for a size that does not fit, which Insert turns into null.
void ShapeCache::Rasterize(ShapeKind kind, int width, int height, uint32_t rgba, std::vector<uint32_t>& out)
{
    out.clear();
    if (!Fits(width, height))
        return;
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const uint32_t rgb = rgba >> 8;
    const float alpha = static_cast<float>(rgba & 0xff);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Sampled at the pixel's centre; an edge through the centre covers half the pixel.
            float d = ShapeDistance(kind, static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f, w, h);
            // Coverage falls from 1 at half a pixel inside to 0 at half a pixel outside. For the
            // colour 0xFF8000C0 a distance of 0 gives 0.5, so alpha 192 becomes 96 and the pixel
            // is 0x60FF8000.
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            uint32_t a = static_cast<uint32_t>(std::lround(alpha * coverage));
            out[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)]
                = a == 0 ? 0u : (a << 24) | rgb;
        }
    }
}

void ShapeCache::Scale(const SDL_Surface& source, int width, int height, std::vector<uint32_t>& out)
{
    out.clear();
    if (!Fits(width, height) || source.w <= 0 || source.h <= 0)
        return;
    // One known format lets the loops below read each pixel as a single 32-bit value. The copy is
    // ours and is freed at the end.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&source), SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr)
        return;
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Source pixels per destination pixel. From 3 columns to 2 it is 1.5: column 0 takes source
    // pixel 0 whole and half of pixel 1, column 1 the other half and pixel 2 whole.
    const float sx = static_cast<float>(argb->w) / static_cast<float>(width);
    const float sy = static_cast<float>(argb->h) / static_cast<float>(height);
    const auto pixel = [&](int x, int y) {
        // The pitch is in bytes and may include padding after the row, so it, not the width, gives
        // the step between rows.
        return static_cast<const uint32_t*>(argb->pixels)[static_cast<size_t>(y) * static_cast<size_t>(argb->pitch / 4)
            + static_cast<size_t>(x)];
    };
    for (int row = 0; row < height; ++row) {
        const float y0 = static_cast<float>(row) * sy;
        const float y1 = y0 + sy;
        for (int column = 0; column < width; ++column) {
            const float x0 = static_cast<float>(column) * sx;
            const float x1 = x0 + sx;
            // Each source pixel counts by how much of it the destination pixel covers; colours are weighed by their
            // alpha, so the clear pixels round a picture do not darken its edge.
            float sum[4] = { 0, 0, 0, 0 };
            float area = 0.0f;
            // The test against the source height (and width below) stops a rounded-up end from
            // reading past the last row.
            for (int y = static_cast<int>(y0); y < argb->h && static_cast<float>(y) < y1; ++y) {
                float wy = std::min(y1, static_cast<float>(y + 1)) - std::max(y0, static_cast<float>(y));
                for (int x = static_cast<int>(x0); x < argb->w && static_cast<float>(x) < x1; ++x) {
                    float wx = std::min(x1, static_cast<float>(x + 1)) - std::max(x0, static_cast<float>(x));
                    float weight = wx * wy;
                    uint32_t p = pixel(x, y);
                    float a = static_cast<float>(p >> 24) * weight;
                    sum[0] += static_cast<float>((p >> 16) & 0xff) * a;
                    sum[1] += static_cast<float>((p >> 8) & 0xff) * a;
                    sum[2] += static_cast<float>(p & 0xff) * a;
                    sum[3] += a;
                    area += weight;
                }
            }
            uint32_t value = 0;
            // With no alpha at all there is no colour to average and the division would be by
            // zero, so the pixel stays clear. Half opaque red and half clear gives alpha 127.5,
            // rounded to 128, and red still 255: 0x80FF0000.
            if (sum[3] > 0.0f && area > 0.0f) {
                const auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
                value = (channel(sum[3] / area) << 24) | (channel(sum[0] / sum[3]) << 16)
                    | (channel(sum[1] / sum[3]) << 8) | channel(sum[2] / sum[3]);
            }
            out[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)] = value;
        }
    }
    SDL_FreeSurface(argb);
}

SDL_Texture* ShapeCache::Find(const Key& key)
{
    auto it = byKey.find(key);
    if (it == byKey.end())
        return nullptr;
    // Moves the entry to the front, marking it as just drawn. A splice keeps list iterators valid,
    // so the map needs no update.
    entries.splice(entries.begin(), entries, it->second);
    return it->second->texture;
}

SDL_Texture* ShapeCache::Insert(const Key& key, const std::vector<uint32_t>& argb)
{
    if (argb.empty())
        return nullptr;
    const size_t size = static_cast<size_t>(key.width) * static_cast<size_t>(key.height);
    // Tested before any entry is dropped; otherwise a texture that can never fit would empty the
    // cache for nothing.
    if (size > maxPixels)
        return nullptr;
    // Room first, from the entries drawn longest ago.
    while (!entries.empty() && (entries.size() >= maxEntries || pixels + size > maxPixels)) {
        // With the default bounds 16 shapes of the largest area fill the cache, and the next one
        // drops the oldest. Its texture is destroyed, so a caller should draw what it got before
        // asking for another. The entry is popped last because its key is still read here.
        Entry& last = entries.back();
        pixels -= static_cast<size_t>(last.key.width) * static_cast<size_t>(last.key.height);
        if (last.texture != nullptr)
            SDL_DestroyTexture(last.texture);
        byKey.erase(last.key);
        entries.pop_back();
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, textureFormat, SDL_TEXTUREACCESS_STATIC, key.width, key.height);
    if (texture == nullptr)
        return nullptr;
    const uint32_t* upload = argb.data();
    // Both layouts hold four bytes a pixel, so the row length is the same before and after the
    // conversion.
    if (textureFormat != SDL_PIXELFORMAT_ARGB8888) {
        converted.resize(argb.size());
        if (SDL_ConvertPixels(key.width, key.height, SDL_PIXELFORMAT_ARGB8888, argb.data(), key.width * 4,
                textureFormat, converted.data(), key.width * 4)
            != 0) {
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        upload = converted.data();
    }
    if (SDL_UpdateTexture(texture, nullptr, upload, key.width * 4) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Counted and stored only once the upload worked; a failure leaves no entry, and the next
    // request tries again.
    ++builds;
    entries.push_front(Entry { key, texture });
    byKey.emplace(key, entries.begin());
    pixels += size;
    return texture;
}

// A fully clear colour also gives null, as there is nothing to draw.
SDL_Texture* ShapeCache::Shape(ShapeKind kind, int width, int height, uint32_t rgba)
{
    if (renderer == nullptr || !Fits(width, height) || (rgba & 0xff) == 0)
        return nullptr;
    const Key key { nullptr, static_cast<int>(kind), width, height, rgba };
    if (SDL_Texture* found = Find(key); found != nullptr)
        return found;
    Rasterize(kind, width, height, rgba, scratch);
    return Insert(key, scratch);
}

SDL_Texture* ShapeCache::Picture(
    const SDL_Texture* picture, int width, int height, const std::function<SDL_Surface*()>& loadPixels)
{
    if (renderer == nullptr || picture == nullptr || !Fits(width, height))
        return nullptr;
    // Picture refuses a null pointer and Shape uses one as its source, so the two sorts of key
    // never meet.
    const Key key { picture, 0, width, height, 0 };
    if (SDL_Texture* found = Find(key); found != nullptr)
        return found;
    SDL_Surface* source = loadPixels ? loadPixels() : nullptr;
    if (source == nullptr)
        return nullptr;
    Scale(*source, width, height, scratch);
    // The scaled pixels are in scratch by now, so the source can go whether or not Insert
    // succeeds.
    SDL_FreeSurface(source);
    return Insert(key, scratch);
}

} // namespace engine
