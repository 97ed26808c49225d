#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Far enough for any scene, small enough that cell arithmetic never overflows.
constexpr float kCellLimit = 1 << 24;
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
    float cell = std::floor(coordinate * inverseCellSize);
    return static_cast<int32_t>(std::clamp(cell, -kCellLimit, kCellLimit));
}

BroadPhaseGrid::CellRange BroadPhaseGrid::RangeOf(const Aabb& box) const
{
    return { CellOf(box.min.x), CellOf(box.min.y), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.y),
        CellOf(box.max.z) };
}

void BroadPhaseGrid::Insert(uint32_t proxy, const CellRange& r)
{
    for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (int32_t y = r.y0; y <= r.y1; ++y) {
            for (int32_t z = r.z0; z <= r.z1; ++z)
                buckets[Bucket(x, y, z)].push_back(Entry { proxy, x, y, z });
        }
    }
}

void BroadPhaseGrid::Remove(uint32_t proxy, const CellRange& r)
{
    for (int32_t x = r.x0; x <= r.x1; ++x) {
        for (int32_t y = r.y0; y <= r.y1; ++y) {
            for (int32_t z = r.z0; z <= r.z1; ++z) {
                std::vector<Entry>& bucket = buckets[Bucket(x, y, z)];
                for (size_t i = 0; i < bucket.size(); ++i) {
                    const Entry& e = bucket[i];
                    if (e.proxy == proxy && e.x == x && e.y == y && e.z == z) {
                        bucket[i] = bucket.back();
                        bucket.pop_back();
                        break;
                    }
                }
            }
        }
    }
}

void BroadPhaseGrid::Clear()
{
    for (std::vector<Entry>& bucket : buckets)
        bucket.clear();
}

} // namespace engine
