#include "engine/physics/BroadPhaseGrid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::BroadPhaseGrid;
using Range = BroadPhaseGrid::CellRange;

struct Entry {
    uint32_t proxy;
    int32_t x, y, z;
    bool operator==(const Entry&) const = default;
};

// One bucket kept the plain way: appended at the back, and a removed entry replaced by the last one.
class OneBucketReference {
public:
    void Insert(uint32_t proxy, const Range& r)
    {
        ForCells(r, [&](int32_t x, int32_t y, int32_t z) { entries.push_back({ proxy, x, y, z }); });
    }
    void Remove(uint32_t proxy, const Range& r)
    {
        ForCells(r, [&](int32_t x, int32_t y, int32_t z) {
            auto it = std::find(entries.begin(), entries.end(), Entry { proxy, x, y, z });
            if (it != entries.end()) {
                *it = entries.back();
                entries.pop_back();
            }
        });
    }
    std::vector<Entry> InCell(int32_t x, int32_t y, int32_t z) const
    {
        std::vector<Entry> out;
        for (const Entry& e : entries) {
            if (e.x == x && e.y == y && e.z == z)
                out.push_back(e);
        }
        return out;
    }
    size_t Size() const { return entries.size(); }

private:
    template <typename Fn>
    static void ForCells(const Range& r, Fn&& fn)
    {
        for (int32_t x = r.x0; x <= r.x1; ++x) {
            for (int32_t y = r.y0; y <= r.y1; ++y) {
                for (int32_t z = r.z0; z <= r.z1; ++z)
                    fn(x, y, z);
            }
        }
    }
    std::vector<Entry> entries;
};

std::vector<Entry> InCell(const BroadPhaseGrid& grid, int32_t x, int32_t y, int32_t z)
{
    std::vector<Entry> out;
    grid.ForEachInCell(x, y, z, [&](uint32_t proxy, int32_t cx, int32_t cy, int32_t cz) {
        out.push_back({ proxy, cx, cy, cz });
    });
    return out;
}

std::string Listed(const std::vector<Entry>& entries)
{
    std::ostringstream out;
    for (const Entry& e : entries)
        out << e.proxy << "@" << e.x << "," << e.y << "," << e.z << " ";
    return out.str();
}

// Proxies placed over a small patch of cells (so that many share a cell), moved to the same or other cells, taken
// out and put back, for thousands of rounds. Each cell must list exactly the entries a plain single list would, in
// the same order: with one bucket every cell shares it, so the order of the shared chain shows in every cell; with
// more buckets, cells that collide in a bucket must still never mix.
TEST(BroadPhaseGrid, NodeReuseKeepsEveryCellAsAPlainListWould)
{
    struct Case {
        const char* name;
        int bucketBits;
        bool isOrderChecked;
    };
    for (const Case c : { Case { "one bucket", 0, true }, Case { "eight buckets", 3, false },
             Case { "default buckets", 12, false } }) {
        SCOPED_TRACE(c.name);
        BroadPhaseGrid grid(1.0f, c.bucketBits);
        OneBucketReference reference;
        std::mt19937 random(1234);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
        auto randomRange = [&] {
            Range r;
            r.x0 = pick(-3, 3);
            r.y0 = pick(-1, 1);
            r.z0 = pick(-3, 3);
            r.x1 = r.x0 + pick(0, 2);
            r.y1 = r.y0 + pick(0, 1);
            r.z1 = r.z0 + pick(0, 2);
            return r;
        };
        constexpr uint32_t kProxies = 40;
        std::array<Range, kProxies> placed {};
        std::array<bool, kProxies> isPlaced {};
        size_t peak = 0;
        for (int round = 0; round < 4000; ++round) {
            const uint32_t proxy = static_cast<uint32_t>(pick(0, kProxies - 1));
            if (isPlaced[proxy]) {
                grid.Remove(proxy, placed[proxy]);
                reference.Remove(proxy, placed[proxy]);
                isPlaced[proxy] = false;
            }
            // Mostly back in, half the time where it was.
            if (pick(0, 3) != 0) {
                if (pick(0, 1) == 0)
                    placed[proxy] = randomRange();
                grid.Insert(proxy, placed[proxy]);
                reference.Insert(proxy, placed[proxy]);
                isPlaced[proxy] = true;
            }
            peak = std::max(peak, reference.Size());
            ASSERT_EQ(grid.EntryCount(), reference.Size()) << "round " << round;
            // Freed nodes are taken again before any new one is made.
            ASSERT_EQ(grid.NodeCount(), peak) << "round " << round;
            if (round % 50 != 0)
                continue;
            for (int32_t x = -4; x <= 6; ++x) {
                for (int32_t y = -2; y <= 3; ++y) {
                    for (int32_t z = -4; z <= 6; ++z) {
                        std::vector<Entry> actual = InCell(grid, x, y, z);
                        std::vector<Entry> expected = reference.InCell(x, y, z);
                        if (!c.isOrderChecked) {
                            auto key = [](const Entry& e) { return std::tie(e.proxy, e.x, e.y, e.z); };
                            auto byKey = [&](const Entry& a, const Entry& b) { return key(a) < key(b); };
                            std::sort(actual.begin(), actual.end(), byKey);
                            std::sort(expected.begin(), expected.end(), byKey);
                        }
                        ASSERT_EQ(actual, expected) << "round " << round << " cell " << x << "," << y << "," << z
                                                    << "\n grid: " << Listed(actual)
                                                    << "\n plain list: " << Listed(expected);
                    }
                }
            }
        }
    }
}

// Once the grid has held its most entries, moving proxies about makes no node and takes no room.
TEST(BroadPhaseGrid, MovingAfterTheFirstPassMakesNoNode)
{
    BroadPhaseGrid grid(2.0f);
    grid.Reserve(64);
    const size_t capacity = grid.NodeCapacity();
    auto at = [](int32_t x, int32_t z) { return Range { x, 0, z, x + 1, 0, z + 1 }; };
    for (uint32_t proxy = 0; proxy < 10; ++proxy)
        grid.Insert(proxy, at(0, 0));
    EXPECT_EQ(grid.NodeCount(), 40u);
    for (int32_t step = 1; step < 200; ++step) {
        for (uint32_t proxy = 0; proxy < 10; ++proxy) {
            grid.Remove(proxy, at(step - 1, 0));
            grid.Insert(proxy, at(step, 0));
        }
    }
    EXPECT_EQ(grid.EntryCount(), 40u);
    EXPECT_EQ(grid.NodeCount(), 40u);
    EXPECT_EQ(grid.NodeCapacity(), capacity);
    // Nothing is left behind in the cells passed through.
    EXPECT_TRUE(InCell(grid, 0, 0, 0).empty());
    EXPECT_TRUE(InCell(grid, 150, 0, 1).empty());
    EXPECT_EQ(InCell(grid, 199, 0, 0).size(), 10u);
}

// A cleared grid lists nothing it held, starts its nodes again, and keeps its room.
TEST(BroadPhaseGrid, ClearForgetsEveryEntryAndKeepsTheRoom)
{
    BroadPhaseGrid grid(1.0f, 2);
    grid.Insert(1, Range { 0, 0, 0, 3, 0, 3 });
    grid.Insert(2, Range { 1, 0, 1, 1, 0, 1 });
    const size_t capacity = grid.NodeCapacity();
    grid.Clear();
    EXPECT_EQ(grid.EntryCount(), 0u);
    EXPECT_EQ(grid.NodeCount(), 0u);
    EXPECT_EQ(grid.NodeCapacity(), capacity);
    EXPECT_TRUE(InCell(grid, 1, 0, 1).empty());
    grid.Insert(3, Range { 1, 0, 1, 1, 0, 1 });
    EXPECT_EQ(InCell(grid, 1, 0, 1), (std::vector<Entry> { { 3, 1, 0, 1 } }));
    EXPECT_TRUE(InCell(grid, 0, 0, 0).empty());
}

// Cells are floors of the coordinate over the cell size: below zero too, on the boundaries, and held at the grid's
// limit far away.
TEST(BroadPhaseGrid, CellOfFloorsAndClamps)
{
    struct Case {
        const char* name;
        float coordinate;
        int32_t cell;
    };
    const Case cases[] = {
        { "origin", 0.0f, 0 },
        { "negative zero", -0.0f, 0 },
        { "inside the first cell", 1.99f, 0 },
        { "on the first boundary", 2.0f, 1 },
        { "just below zero", -0.001f, -1 },
        { "on a negative boundary", -2.0f, -1 },
        { "just past a negative boundary", -2.001f, -2 },
        { "far out", 1e30f, 1 << 24 },
        { "far out below", -1e30f, -(1 << 24) },
    };
    const BroadPhaseGrid grid(2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid.CellOf(c.coordinate), c.cell);
    }
}

} // namespace
