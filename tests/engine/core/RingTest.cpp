/*
 * Checks a ring of fixed capacity that keeps the newest values, read from oldest to newest, and
 * reuses its slots in place. The first test compares iteration, size, indexing and both ends with
 * the same expected list; the second follows addresses to show that neither the slots nor the text
 * buffers are replaced.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Ring.h"

namespace {

std::vector<int> Values(const engine::Ring<int>& ring)
{
    std::vector<int> out;
    for (int v : ring)
        out.push_back(v);
    return out;
}

// Both ends are included, and a range that ends before it starts adds nothing: with laterAdds 0
// the second call gets 101 to 100 and leaves the ring as it was.
void AddAll(engine::Ring<int>& ring, int from, int to)
{
    for (int v = from; v <= to; ++v)
        ring.Add() = v;
}

TEST(Ring, KeepsTheNewestValuesOldestFirstThroughFillsWrapsAndClears)
{
    struct Case {
        const char* what;
        int firstAdds; // 1..firstAdds, then clear() if isCleared, then 101..100+laterAdds
        bool isCleared;
        int laterAdds;
        std::vector<int> expected;
    };
    // The capacity is 4 in each case. Six adds overwrite 1 and 2 and leave 3 to 6; seven adds, a
    // clear and six more leave 103 to 106, with nothing from before the clear.
    const Case cases[] = {
        { "empty", 0, false, 0, {} },
        { "filling", 2, false, 0, { 1, 2 } },
        { "exactly full", 4, false, 0, { 1, 2, 3, 4 } },
        { "wrapped once", 6, false, 0, { 3, 4, 5, 6 } },
        { "wrapped many times", 11, false, 0, { 8, 9, 10, 11 } },
        { "cleared while filling, then refilled past the old count", 3, true, 4, { 101, 102, 103, 104 } },
        { "cleared while filling, a few again", 3, true, 1, { 101 } },
        { "cleared after wrapping, a few again", 6, true, 2, { 101, 102 } },
        { "cleared after wrapping, wrapped again", 7, true, 6, { 103, 104, 105, 106 } },
    };
    for (const Case& c : cases) {
        engine::Ring<int> ring(4);
        AddAll(ring, 1, c.firstAdds);
        if (c.isCleared)
            ring.clear();
        AddAll(ring, 101, 100 + c.laterAdds);
        EXPECT_EQ(Values(ring), c.expected) << c.what;
        // This has to stop the test, because the loop below indexes the ring by the expected size.
        ASSERT_EQ(ring.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(ring[i], c.expected[i]) << c.what << " at " << i;
        if (!c.expected.empty()) {
            EXPECT_EQ(ring.front(), c.expected.front()) << c.what;
            EXPECT_EQ(ring.back(), c.expected.back()) << c.what;
        }
    }
}

TEST(Ring, AnOverwrittenSlotKeepsItsRoomAndTheRingItsStorage)
{
    engine::Ring<std::string> ring(2);
    const std::string longText(100, 'a');
    ring.Add() = longText;
    ring.Add() = longText;
    // Both pointers are taken before the third Add, while index 0 still means the oldest slot.
    // Afterwards the same slot is reached through back().
    const char* oldestText = ring[0].data();
    const std::string* storage = &ring[0];
    std::string& reused = ring.Add(); // takes the oldest one's slot, as it stands
    EXPECT_EQ(reused, longText) << "the slot comes back as it was; the caller overwrites it";
    reused.assign(50, 'b');
    EXPECT_EQ(reused.data(), oldestText) << "a shorter text fits the room the old one had";
    EXPECT_EQ(ring.back(), std::string(50, 'b'));
    EXPECT_EQ(ring.front(), longText);
    EXPECT_EQ(&ring.back(), storage) << "the newest value lives where the oldest did";
}

} // namespace
