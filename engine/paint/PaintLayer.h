#pragma once

#include "engine/core/Result.h"
#include "engine/paint/PaintTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ChannelCounter;
class Painter;

// A paintable grid of cells laid over a rectangle of the floor: the stand-in of a painted texture on a dust, dirt
// or carpet mesh. Each named channel holds one value per cell (0..1, kept as a byte) and keeps, on every write,
// the number of its cells at or above its threshold, so the painted share reads in constant time however large
// the grid. The renderer reads the raw cells to tint an overlay.
//
// A layer does not move or copy: counters and painters point at it, and it lets go of them when it ends.
class PaintLayer final {
public:
    static constexpr int kMaxCells = 4 * 1024 * 1024;
    static constexpr size_t kMaxChannels = 8;

    // Fails on a size or resolution that is not positive and finite, more than kMaxCells cells, no channels, more
    // than kMaxChannels, or a channel name that is empty or repeated.
    static Result<std::unique_ptr<PaintLayer>> Create(PaintLayerSettings settings);

    PaintLayer(const PaintLayer&) = delete;
    PaintLayer& operator=(const PaintLayer&) = delete;
    ~PaintLayer();

    // Grid: Width() cells along x, Depth() along z; cell (i, j) is at index j * Width() + i and its centre at
    // (originX + (i + 0.5) / cellsPerUnit, originZ + (j + 0.5) / cellsPerUnit).
    int Width() const { return width; }
    int Depth() const { return depth; }
    int CellCount() const { return width * depth; }
    const PaintLayerSettings& Settings() const { return settings; }

    // The layer's plane moves with its object (dust layers sink out of reach when not shown).
    void SetHeight(float y) { settings.height = y; }
    float Height() const { return settings.height; }

    bool HasChannel(std::string_view channel) const { return Find(channel) != nullptr; }
    std::vector<std::string> ChannelNames() const;

    // Paints the brush's channel in every cell inside the sphere's cut through the plane; a sphere that does not
    // reach the plane, or an unknown channel, paints nothing. Returns the number of cells that changed.
    int ApplyBrush(const PaintBrush& brush);
    // Every cell of a channel at once. False for an unknown channel.
    bool Fill(std::string_view channel, float value);
    bool Clear(std::string_view channel) { return Fill(channel, 0.0f); }
    // Every channel back to its initial value.
    void Reset();

    // Share of the channel's cells at or above its threshold, 0..1; 0 for an unknown channel.
    float Share(std::string_view channel) const;
    int SetCellCount(std::string_view channel) const;

    // The raw cells of a channel (0..255 for 0..1), row by row along x; empty for an unknown channel.
    std::span<const uint8_t> Cells(std::string_view channel) const;
    // One cell's value 0..1; 0 for an unknown channel or a cell outside the grid.
    float CellValue(std::string_view channel, int i, int j) const;
    // Grows on every change of any cell, so a renderer can tell when to redraw.
    uint64_t Revision() const { return revision; }

    // The whole grid as bytes, for Restore. Layout: "PNT1", width and depth (uint32, little end first), the
    // channel count (uint8), each channel's name (uint8 length, bytes), then each channel's cells.
    std::vector<uint8_t> Snapshot() const;
    // Takes back a snapshot of a layer of the same grid and channels; anything else fails and changes nothing.
    Status Restore(std::span<const uint8_t> snapshot);

    // One in-memory snapshot slot: StoreState keeps the grid as it is now, RestoreState returns to it (and keeps it
    // for another return). RestoreState without a stored state changes nothing and gives false.
    void StoreState();
    bool RestoreState();
    bool HasStoredState() const { return hasStoredState; }

private:
    friend class ChannelCounter;
    friend class Painter;

    struct Channel {
        std::string name;
        uint8_t initial = 0;
        uint8_t threshold = 128;
        int setCount = 0;
        std::vector<uint8_t> cells;
    };

    explicit PaintLayer(PaintLayerSettings settings, int width, int depth);
    Channel* Find(std::string_view name);
    const Channel* Find(std::string_view name) const;
    void FillChannel(Channel& channel, uint8_t value);

    PaintLayerSettings settings;
    int width = 0;
    int depth = 0;
    std::vector<Channel> channels;
    uint64_t revision = 0;
    std::vector<uint8_t> storedState;
    bool hasStoredState = false;
    std::vector<ChannelCounter*> counters;
    std::vector<Painter*> painters;
};

} // namespace engine
