/*
 * Encodes RGBA rows into PNG bytes in memory with libpng, then writes those bytes to a file. A
 * whole picture is treated as a source of one band, so both kinds of input share EncodeBands, and
 * EncodeRows pulls bands until the height is covered. Only WriteFile touches the disk, and it does
 * so after encoding has succeeded, so a picture that cannot be encoded leaves an existing file as
 * it was. A libpng error jumps back into EncodeRows and comes out as the text of an error result.
 */
#include "engine/render/PngWriter.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <png.h>
#include <zlib.h>

namespace engine {

namespace {

// The limit also keeps the row size well inside an int: 65535 pixels take 262140 bytes. Callers
// therefore check the sides before they compute width * 4.
constexpr int kMaxSide = 65535;

// libpng hands its output over in pieces; the io pointer is the vector that EncodeBands
// registered.
void AppendBytes(png_structp png, png_bytep bytes, png_size_t size)
{
    auto* sink = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    sink->insert(sink->end(), bytes, bytes + size);
}

// It does nothing but must be passed: given a null flush function, libpng puts in its own, which
// takes the io pointer for a FILE.
void NoFlush(png_structp)
{
}

// libpng reports an error by a long jump back to its set-jump point; it keeps the message here on the way.
void KeepError(png_structp png, png_const_charp message)
{
    auto* error = static_cast<char*>(png_get_error_ptr(png));
    // The 128 is the size of the `error` array in EncodeBands, so the two must change together. A
    // longer message is cut off.
    std::snprintf(error, 128, "%s", message != nullptr ? message : "unknown error");
    png_longjmp(png, 1);
}

// Without a handler, libpng would print its warnings to stderr.
void IgnoreWarning(png_structp, png_const_charp)
{
}

bool IsWritable(int width, int height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

// Only plain C values live in this frame, so that libpng's long jump out of a failed call skips no destructor; the
// band is asked for between libpng's calls, never inside one.
bool EncodeRows(png_structp png, png_infop info, int width, int height, const PngWriter::Band& band)
{
    // The first pass returns 0 and goes on; an error in a later libpng call lands here again with
    // 1.
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    // The fastest compression and no row filter trade a larger file for speed; the pixels are the
    // same either way.
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
        PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height;) {
        const PngWriter::Rgba rows = band(y);
        // Each test guards the loop below: a band of no rows would never end it, too many rows
        // would exceed the height already written in the header, and a short pitch would make
        // libpng read past the row. This exit leaves the error text empty.
        if (rows.pixels == nullptr || rows.width != width || rows.height <= 0 || rows.height > height - y
            || rows.pitch < width * 4)
            return false;
        for (int row = 0; row < rows.height; ++row)
            png_write_row(png, rows.pixels + static_cast<size_t>(row) * static_cast<size_t>(rows.pitch));
        y += rows.height;
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

Result<std::vector<unsigned char>> PngWriter::Encode(const Rgba& picture)
{
    if (picture.pixels == nullptr || !IsWritable(picture.width, picture.height) || picture.pitch < picture.width * 4)
        return Result<std::vector<unsigned char>>::Error("no picture to write (" + std::to_string(picture.width)
            + " x " + std::to_string(picture.height) + " pixels)");
    // The band returned holds all the rows from firstRow down, so the encoder asks once, with 0,
    // and gets the whole picture.
    return EncodeBands(picture.width, picture.height, [&picture](int firstRow) {
        Rgba rest = picture;
        rest.pixels += static_cast<size_t>(firstRow) * static_cast<size_t>(picture.pitch);
        rest.height -= firstRow;
        return rest;
    });
}

Result<std::vector<unsigned char>> PngWriter::EncodeBands(int width, int height, const Band& band)
{
    using Bytes = Result<std::vector<unsigned char>>;
    if (!IsWritable(width, height) || !band)
        return Bytes::Error("no picture to write (" + std::to_string(width) + " x " + std::to_string(height)
            + " pixels)");
    char error[128] = "";
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, &KeepError, &IgnoreWarning);
    if (png == nullptr)
        return Bytes::Error("the PNG encoder did not start");
    png_infop info = png_create_info_struct(png);
    // The vector lives in this frame rather than in EncodeRows, so a jump out of libpng does not
    // pass over its destructor.
    std::vector<unsigned char> bytes;
    bool isEncoded = false;
    if (info != nullptr) {
        png_set_write_fn(png, &bytes, &AppendBytes, &NoFlush);
        isEncoded = EncodeRows(png, info, width, height, band);
    }
    // Reached on success and on failure alike, so both structs are freed before the result is
    // chosen.
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    if (!isEncoded)
        return Bytes::Error(std::string("cannot encode the picture: ")
            + (error[0] != '\0' ? error : "no memory, or a band of rows went missing"));
    return Bytes::Ok(std::move(bytes));
}

Status PngWriter::Write(const std::string& path, const Rgba& picture)
{
    return WriteFile(path, Encode(picture));
}

Status PngWriter::WriteBands(const std::string& path, int width, int height, const Band& band)
{
    return WriteFile(path, EncodeBands(width, height, band));
}

Status PngWriter::WriteFile(const std::string& path, const Result<std::vector<unsigned char>>& encoded)
{
    if (!encoded)
        return Status::Error("cannot write " + path + ": " + encoded.ErrorText());
    const std::vector<unsigned char>& bytes = encoded.Value();
    // Every failure of the write is seen here, the close's too (a full disk often shows only there).
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return Status::Error("cannot write " + path + ": " + std::strerror(errno));
    const bool isWritten = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Saved before fclose, which may set errno itself and hide why the write failed.
    const int writeError = errno;
    const bool isClosed = std::fclose(file) == 0;
    if (isWritten && isClosed)
        return Status::Ok();
    // Taken before the clean-up below, whose file system calls may change errno.
    const int error = !isWritten ? writeError : errno;
    // Half a picture is taken away; a device written to (/dev/full) is not.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored))
        std::filesystem::remove(path, ignored);
    return Status::Error("cannot write " + path + ": " + std::strerror(error));
}

} // namespace engine
