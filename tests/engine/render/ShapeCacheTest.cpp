/*
 * Exercises the shape cache on two levels. Rasterize is checked on a plain pixel array without a
 * renderer, while the fixture tests ask a live cache for SDL textures or draw through a painter
 * that uses it. Textures are told apart by pointer, and the counters Entries, Builds and Pixels
 * show whether a request was a hit, a new build or a drop. Each cache is local to a test body, so
 * it is destroyed before the fixture's renderer.
 */
#include "engine/render/ShapeCache.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/SpriteCache.h"
#include "tests/engine/render/SoftwareFrame.h"

namespace {

using engine::ShapeCache;
using engine::ShapeKind;

// A software frame to draw the cache's textures into.
class ShapeCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with a null
        // renderer.
        ASSERT_TRUE(software.IsReady());
        surface = software.surface;
        sdl = software.sdl;
    }

    // The frame's bytes after a shape is drawn through the painter on a plain ground.
    std::string DrawnWith(ShapeCache& cache, ShapeKind kind, engine::Vec2 min, engine::Vec2 size, engine::Color color)
    {
        {
            engine::FontCache fonts(sdl);
            engine::SpriteCache sprites(sdl, std::string {});
            // Declared last, so it is destroyed before the font and sprite caches it was given.
            // The block closes before the present, so anything the painter does on destruction is
            // in the frame too.
            engine::ScreenPainter painter(sdl, kSize, kSize, fonts, sprites, &cache);
            painter.Clear({ 0.2f, 0.4f, 0.6f, 1 });
            painter.DrawShape(kind, engine::ScreenPainter::Box(min, size), color);
        }
        // SDL queues render commands; presenting flushes them to the surface, so the pixels may be
        // read only after this.
        SDL_RenderPresent(sdl);
        const auto* bytes = static_cast<const char*>(surface->pixels);
        // Copied by length, since pixel data may hold zero bytes: a pitch of 256 over 64 rows
        // gives 16,384 bytes.
        return std::string(bytes, bytes + static_cast<ptrdiff_t>(surface->pitch) * kSize);
    }

    static constexpr int kSize = 64;
    render_test::SoftwareFrame software { kSize, kSize };
    // Borrowed from `software`, which frees both; null until SetUp has run.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

uint32_t AlphaAt(const std::vector<uint32_t>& argb, int width, int x, int row)
{
    // Rows are packed without padding, with alpha in the top byte. For a width of 10, x 9 in row 5
    // is index 59, the last of a 10 x 6 shape.
    return argb[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)] >> 24;
}

// Pixels of each shape where its outline leaves no doubt: inside is the colour's full alpha, outside is clear.
TEST(ShapeCacheRasterize, EachShapeCoversItsOwnPixels)
{
    struct Probe {
        int x, row;
        uint32_t alpha;
    };
    struct Case {
        const char* name;
        ShapeKind kind;
        int width, height;
        std::vector<Probe> probes;
    };
    // The expected 200 is 0xc8, the alpha byte of the colour passed below. Probes near a curve are
    // chosen clear of it: in the 40 x 20 ellipse, the centre of pixel (3, 2) gives (16.5/20)² +
    // (7.5/10)² = 1.24, above 1 and so outside.
    const Case cases[] = {
        { "rectangle: every pixel", ShapeKind::Rect, 10, 6, { { 0, 0, 200 }, { 9, 5, 200 }, { 5, 3, 200 } } },
        { "ellipse: middle and edge midpoints, not the corners", ShapeKind::Ellipse, 40, 20,
            { { 20, 10, 200 }, { 1, 10, 200 }, { 20, 1, 200 }, { 0, 0, 0 }, { 39, 19, 0 }, { 3, 2, 0 } } },
        { "ring: the band, not the hole", ShapeKind::Ring, 40, 40,
            { { 20, 2, 200 }, { 2, 20, 200 }, { 20, 20, 0 }, { 16, 20, 0 }, { 0, 0, 0 } } },
        { "rounded: straight edges, cut corners", ShapeKind::Rounded, 50, 50,
            { { 25, 0, 200 }, { 0, 25, 200 }, { 0, 0, 0 }, { 49, 49, 0 }, { 5, 5, 200 } } },
        { "capsule: round ends on the short side", ShapeKind::Capsule, 60, 20,
            { { 30, 0, 200 }, { 30, 19, 200 }, { 0, 0, 0 }, { 1, 10, 200 }, { 2, 1, 0 } } },
        { "arrow: head up, shaft under it", ShapeKind::Arrow, 50, 50,
            { { 25, 1, 200 }, { 1, 29, 200 }, { 48, 29, 200 }, { 25, 45, 200 }, { 5, 45, 0 }, { 44, 45, 0 },
                { 3, 5, 0 } } },
        { "arrow: no seam where the head meets the shaft", ShapeKind::Arrow, 50, 33,
            { { 25, 19, 200 }, { 20, 20, 200 }, { 30, 20, 200 } } },
    };
    std::vector<uint32_t> argb;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The colour goes in with alpha in its low byte and comes out with alpha in the top one: a
        // fully covered pixel reads 0xc8336699. The vector is reused between cases, so its size
        // must also shrink, as from 2500 to 1650 pixels at the last case.
        ShapeCache::Rasterize(c.kind, c.width, c.height, 0x336699c8, argb);
        // Fatal, because the probes index the vector without a bounds check.
        ASSERT_EQ(argb.size(), static_cast<size_t>(c.width * c.height));
        for (const Probe& p : c.probes)
            EXPECT_EQ(AlphaAt(argb, c.width, p.x, p.row), p.alpha) << "at " << p.x << ", row " << p.row;
        for (uint32_t pixel : argb) {
            // Clear pixels may be plain zero. On a smoothed edge only alpha may fall; the colour
            // must not be scaled by it.
            if (pixel != 0) {
                ASSERT_EQ(pixel & 0xffffff, 0x336699u) << "every drawn pixel has the colour";
            }
        }
    }
}

// The smoothing is a pixel wide round the edge, no more.
TEST(ShapeCacheRasterize, EdgesAreSmoothedOverOnePixel)
{
    std::vector<uint32_t> argb;
    // Opaque white, so an alpha between 1 and 254 can come only from partial coverage.
    ShapeCache::Rasterize(ShapeKind::Ellipse, 101, 101, 0xffffffff, argb);
    int partial = 0;
    for (uint32_t pixel : argb) {
        const uint32_t a = pixel >> 24;
        if (a > 0 && a < 255)
            ++partial;
    }
    // Round a circle of 101 pixels: about its circumference (317 pixels) of partly covered ones.
    EXPECT_GT(partial, 200);
    // A band two pixels wide would hold about 630 partly covered pixels and fail here.
    EXPECT_LT(partial, 500);
}

// Shapes that differ only in colour, size or kind never share a texture; the same shape asked for again does.
TEST_F(ShapeCacheTest, ShapesThatDifferInColourSizeOrKindNeverShareATexture)
{
    ShapeCache cache(sdl);
    SDL_Texture* base = cache.Shape(ShapeKind::Ellipse, 20, 10, 0xff0000ff);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(cache.Shape(ShapeKind::Ellipse, 20, 10, 0xff0000ff), base);
    struct Case {
        const char* name;
        ShapeKind kind;
        int width, height;
        uint32_t rgba;
    };
    // The swapped size keeps the same 200 pixels, so a key built from the area, or one ignoring
    // the order of the sides, would be caught.
    const Case cases[] = {
        { "another colour", ShapeKind::Ellipse, 20, 10, 0x00ff00ff },
        { "another alpha", ShapeKind::Ellipse, 20, 10, 0xff000080 },
        { "one pixel wider", ShapeKind::Ellipse, 21, 10, 0xff0000ff },
        { "one pixel taller", ShapeKind::Ellipse, 20, 11, 0xff0000ff },
        { "width and height swapped", ShapeKind::Ellipse, 10, 20, 0xff0000ff },
        { "another kind", ShapeKind::Rounded, 20, 10, 0xff0000ff },
    };
    // Grows with each case, so a texture is compared with all earlier ones and not just with the
    // base.
    std::vector<SDL_Texture*> seen { base };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Texture* t = cache.Shape(c.kind, c.width, c.height, c.rgba);
        ASSERT_NE(t, nullptr);
        for (SDL_Texture* other : seen)
            EXPECT_NE(t, other);
        seen.push_back(t);
        int w = 0;
        int h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
    // The base and six variants; the repeated request for the base adds neither an entry nor a
    // build. Seven entries also show that nothing was dropped, so no pointer compared above was a
    // reused address.
    EXPECT_EQ(cache.Entries(), 7u);
    EXPECT_EQ(cache.Builds(), 7u);
}

// What cannot be kept is refused, and the painter draws it another way.
TEST_F(ShapeCacheTest, RefusesEmptyClearAndOversizedShapes)
{
    ShapeCache cache(sdl);
    EXPECT_EQ(cache.Shape(ShapeKind::Ellipse, 0, 10, 0xffffffff), nullptr);
    EXPECT_EQ(cache.Shape(ShapeKind::Ellipse, 10, -3, 0xffffffff), nullptr);
    EXPECT_EQ(cache.Shape(ShapeKind::Ellipse, 10, 10, 0xffffff00), nullptr) << "fully clear";
    EXPECT_EQ(cache.Shape(ShapeKind::Ellipse, ShapeCache::kMaxSide + 1, 4, 0xffffffff), nullptr);
    EXPECT_EQ(cache.Shape(ShapeKind::Ellipse, 600, 500, 0xffffffff), nullptr) << "more pixels than one may hold";
    // A refused request must leave nothing behind in the cache.
    EXPECT_EQ(cache.Entries(), 0u);
}

// The bound holds by entries and by pixels, dropping what was drawn longest ago: a shape growing a pixel every
// frame (a pulse) never holds more than the bound.
TEST_F(ShapeCacheTest, KeepsWithinItsBoundDroppingTheLeastRecentlyDrawn)
{
    ShapeCache byCount(sdl, 3, ShapeCache::kDefaultMaxPixels);
    SDL_Texture* a = byCount.Shape(ShapeKind::Ellipse, 10, 10, 0x111111ff);
    byCount.Shape(ShapeKind::Ellipse, 11, 10, 0x111111ff);
    byCount.Shape(ShapeKind::Ellipse, 12, 10, 0x111111ff);
    EXPECT_EQ(byCount.Shape(ShapeKind::Ellipse, 10, 10, 0x111111ff), a) << "drawn again: now the most recent";
    // From oldest to newest the widths held are now 11, 12, 10, so 13 pushes out 11 and leaves 12,
    // 10, 13.
    byCount.Shape(ShapeKind::Ellipse, 13, 10, 0x111111ff); // Drops 11 x 10, the least recently drawn.
    EXPECT_EQ(byCount.Entries(), 3u);
    EXPECT_EQ(byCount.Builds(), 4u);
    EXPECT_EQ(byCount.Shape(ShapeKind::Ellipse, 10, 10, 0x111111ff), a) << "kept";
    // The pointer alone could match a freed address used again; an unchanged build count proves
    // the hit.
    EXPECT_EQ(byCount.Builds(), 4u);
    byCount.Shape(ShapeKind::Ellipse, 11, 10, 0x111111ff);
    EXPECT_EQ(byCount.Builds(), 5u) << "11 x 10 was dropped and is built again";

    ShapeCache byPixels(sdl, ShapeCache::kDefaultMaxEntries, 5000);
    // Sizes up to 99 fit (99 x 50 = 4950 pixels), while 100 x 51 = 5100 exceeds the whole bound.
    // Results are not checked for null here because the later requests cannot be kept.
    for (int size = 4; size < 300; ++size) {
        byPixels.Shape(ShapeKind::Ring, size, size / 2 + 1, 0x80ff80ff);
        ASSERT_LE(byPixels.Pixels(), 5000u) << "at " << size;
    }
    // Requests too large to keep must not empty the cache either.
    EXPECT_GE(byPixels.Entries(), 1u);
    EXPECT_EQ(byPixels.Shape(ShapeKind::Ring, 500, 20, 0x80ff80ff), nullptr) << "larger than the whole bound";
}

// A dropped entry is built again pixel for pixel the same: the frame drawn from it does not change.
TEST_F(ShapeCacheTest, ADroppedShapeIsBuiltAgainTheSame)
{
    ShapeCache cache(sdl, 2, ShapeCache::kDefaultMaxPixels);
    const engine::Color color { 0.9f, 0.5f, 0.1f, 0.8f };
    const std::string first = DrawnWith(cache, ShapeKind::Rounded, { 5, 7 }, { 41, 23 }, color);
    // Shows that the painter really drew through the cache; otherwise the two frames would match
    // without testing a rebuild.
    ASSERT_EQ(cache.Builds(), 1u);
    cache.Shape(ShapeKind::Ellipse, 5, 5, 0xffffffff);
    // With room for two entries, this second ellipse pushes out the rounded box.
    cache.Shape(ShapeKind::Ellipse, 6, 6, 0xffffffff);
    const std::string again = DrawnWith(cache, ShapeKind::Rounded, { 5, 7 }, { 41, 23 }, color);
    // One build for the first box, two for the ellipses and one for the box again.
    EXPECT_EQ(cache.Builds(), 4u) << "the rounded box was dropped and built again";
    EXPECT_TRUE(again == first) << "the frame drawn from the rebuilt texture differs";
}

} // namespace
