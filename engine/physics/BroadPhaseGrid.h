#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

// A uniform grid over unbounded space, stored as a fixed number of hashed buckets. Each entry records the proxy and
// the exact cell it covers, so cells that share a bucket never mix. The entries of every bucket live in one shared
// node array, chained per bucket; a removed entry's node goes to a free list and the next insert takes it, so once
// the array has held the most entries the world ever places at once, moving proxies around allocates nothing.
//
// A bucket lists its entries in the order they were inserted, except that removing one moves the bucket's last
// entry into its place; queries that keep the first of equals see the same neighbours in the same order whichever
// way the grid is stored.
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
    // Empties the grid; the node array keeps its room.
    void Clear();
    // Takes room for this many entries (one per proxy and cell) up front.
    void Reserve(size_t entries);
    // Entries placed now.
    size_t EntryCount() const { return entryCount; }
    // Nodes made so far, placed or free: the most entries the grid has held at once since it was made or cleared.
    size_t NodeCount() const { return nodes.size(); }
    size_t NodeCapacity() const { return nodes.capacity(); }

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
        for (uint32_t n = buckets[Bucket(x, y, z)].first; n != kNoNode;) {
            const Node& e = nodes[n];
            n = e.next;
            if (e.x == x && e.y == y && e.z == z)
                fn(e.proxy, x, y, z);
        }
    }

private:
    static constexpr uint32_t kNoNode = 0xffffffffu;
    // One entry; next and previous chain the entries of a bucket (next also chains the free nodes).
    struct Node {
        uint32_t proxy = 0;
        int32_t x = 0, y = 0, z = 0;
        uint32_t next = kNoNode;
        uint32_t previous = kNoNode;
    };
    struct BucketList {
        uint32_t first = kNoNode;
        uint32_t last = kNoNode;
    };
    size_t Bucket(int32_t x, int32_t y, int32_t z) const
    {
        uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u
            ^ static_cast<uint32_t>(z) * 83492791u;
        return h & mask;
    }
    uint32_t TakeNode();

    float cellSize = 2.0f;
    float inverseCellSize = 0.5f;
    uint32_t mask = 0;
    std::vector<BucketList> buckets;
    std::vector<Node> nodes;
    uint32_t firstFree = kNoNode;
    size_t entryCount = 0;
};

} // namespace engine
