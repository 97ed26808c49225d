#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Pictures for a person to look at (a headless run's last frame, a test's screenshot), written quickly rather than
// small: zlib's fastest level and no row filters. A 1080 x 1920 frame of the restaurant takes about 20 ms and 130 kB,
// where the usual settings (level 6, each row's filter chosen by trying all five) take 90 ms for 75 kB.
class PngWriter final {
public:
    // Rows of 8-bit R, G, B, A bytes, the first row at the top of the picture, `pitch` bytes from one row to the next.
    struct Rgba {
        const uint8_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
    };

    // The whole PNG file in memory; an empty or impossible picture (no pixels, a side of 0 or over 65535, a pitch
    // shorter than a row) is refused.
    static Result<std::vector<unsigned char>> Encode(const Rgba& picture);
    // Encodes and writes the file; a short write (a full disk, a file size limit) is reported and leaves no file.
    [[nodiscard]] static Status Write(const std::string& path, const Rgba& picture);

    // A picture too big to hold at once, made a band of rows at a time: asked for the rows from `firstRow` on, `band`
    // fills in some of them (at least one, at most the rows left) and returns them, or an empty picture to give up.
    // The bands' width must be the picture's.
    using Band = std::function<Rgba(int firstRow)>;
    static Result<std::vector<unsigned char>> EncodeBands(int width, int height, const Band& band);
    [[nodiscard]] static Status WriteBands(const std::string& path, int width, int height, const Band& band);

private:
    static Status WriteFile(const std::string& path, const Result<std::vector<unsigned char>>& encoded);
};

} // namespace engine
