#include "engine/render/ScreenPainter.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/FontCache.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SpriteCache.h"
#include "tests/engine/render/SoftwareFrame.h"

namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// A 200 x 1200 software frame: tall enough that a translucent rectangle over it is drawn in bands.
class ScreenPainterTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(software.IsReady());
        surface = software.surface;
        sdl = software.sdl;
    }

    // The pixel in SDL's own rows (0 at the top).
    Rgba At(int x, int row) const
    {
        const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch
            + static_cast<ptrdiff_t>(x) * 4;
        return { p[0], p[1], p[2], p[3] };
    }

    static constexpr int kWidth = 200;
    static constexpr int kHeight = 1200;
    render_test::SoftwareFrame software { kWidth, kHeight };
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

// A translucent rectangle as large as the frame (the light of day over the restaurant) is drawn in bands of rows;
// every pixel it covers must be blended exactly once, with no row left out or blended twice where two bands meet.
TEST_F(ScreenPainterTest, ALargeTranslucentRectangleBlendsEveryRowItCoversOnce)
{
    struct Case {
        const char* name;
        engine::Vec2 min, size; // Engine pixels, origin bottom-left.
        int firstRow, lastRow;  // SDL rows covered: a vertex is cut to a whole pixel, the bottom edge left out.
    };
    const Case cases[] = {
        { "the whole frame", { 0, 0 }, { 200, 1200 }, 0, 1199 },
        { "past every edge", { -30, -500.5f }, { 400, 2400 }, 0, 1199 },
        { "fractional edges", { 0, 100.5f }, { 200, 900.25f }, 199, 1098 },
        { "a band's height and one row", { 0, 0 }, { 200, 129 }, 1071, 1199 },
    };
    engine::FontCache fonts(sdl);
    engine::SpriteCache sprites(sdl, std::string {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            engine::ScreenPainter painter(sdl, kWidth, kHeight, fonts, sprites);
            painter.Clear({ 0.2f, 0.4f, 0.6f, 1 });
            painter.FillQuad(engine::ScreenPainter::Box(c.min, c.size), { 1, 0, 0, 0.5f });
        }
        SDL_RenderPresent(sdl);
        const Rgba ground { 51, 102, 153, 255 };
        const Rgba tinted = At(kWidth / 2, c.firstRow);
        EXPECT_NE(tinted, ground);
        EXPECT_GT(tinted.r, 140);
        for (int row = 0; row < kHeight; ++row) {
            const bool isCovered = row >= c.firstRow && row <= c.lastRow;
            for (int x : { 0, kWidth / 2, kWidth - 1 }) {
                const Rgba p = At(x, row);
                ASSERT_EQ(p, isCovered ? tinted : ground)
                    << "row " << row << ", column " << x << " reads " << p.r << "," << p.g << "," << p.b << ","
                    << p.a << (isCovered ? " inside" : " outside") << " the rectangle";
            }
        }
    }
}

// Every shape copied from the shape cache covers what its triangles cover: only pixels along the edges may differ,
// and none by more than the edge's smoothing, whether the shape is upright, a quarter turned or outlined.
TEST_F(ScreenPainterTest, CopiedShapesCoverWhatTheirTrianglesCover)
{
    struct Case {
        const char* name;
        engine::ShapeKind kind;
        engine::ScreenQuad quad;
        bool isStroked;
    };
    const engine::ScreenQuad upright = engine::ScreenPainter::Box({ 20.3f, 300.6f }, { 150, 90 });
    engine::ScreenQuad quarterTurned;
    quarterTurned.corners = { engine::Vec2 { 170, 300 }, { 20, 300 }, { 20, 420 }, { 170, 420 } };
    const Case cases[] = {
        { "rectangle with its outline", engine::ShapeKind::Rect, upright, true },
        { "ellipse", engine::ShapeKind::Ellipse, upright, false },
        { "ring", engine::ShapeKind::Ring, upright, false },
        { "rounded", engine::ShapeKind::Rounded, upright, false },
        { "capsule, a quarter turned", engine::ShapeKind::Capsule, quarterTurned, false },
        { "arrow", engine::ShapeKind::Arrow, upright, false },
    };
    engine::FontCache fonts(sdl);
    engine::SpriteCache sprites(sdl, std::string {});
    engine::ShapeCache shapes(sdl);
    shapes.SetTargetFormat(SDL_PIXELFORMAT_RGBA32);
    const engine::Color color { 0.9f, 0.8f, 0.1f, 0.7f };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Rgba> drawn[2];
        for (int copied = 0; copied < 2; ++copied) {
            {
                engine::ScreenPainter painter(sdl, kWidth, kHeight, fonts, sprites, copied != 0 ? &shapes : nullptr);
                painter.Clear({ 0.2f, 0.4f, 0.6f, 1 });
                painter.DrawShape(c.kind, c.quad, color);
                if (c.isStroked)
                    painter.StrokeQuad(c.quad, { 0.1f, 0.1f, 0.1f, 1 }, 2.0f);
            }
            SDL_RenderPresent(sdl);
            for (int row = kHeight - 440; row < kHeight - 280; ++row) {
                for (int x = 0; x < kWidth; ++x)
                    drawn[copied].push_back(At(x, row));
            }
        }
        int differing = 0;
        for (size_t i = 0; i < drawn[0].size(); ++i) {
            const Rgba& a = drawn[0][i];
            const Rgba& b = drawn[1][i];
            const int d = std::max({ std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b) });
            if (d > 2)
                ++differing;
        }
        // The edges run some 500 pixels (a ring's two, 900); the insides (some 13,000 pixels) are the same.
        EXPECT_LT(differing, 1000) << "pixels that differ";
    }
}

} // namespace
