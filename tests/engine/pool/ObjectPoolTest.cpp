/*
 * Checks the order in which ObjectPool calls its actions and how it counts items. The pool is
 * built with the actions of a Recorder, which hands out numbers as items and logs what is done to
 * them, so a test compares the log with an expected sequence. CountAll covers the items in use and
 * the idle ones together.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ObjectPool;

// A pool of numbered items that writes what its actions did.
struct Recorder {
    int lastId = 0;
    std::vector<std::string> trace;

    // The lambdas hold a pointer to this Recorder, so it has to outlive the pool. The tests
    // declare it first, which makes the pool go first.
    ObjectPool<int>::Actions Actions()
    {
        // Create logs the number before lastId is raised, so the first item is both logged and
        // returned as 1.
        return {
            [this] { trace.push_back("create " + std::to_string(lastId + 1)); return ++lastId; },
            [this](int& item) { trace.push_back("get " + std::to_string(item)); },
            [this](int& item) { trace.push_back("release " + std::to_string(item)); },
            [this](int& item) { trace.push_back("destroy " + std::to_string(item)); },
        };
    }
};

TEST(ObjectPool, ReusesReleasedItemsBeforeCreatingNewOnes)
{
    Recorder r;
    ObjectPool<int> pool(r.Actions(), 4, 10);
    EXPECT_EQ(pool.CountAll(), 0u) << "nothing is made in advance";

    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    const int c = pool.Get();
    EXPECT_EQ(c, a) << "the idle item comes back";
    pool.Release(b);
    pool.Release(c);

    const std::vector<std::string> expected = {
        "create 1", "get 1", "create 2", "get 2", "release 1", "get 1", "release 2", "release 1",
    };
    EXPECT_EQ(r.trace, expected);
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountActive(), 0u);
    EXPECT_EQ(pool.CountInactive(), 2u);
}

TEST(ObjectPool, ReleaseBeyondMaximumSizeDestroysTheItem)
{
    Recorder r;
    ObjectPool<int> pool(r.Actions(), 2, 2);
    std::vector<int> taken;
    for (int i = 0; i < 3; ++i)
        taken.push_back(pool.Get());
    EXPECT_EQ(pool.CountAll(), 3u) << "taking more than the maximum is allowed";
    EXPECT_EQ(pool.CountActive(), 3u);

    // Drops the create and get entries, leaving only what the releases do.
    r.trace.clear();
    for (int item : taken)
        pool.Release(item);
    // Two idle items fill the pool, so item 3 is released and then destroyed, and CountAll falls
    // from 3 to 2.
    const std::vector<std::string> expected = { "release 1", "release 2", "release 3", "destroy 3" };
    EXPECT_EQ(r.trace, expected) << "the return action runs, then the third is dropped";
    EXPECT_EQ(pool.CountAll(), 2u);
    EXPECT_EQ(pool.CountInactive(), 2u);
    EXPECT_EQ(pool.CountActive(), 0u);
}

TEST(ObjectPool, ClearDestroysTheIdleItemsOnly)
{
    Recorder r;
    ObjectPool<int> pool(r.Actions(), 4, 10);
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    r.trace.clear();
    // Item 1 is idle and is destroyed. Item 2 is still taken, so it stays in the counts and can be
    // released normally afterwards.
    pool.Clear();
    EXPECT_EQ(r.trace, std::vector<std::string> { "destroy 1" });
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_EQ(pool.CountActive(), 1u);
    pool.Release(b);
    EXPECT_EQ(pool.CountInactive(), 1u);
}

#ifndef NDEBUG
TEST(ObjectPoolDeathTest, DoubleReleaseIsCaughtWhereAssertsAreOn)
{
    // In this style the child process runs the test binary again from the start instead of
    // continuing from a fork, which matters when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Recorder r;
    ObjectPool<int> pool(r.Actions(), 4, 10);
    const int a = pool.Get();
    pool.Release(a);
    EXPECT_DEATH(pool.Release(a), "released twice");
}
#else
TEST(ObjectPool, DoubleReleaseIsIgnoredWhereAssertsAreOff)
{
    Recorder r;
    ObjectPool<int> pool(r.Actions(), 4, 10);
    const int a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(pool.CountInactive(), 1u) << "the item is held once, so two users never share it";
    // The first Get returns the idle item and the second has to create a new one. Had the item
    // been stored twice, both calls would return it.
    EXPECT_NE(pool.Get(), pool.Get());
}
#endif

} // namespace
