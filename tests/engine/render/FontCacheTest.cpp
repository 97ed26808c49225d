/*
 * Checks that rendered texts are kept as textures between frames, told apart by what changes their
 * look, and dropped when they fall out of use. The fixture opens a small software frame and builds
 * a FontCache on its renderer, and the tests ask the cache for texts either directly or through a
 * ScreenPainter. Textures are compared by pointer, so the same pointer means that the kept image
 * was reused. EndFrame marks the passing of a frame for the cache, and CachedTexts shows how many
 * images it holds.
 */
#include "engine/render/FontCache.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <SDL.h>

#include "engine/render/ScreenPainter.h"
#include "engine/render/SpriteCache.h"
#include "tests/engine/render/SoftwareFrame.h"

namespace {

// A small software frame to draw texts into.
class FontCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(software.IsReady());
        surface = software.surface;
        sdl = software.sdl;
        fonts = std::make_unique<engine::FontCache>(sdl);
        // Without a usable font no text gets a texture, so the test is skipped and not failed. The
        // probe itself stays in the cache and counts in CachedTexts.
        if (fonts->Get("probe", 20, false).texture == nullptr)
            GTEST_SKIP() << "no font on this machine";
    }
    void TearDown() override
    {
        fonts.reset(); // Its textures go before the frame's renderer.
    }

    // The most saturated red and blue seen in the frame, to tell which colours a text was drawn in.
    struct Inks {
        // How far red rises above the stronger of the other two channels: (200, 30, 10) gives 170,
        // while white, grey and black give 0.
        int red = 0;
        int blue = 0;
    };
    // Takes the maximum over the whole frame, so a text is found wherever its glyphs land. Call it
    // after the frame has been presented.
    Inks InksInFrame() const
    {
        Inks inks;
        for (int y = 0; y < kHeight; ++y) {
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
                inks.red = std::max(inks.red, p[0] - std::max(p[1], p[2]));
                inks.blue = std::max(inks.blue, p[2] - std::max(p[0], p[1]));
            }
        }
        return inks;
    }

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 120;
    // Declared before fonts, because the cache works on this frame's renderer.
    render_test::SoftwareFrame software { kWidth, kHeight };
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::FontCache> fonts;
};

TEST_F(FontCacheTest, AnUnchangedTextKeepsItsTextureAndAChangedOneGetsANewOne)
{
    const SDL_Texture* coins = fonts->Get("Coins 120", 24, false).texture;
    ASSERT_NE(coins, nullptr);
    fonts->EndFrame();
    EXPECT_EQ(fonts->Get("Coins 120", 24, false).texture, coins) << "the next frame draws the same text again";

    // Each row differs from the first text in one property only, so a property left out of the
    // cache's key would hand back the first texture.
    struct Change {
        const char* name;
        const char* text;
        int pixels;
        bool bold;
        int wrapWidth;
    };
    const Change changes[] = {
        { "another count", "Coins 121", 24, false, 0 },
        { "another size", "Coins 120", 25, false, 0 },
        { "bold", "Coins 120", 24, true, 0 },
        { "wrapped narrower than it is", "Coins 120", 24, false, 40 },
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const engine::FontCache::TextImage changed = fonts->Get(c.text, c.pixels, c.bold, c.wrapWidth);
        ASSERT_NE(changed.texture, nullptr);
        EXPECT_NE(changed.texture, coins);
        // Asking again with the same arguments must find the new entry and not make another.
        EXPECT_EQ(fonts->Get(c.text, c.pixels, c.bold, c.wrapWidth).texture, changed.texture);
    }
    EXPECT_EQ(fonts->Get("Coins 120", 24, false).texture, coins) << "the first text is still kept";
    EXPECT_EQ(fonts->CachedTexts(), 1u + 1u + 4u); // The probe, the first text and the four changes.
}

// Texts are kept white and tinted as they are drawn: a text in a new colour is the same texture, drawn in that colour.
TEST_F(FontCacheTest, ATextInAnotherColourReusesItsTextureAndShowsInThatColour)
{
    engine::SpriteCache sprites(sdl, std::string {});
    // The probe is already cached, so the test measures growth and not an absolute count.
    const size_t before = fonts->CachedTexts();
    const auto drawIn = [&](engine::Color colour) {
        {
            engine::ScreenPainter painter(sdl, kWidth, kHeight, *fonts, sprites);
            // Clearing to black wipes the previous colour; otherwise red left from the first
            // drawing would show up in the blue frame.
            painter.Clear({ 0, 0, 0, 1 });
            painter.DrawLabel("Sale!", 40, true, colour, { 80, 60 });
        }
        SDL_RenderPresent(sdl);
        return InksInFrame();
    };
    const Inks red = drawIn({ 1, 0, 0, 1 });
    EXPECT_GT(red.red, 200) << "the text shows in red";
    // Exactly zero holds even at the soft edges of the glyphs, since red blended over black adds
    // no blue.
    EXPECT_EQ(red.blue, 0);
    // Must ask with the same text, size and weight as DrawLabel used. If it did not match, this
    // call would add an entry and the final count would be too high.
    const SDL_Texture* texture = fonts->Get("Sale!", 40, true).texture;

    const Inks blue = drawIn({ 0, 0, 1, 1 });
    EXPECT_GT(blue.blue, 200) << "the same text now shows in blue";
    EXPECT_EQ(blue.red, 0);
    EXPECT_EQ(fonts->Get("Sale!", 40, true).texture, texture);
    EXPECT_EQ(fonts->CachedTexts(), before + 1);
}

// A counter that changes every frame would otherwise keep a texture for every value it ever showed.
TEST_F(FontCacheTest, TextsNotDrawnForAWhileAreDroppedAndTheOnesInUseStay)
{
    const SDL_Texture* title = fonts->Get("Restaurant", 20, true).texture;
    ASSERT_NE(title, nullptr);
    // Each frame adds one new number, so 1000 frames go past the limit of 768 and force the cache
    // to drop entries along the way.
    for (int frame = 0; frame < 1000; ++frame) {
        // Asking for the title every frame keeps it in use, so its texture must survive each drop.
        EXPECT_EQ(fonts->Get("Restaurant", 20, true).texture, title) << "frame " << frame;
        ASSERT_NE(fonts->Get(std::to_string(frame), 12, false).texture, nullptr);
        fonts->EndFrame();
        ASSERT_LE(fonts->CachedTexts(), 768u) << "frame " << frame;
    }
    // 384 is half of 768: a cache that emptied itself when full could end with far fewer.
    EXPECT_GE(fonts->CachedTexts(), 384u) << "dropping keeps the recent half";
    EXPECT_NE(fonts->Get("999", 12, false).texture, nullptr);
}

} // namespace
