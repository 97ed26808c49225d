#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A uniform grid over unbounded space, stored as a fixed number of hashed buckets. Each entry records the proxy and
// the exact cell it covers, so cells that share a bucket never mix. Buckets keep their capacity, so a proxy moving
// back and forth between the same cells allocates nothing after the first pass.
class BroadPhaseGrid final {
public:
    struct CellRange {
        int32_t x0 = 0, y0 = 0, z0 = 0;
        int32_t x1 = -1, y1 = -1, z1 = -1;
        uint64_t Count() const
        {
            if (x1 < x0 || y1 < y0 || z1 < z0)
                return 0;
            return static_cast<uint64_t>(x1 - x0 + 1) * static_cast<uint64_t>(y1 - y0 + 1)
                * static_cast<uint64_t>(z1 - z0 + 1);
        }
        bool operator==(const CellRange&) const = default;
    };

    explicit BroadPhaseGrid(float cellSize = 2.0f, int bucketBits = 12);

    float CellSize() const { return cellSize; }
    // The cells a box covers. The box must be finite.
    CellRange RangeOf(const Aabb& box) const;
    int32_t CellOf(float coordinate) const;

    void Insert(uint32_t proxy, const CellRange& cells);
    void Remove(uint32_t proxy, const CellRange& cells);
    void Clear();

    // Calls fn(proxy, x, y, z) for every entry in every cell of the range.
    template <typename Fn>
    void ForEachIn(const CellRange& range, Fn&& fn) const
    {
        for (int32_t x = range.x0; x <= range.x1; ++x) {
            for (int32_t y = range.y0; y <= range.y1; ++y) {
                for (int32_t z = range.z0; z <= range.z1; ++z)
                    ForEachInCell(x, y, z, fn);
            }
        }
    }
    template <typename Fn>
    void ForEachInCell(int32_t x, int32_t y, int32_t z, Fn&& fn) const
    {
        for (const Entry& e : buckets[Bucket(x, y, z)]) {
            if (e.x == x && e.y == y && e.z == z)
                fn(e.proxy, x, y, z);
        }
    }

private:
    struct Entry {
        uint32_t proxy;
        int32_t x, y, z;
    };
    size_t Bucket(int32_t x, int32_t y, int32_t z) const
    {
        uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u
            ^ static_cast<uint32_t>(z) * 83492791u;
        return h & mask;
    }

    float cellSize = 2.0f;
    float inverseCellSize = 0.5f;
    uint32_t mask = 0;
    std::vector<std::vector<Entry>> buckets;
};

} // namespace engine
