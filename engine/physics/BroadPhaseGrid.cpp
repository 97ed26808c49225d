#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>

namespace engine {

namespace {
// Far enough for any scene, small enough that cell arithmetic never overflows.
constexpr float kCellLimit = 1 << 24;
// The least room the node array grows to, and how far past the need it grows: a world that keeps adding colliders
// pays for few regrowths, and one that settles stops at a size it never leaves.
constexpr size_t kMinNodes = 256;
constexpr size_t kGrowth = 2;
} // namespace

BroadPhaseGrid::BroadPhaseGrid(float size, int bucketBits)
    : cellSize(size > 1e-3f ? size : 1e-3f)
    , inverseCellSize(1.0f / cellSize)
    , mask((1u << static_cast<unsigned>(bucketBits)) - 1u)
    , buckets(size_t { 1 } << static_cast<unsigned>(bucketBits))
{
}

int32_t BroadPhaseGrid::CellOf(float coordinate) const
{
    // Clamped first, then floored by truncating and stepping down below zero: the same cell as floor then clamp,
    // without the library call (the limit is a whole number).
    const float scaled = std::clamp(coordinate * inverseCellSize, -kCellLimit, kCellLimit);
    const int32_t cell = static_cast<int32_t>(scaled);
    return static_cast<float>(cell) > scaled ? cell - 1 : cell;
}

BroadPhaseGrid::CellRange BroadPhaseGrid::RangeOf(const Aabb& box) const
{
    return { CellOf(box.min.x), CellOf(box.min.y), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.y),
        CellOf(box.max.z) };
}

void BroadPhaseGrid::Reserve(size_t entries)
{
    nodes.reserve(entries);
}

uint32_t BroadPhaseGrid::TakeNode()
{
    if (firstFree != kNoNode) {
        const uint32_t n = firstFree;
        firstFree = nodes[n].next;
        return n;
    }
    if (nodes.size() == nodes.capacity())
        nodes.reserve(std::max(kMinNodes, nodes.size() * kGrowth));
    nodes.emplace_back();
    return static_cast<uint32_t>(nodes.size() - 1);
}

void BroadPhaseGrid::Insert(uint32_t proxy, const CellRange& r)
{
    for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (int32_t y = r.y0; y <= r.y1; ++y) {
            for (int32_t z = r.z0; z <= r.z1; ++z) {
                const uint32_t n = TakeNode();
                BucketList& bucket = buckets[Bucket(x, y, z)];
                nodes[n] = Node { proxy, x, y, z, kNoNode, bucket.last };
                if (bucket.last == kNoNode)
                    bucket.first = n;
                else
                    nodes[bucket.last].next = n;
                bucket.last = n;
                ++entryCount;
            }
        }
    }
}

void BroadPhaseGrid::Remove(uint32_t proxy, const CellRange& r)
{
    for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (int32_t y = r.y0; y <= r.y1; ++y) {
            for (int32_t z = r.z0; z <= r.z1; ++z) {
                BucketList& bucket = buckets[Bucket(x, y, z)];
                uint32_t n = bucket.first;
                while (n != kNoNode) {
                    const Node& e = nodes[n];
                    if (e.proxy == proxy && e.x == x && e.y == y && e.z == z)
                        break;
                    n = e.next;
                }
                if (n == kNoNode)
                    continue;
                // The bucket's last entry takes the removed one's place, and the last node is the one freed.
                const uint32_t last = bucket.last;
                if (n != last) {
                    nodes[n].proxy = nodes[last].proxy;
                    nodes[n].x = nodes[last].x;
                    nodes[n].y = nodes[last].y;
                    nodes[n].z = nodes[last].z;
                }
                bucket.last = nodes[last].previous;
                if (bucket.last == kNoNode)
                    bucket.first = kNoNode;
                else
                    nodes[bucket.last].next = kNoNode;
                nodes[last].next = firstFree;
                nodes[last].previous = kNoNode;
                firstFree = last;
                --entryCount;
            }
        }
    }
}

void BroadPhaseGrid::Clear()
{
    std::fill(buckets.begin(), buckets.end(), BucketList {});
    nodes.clear();
    firstFree = kNoNode;
    entryCount = 0;
}

} // namespace engine
