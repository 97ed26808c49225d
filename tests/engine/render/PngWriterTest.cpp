/*
 * Checks the PNG encoder by reading its files back through SDL_image, by giving it pictures it
 * must refuse, and by comparing a picture encoded in bands with the same picture encoded whole.
 * Pattern makes source pixels with optional padding after each row, and Offset finds a pixel in
 * any buffer from its pitch, so padded sources and tightly packed results can be compared. The
 * fixture keeps SDL running and gives each test process a temporary directory that is removed
 * after each test.
 */
#include "engine/render/PngWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include "engine/render/SdlLibrary.h"
#include "engine/render/SpriteCache.h"

namespace {

namespace fs = std::filesystem;

// Where pixel (x, y) starts in rows `pitch` bytes apart.
size_t Offset(int x, int y, int pitch)
{
    // Each factor is widened before multiplying, so large pictures do not overflow int. With a
    // pitch of 20, pixel (2, 3) starts at 3 * 20 + 2 * 4 = 68.
    return static_cast<size_t>(y) * static_cast<size_t>(pitch) + static_cast<size_t>(x) * 4;
}

// A picture whose every pixel differs from its neighbours in each channel and in alpha (all 256 alpha values appear),
// with `padding` unused bytes at the end of each row.
std::vector<uint8_t> Pattern(int width, int height, int padding)
{
    const int pitch = width * 4 + padding;
    // The padding keeps the value 0xEE, so an encoder that ignored the pitch would take those
    // bytes for pixels and fail the comparison.
    std::vector<uint8_t> bytes(static_cast<size_t>(pitch) * static_cast<size_t>(height), 0xEE);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &bytes[Offset(x, y, pitch)];
            // The casts wrap modulo 256, so the pattern goes on changing across pictures of any
            // size.
            p[0] = static_cast<uint8_t>(x * 7 + y);
            p[1] = static_cast<uint8_t>(y * 13 + x * 3);
            p[2] = static_cast<uint8_t>((x ^ y) * 5);
            // Numbers the pixels row by row: a 64 x 4 picture gets each alpha from 0 to 255 once.
            // A picture of fewer than 256 pixels has only some of them.
            p[3] = static_cast<uint8_t>(x + y * width);
        }
    }
    return bytes;
}

// The file read back through SDL_image (as the renderer reads a sprite) and copied unblended into R, G, B, A rows.
std::vector<uint8_t> DecodeWithSdlImage(const fs::path& directory, const std::string& name, int width, int height)
{
    // Stays empty if any step fails or the size differs, so the caller has to check the size
    // before it indexes.
    std::vector<uint8_t> pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (sdl != nullptr) {
        engine::SpriteCache sprites(sdl, directory.string());
        if (SDL_Texture* texture = sprites.Get(name); texture != nullptr) {
            int w = 0;
            int h = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            if (w == width && h == height) {
                // Blending would mix translucent pixels with the surface beneath; with it off, all
                // four channels are copied as they are.
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                // Null rectangles mean the whole texture onto the whole target. The sizes were
                // found equal, so nothing is scaled.
                SDL_RenderCopy(sdl, texture, nullptr, nullptr);
                SDL_RenderPresent(sdl);
                for (int y = 0; y < height; ++y) {
                    const auto* row = static_cast<const uint8_t*>(surface->pixels) + Offset(0, y, surface->pitch);
                    // Offset(width, 0, 0) is just width * 4, the bytes of one row without the
                    // surface's own padding.
                    pixels.insert(pixels.end(), row, row + Offset(width, 0, 0));
                }
            }
        }
        SDL_DestroyRenderer(sdl);
    }
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    return pixels;
}

class PngWriterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's files.
        directory = fs::temp_directory_path() / ("png-writer-" + std::to_string(::getpid()));
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    engine::SdlLibrary library;
    fs::path directory;
};

struct RoundTripCase {
    const char* name;
    int width, height, padding;
};

TEST_F(PngWriterTest, TheWrittenFileDecodesBackToTheSamePixels)
{
    ASSERT_TRUE(library.IsReady());
    const RoundTripCase cases[] = {
        { "one pixel", 1, 1, 0 },
        { "odd sizes with a longer pitch", 37, 5, 12 },
        { "every alpha value", 64, 4, 0 },
        { "a tall strip", 3, 300, 4 },
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> source = Pattern(c.width, c.height, c.padding);
        engine::PngWriter::Rgba picture { source.data(), c.width, c.height, c.width * 4 + c.padding };
        // c refers to an element of the array, so the pointer difference is its index and each
        // case gets its own file name.
        const std::string name = "case" + std::to_string(&c - cases);
        engine::Status written = engine::PngWriter::Write((directory / (name + ".png")).string(), picture);
        ASSERT_TRUE(written.IsOk()) << written.ErrorText();

        const std::vector<uint8_t> decoded = DecodeWithSdlImage(directory, name, c.width, c.height);
        ASSERT_EQ(decoded.size(), static_cast<size_t>(c.width * c.height * 4)) << "the file did not decode";
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                // The two buffers have different pitches: in the 37-pixel case a source row takes
                // 37 * 4 + 12 = 160 bytes and a decoded row 148.
                const uint8_t* want = &source[Offset(x, y, picture.pitch)];
                const uint8_t* got = &decoded[Offset(x, y, c.width * 4)];
                // No tolerance, alpha included: the file must return exactly the bytes that were
                // written.
                ASSERT_TRUE(want[0] == got[0] && want[1] == got[1] && want[2] == got[2] && want[3] == got[3])
                    << "pixel (" << x << ", " << y << ") reads " << int(got[0]) << "," << int(got[1]) << ","
                    << int(got[2]) << "," << int(got[3]) << ", written " << int(want[0]) << "," << int(want[1]) << ","
                    << int(want[2]) << "," << int(want[3]);
            }
        }
    }
}

TEST_F(PngWriterTest, RefusesAPictureItCannotWriteAndLeavesNoFile)
{
    const std::vector<uint8_t> pixels = Pattern(4, 4, 0);
    struct Refusal {
        const char* name;
        engine::PngWriter::Rgba picture;
    };
    // Each row breaks one rule. A row of 4 pixels needs 16 bytes, so a pitch of 15 is too short.
    // The pitch of 280000 does match a width of 70000, which leaves the width as the reason; the
    // buffer holds only 64 bytes, so the refusal must come before any pixel is read.
    const Refusal cases[] = {
        { "no pixels", { nullptr, 4, 4, 16 } },
        { "no width", { pixels.data(), 0, 4, 16 } },
        { "a negative height", { pixels.data(), 4, -1, 16 } },
        { "a pitch shorter than a row", { pixels.data(), 4, 4, 15 } },
        { "wider than a PNG may be", { pixels.data(), 70000, 1, 280000 } },
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = directory / "refused.png";
        EXPECT_FALSE(engine::PngWriter::Write(path.string(), c.picture).IsOk());
        // The cases share one path, so a file left by one of them would also fail those after it.
        EXPECT_FALSE(fs::exists(path));
    }
    // A directory that is not there is an error, not a crash.
    engine::PngWriter::Rgba picture { pixels.data(), 4, 4, 16 };
    engine::Status status = engine::PngWriter::Write((directory / "missing" / "a.png").string(), picture);
    EXPECT_FALSE(status.IsOk());
    // The message must carry the path, so that the user can see which directory was not there.
    EXPECT_NE(status.ErrorText().find("missing"), std::string::npos) << status.ErrorText();
}

} // namespace

namespace {

// A list of bands and whether the writer should accept it.
struct BandingCase {
    const char* name;
    std::vector<int> bands; // the rows handed over at each ask, in turn; -1 is a row one pixel short
    bool isWritten;
};

// A picture handed over in bands of rows encodes to the same file as the picture handed over whole; bands that do not
// add up to the picture, or are not its width, are refused rather than read past.
TEST_F(PngWriterTest, APictureHandedOverInBandsEncodesAsTheWholePicture)
{
    const int width = 37;
    const int height = 50;
    const int pitch = width * 4 + 8;
    const std::vector<uint8_t> source = Pattern(width, height, 8);
    const engine::PngWriter::Rgba whole { source.data(), width, height, pitch };
    // The reference for the accepted cases: banding may not change a single byte of the encoded
    // file.
    const engine::Result<std::vector<unsigned char>> wanted = engine::PngWriter::Encode(whole);
    ASSERT_TRUE(wanted) << wanted.ErrorText();

    // The accepted lists add up to 50 rows, such as 16 + 16 + 16 + 2. The refused ones hand over
    // 51 rows, or stop short of the height with a band that has no rows or the wrong width.
    const BandingCase cases[] = {
        { "one band", { 50 }, true },
        { "equal bands", { 10, 10, 10, 10, 10 }, true },
        { "bands that do not divide the picture", { 16, 16, 16, 2 }, true },
        { "a row at a time", std::vector<int>(50, 1), true },
        { "a band past the last row", { 40, 11 }, false },
        { "an empty band", { 20, 0 }, false },
        { "a band narrower than the picture", { 20, -1 }, false },
    };
    for (const BandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        size_t ask = 0;
        // Each band is copied into a scratch buffer first, as a band surface drawn again for each band would be.
        std::vector<uint8_t> scratch;
        // Called once for each band with the first row still needed, and answers with the next
        // entry of the case's list.
        const auto band = [&](int firstRow) {
            engine::PngWriter::Rgba rows;
            // An ask beyond the list gets a default Rgba, so the lambda does not read past the end
            // of bands.
            if (ask >= c.bands.size())
                return rows;
            const int asked = c.bands[ask++];
            const int count = asked < 0 ? 1 : asked;
            // Keeps the copy inside the source: for 11 rows asked at row 40, only 10 are left.
            const int available = std::min(count, height - firstRow);
            // Overwrites the previous band, so an encoder that still needed earlier rows through
            // their old pointer would produce another file. The buffer lives outside the lambda,
            // so the returned pointer stays valid until the next ask.
            scratch.assign(source.begin() + static_cast<std::ptrdiff_t>(Offset(0, firstRow, pitch)),
                source.begin() + static_cast<std::ptrdiff_t>(Offset(0, firstRow + available, pitch)));
            // Fills up to the claimed count with zeros. In the 11-row case the buffer really holds
            // 11 rows, so the refusal is about the count and not about a short buffer.
            scratch.resize(Offset(0, count, pitch), 0);
            rows = { scratch.data(), asked < 0 ? width - 1 : width, count, pitch };
            return rows;
        };
        const engine::Result<std::vector<unsigned char>> encoded
            = engine::PngWriter::EncodeBands(width, height, band);
        EXPECT_EQ(static_cast<bool>(encoded), c.isWritten);
        if (encoded && c.isWritten) {
            // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the
            // encoded bytes.
            EXPECT_TRUE(encoded.Value() == wanted.Value()) << "the bands encode to another file";
        }
    }
    EXPECT_FALSE(engine::PngWriter::EncodeBands(width, height, nullptr)) << "no band at all";
    // This callback returns a good picture, so the zero width alone must cause the refusal.
    EXPECT_FALSE(engine::PngWriter::EncodeBands(0, height, [&](int) { return whole; })) << "no width";
}

} // namespace
