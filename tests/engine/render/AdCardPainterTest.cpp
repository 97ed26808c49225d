// The ad card as the window draws it, painted into a software surface.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/render/AdCardPainter.h"
#include "engine/render/FontCache.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/SpriteCache.h"
#include "engine/sdk/AdCard.h"
#include "engine/sdk/Ads.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A frame of the game (a mid-green ground) with the card painted over it, read back pixel by pixel.
class PaintedFrame final {
public:
    // Paints the whole frame at once; afterwards only the pixels are read. If the surface or the
    // renderer cannot be made, sdl stays null and IsReady gives false.
    PaintedFrame(int w, int h, const engine::AdCard& card)
        : width(w)
        , height(h)
    {
        // RGBA32 puts the bytes in R, G, B, A order on every platform, which At relies on when it
        // reads them by index.
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        sdl = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        if (sdl == nullptr)
            return;
        // The caches are locals, so they are gone before the destructor destroys the renderer they
        // were given.
        engine::FontCache fonts(sdl);
        engine::SpriteCache sprites(sdl, std::string {});
        engine::ScreenPainter painter(sdl, w, h, fonts, sprites);
        painter.Clear({ 0.2f, 0.7f, 0.3f, 1.0f });
        engine::PaintAdCard(painter, card);
        // SDL may batch draw calls; presenting carries them out, so the surface holds the finished
        // picture before At reads it.
        SDL_RenderPresent(sdl);
    }
    ~PaintedFrame()
    {
        // The renderer draws into the surface, so it has to go first.
        if (sdl != nullptr)
            SDL_DestroyRenderer(sdl);
        if (surface != nullptr)
            SDL_FreeSurface(surface);
    }
    PaintedFrame(const PaintedFrame&) = delete;
    PaintedFrame& operator=(const PaintedFrame&) = delete;

    bool IsReady() const { return sdl != nullptr; }
    // Origin bottom-left, as everywhere in the engine.
    Rgb At(engine::Vec2 p) const
    {
        const int x = static_cast<int>(p.x);
        // Surface rows run from the top down, so y is flipped: in a frame 960 high, y = 20 is row
        // 939. The point must lie inside the frame.
        const int row = height - 1 - static_cast<int>(p.y);
        const uint8_t* px = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + x * 4;
        return { px[0], px[1], px[2] };
    }

private:
    // Declared before the handles, so SDL is started before the constructor body uses it and
    // released after the destructor body has run.
    engine::SdlLibrary library;
    int width = 0;
    int height = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
};

TEST(AdCardPainter, CoversTheGameWithTheCardAndItsCloseButtonOnlyWhileAnAdShows)
{
    engine::Ads ads;
    ads.BeginLoading();
    engine::AdCard card(ads);
    {
        PaintedFrame frame(540, 960, card);
        ASSERT_TRUE(frame.IsReady());
        const Rgb ground = frame.At({ 20, 20 });
        // Undimmed, the green of 0.7 is about 178, well over 150.
        EXPECT_GT(ground.g, 150) << "the card covers the game with no ad showing";
    }

    ads.ShowInterstitial("test");
    for (engine::Vec2 size : { engine::Vec2 { 540, 960 }, engine::Vec2 { 1920, 1080 } }) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        PaintedFrame frame(static_cast<int>(size.x), static_cast<int>(size.y), card);
        ASSERT_TRUE(frame.IsReady());
        const engine::AdCard::Layout layout = engine::AdCard::LayoutFor(size);
        const Rgb dimmed = frame.At({ 5, 5 });
        EXPECT_LT(dimmed.g, 60) << "the game is not dimmed under the card";
        // A point 12 units in from the panel's left edge at half its height.
        const Rgb panel = frame.At(layout.panel.min + engine::Vec2 { 12, layout.panel.size.y * 0.5f });
        EXPECT_GT(panel.r + panel.g + panel.b, 600) << "no card";
        // The close button is light, with a dark cross through its middle.
        const Rgb rim = frame.At(layout.closeButton.Center() + engine::Vec2 { 0, layout.closeButton.size.y * 0.4f });
        // The rim sample above sits at 0.4 of the height from the centre, still inside the button,
        // whose edge is at 0.5.
        const Rgb cross = frame.At(layout.closeButton.Center());
        EXPECT_GT(rim.r + rim.g + rim.b, 600);
        EXPECT_LT(cross.r + cross.g + cross.b, 200);
    }
}

} // namespace
