#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

enum class ShapeKind;

// Shapes and pictures kept as ready-made textures for one renderer, so a frame copies them instead of filling
// triangles (SDL's software renderer copies a texture many times faster than it fills the same pixels with
// triangles). Each entry is one shape kind at a size in whole pixels and a colour (the colour is in the pixels, so
// two shapes that differ in colour or size never share a texture), or one picture scaled down to a size in whole
// pixels. Shape edges are smoothed over a pixel.
//
// The cache is bounded by entries and by pixels: when a new entry would pass either bound, the entries drawn longest
// ago are dropped first (a shape that changes size every frame, as a pulse does, keeps adding entries; the bound, not
// the sizes, keeps the memory in check). A dropped entry is built again, the same, when it is next asked for.
class ShapeCache final {
public:
    static constexpr size_t kDefaultMaxEntries = 1024;
    static constexpr size_t kDefaultMaxPixels = size_t { 4 } << 20; // 16 MiB of 32-bit pixels.
    // Larger shapes (a panel filling most of a big frame) are not worth a texture's memory: the caller draws them
    // another way. Rectangles never need one.
    static constexpr int kMaxSide = 2048;
    static constexpr size_t kMaxShapePixels = size_t { 1 } << 18;

    explicit ShapeCache(
        SDL_Renderer* renderer, size_t maxEntries = kDefaultMaxEntries, size_t maxPixels = kDefaultMaxPixels);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The shape filling a width x height box in that colour (0xRRGGBBAA); null when it cannot be kept (no renderer,
    // an empty or too large box), and the caller draws it another way.
    SDL_Texture* Shape(ShapeKind kind, int width, int height, uint32_t rgba);
    // The picture scaled to width x height, averaging the pixels it covers; null as above. `picture` names it (its
    // texture as loaded, which must outlive the cache's entries of it); `loadPixels` is asked for its pixels only
    // when the size is not kept yet, and the cache frees what it returns (null: no copy).
    SDL_Texture* Picture(const SDL_Texture* picture, int width, int height,
        const std::function<SDL_Surface*()>& loadPixels);

    // Textures are made in the alpha format closest to the target's pixels (SDL copies between the same channel
    // order several times faster); ARGB8888 until told. Changing it drops every entry.
    void SetTargetFormat(uint32_t pixelFormat);
    // Whether SDL blends a filled rectangle into the target pixel by pixel through its format (every format but
    // the red-first 32-bit ones), so that copying a tile of the colour is the faster way.
    bool IsFillBlendSlow() const { return isFillBlendSlow; }

    size_t Entries() const { return entries.size(); }
    size_t Pixels() const { return pixels; }
    // Textures made so far (a measure of how often entries were dropped and built again).
    uint64_t Builds() const { return builds; }

    // The shape's pixels as they go into its texture: width * height values of 0xAARRGGBB, rows from the top.
    static void Rasterize(ShapeKind kind, int width, int height, uint32_t rgba, std::vector<uint32_t>& out);
    // The picture's pixels scaled to width x height (0xAARRGGBB, rows from the top); empty when it cannot be read.
    static void Scale(const SDL_Surface& source, int width, int height, std::vector<uint32_t>& out);

private:
    struct Key {
        const void* source = nullptr; // The picture; null for a shape.
        int kind = 0;
        int width = 0;
        int height = 0;
        uint32_t rgba = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        SDL_Texture* texture = nullptr;
    };

    SDL_Texture* Find(const Key& key);
    SDL_Texture* Insert(const Key& key, const std::vector<uint32_t>& argb);
    static bool Fits(int width, int height);

    void Clear();

    SDL_Renderer* renderer = nullptr;
    uint32_t textureFormat = 0;
    bool isFillBlendSlow = false;
    size_t maxEntries = kDefaultMaxEntries;
    size_t maxPixels = kDefaultMaxPixels;
    // Most recently drawn first.
    std::list<Entry> entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> byKey;
    size_t pixels = 0;
    uint64_t builds = 0;
    std::vector<uint32_t> scratch;
    std::vector<uint32_t> converted;
};

} // namespace engine
