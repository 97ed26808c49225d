/*
 * These tests cover the wall clock, the frame time of a test world and the random number source.
 * The clock and the random source are reached through static functions and therefore shared by the
 * whole process, so a test that changes them has to set its own starting point.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {

// Converts moments, in seconds since 1970, to dates and back to midnight. Midnight must lie at or
// before the moment and less than 86400 s away from it.
TEST(Clock, DatesOfMomentsAndBack)
{
    struct Case {
        int64_t moment;
        engine::Date date;
    };
    // The cases sit on the edges of days, a leap day and a change of year. For -1 the division
    // into days has to round down: rounding towards zero would give day 0, 1 January 1970.
    const Case cases[] = {
        { 0, { 1970, 1, 1 } },
        { 86399, { 1970, 1, 1 } },
        { 86400, { 1970, 1, 2 } },
        { 951782400, { 2000, 2, 29 } },
        { 1767225599, { 2025, 12, 31 } },
        { 1767225600, { 2026, 1, 1 } },
        { -1, { 1969, 12, 31 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        EXPECT_EQ(engine::Clock::DateOf(c.moment), c.date);
        EXPECT_LE(engine::Clock::MidnightOf(c.date), c.moment);
        EXPECT_GT(engine::Clock::MidnightOf(c.date) + 86400, c.moment);
    }
}

TEST(Clock, SimulatedClockMovesOnlyWhenAdvanced)
{
    engine::Clock::Set(1000);
    EXPECT_EQ(engine::Clock::Now(), 1000);
    // Now() counts whole seconds, but the fraction is kept: 0.6 s shows nothing yet, and the
    // further 0.4 s completes second 1001.
    engine::Clock::Advance(0.6);
    EXPECT_EQ(engine::Clock::Now(), 1000);
    engine::Clock::Advance(0.4);
    EXPECT_EQ(engine::Clock::Now(), 1001);
    // Returns to real time, so that the simulated moment does not stay behind for later tests.
    engine::Clock::UseSystemClock();
    EXPECT_GT(engine::Clock::Now(), 1767225600 - 86400 * 365 * 10);
}

class TimeTest : public testing_support::WorldTest { };

TEST_F(TimeTest, HeadlessWorldAdvancesWallClockWithSimulatedTime)
{
    // Frames last 0.01 s, so 90 s are 9000 frames and 90,000,000 microseconds, and the wall clock
    // moves along by the same 90 s.
    RunFor(90.0);
    EXPECT_EQ(engine::Clock::Now(), kStartMoment + 90);
    EXPECT_EQ(engine::Time::frameCount(), 9000);
    EXPECT_EQ(engine::Time::timeMicros(), 90'000'000);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.01f);
}

TEST(Random, RangesAndSeeding)
{
    engine::Random::Seed(7);
    int first = engine::Random::Range(0, 1000);
    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::Range(0, 1000), first) << "the same seed gives the same sequence";

    bool sawLow = false;
    bool sawHigh = false;
    // With 2000 draws from three possible integers, both ends of the range are practically certain
    // to turn up. The float range, unlike the integer one, may include its end.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "integer ranges exclude their end";
        float f = engine::Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        ASSERT_LE(engine::Random::InsideUnitCircle().SqrLength(), 1.0f);
        ASSERT_NEAR(engine::Random::OnUnitSphere().Length(), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(engine::Random::Range(5, 5), 5) << "an empty range gives its start";

    std::vector<int> items { 1, 2, 3, 4, 5, 6, 7, 8 };
    // Sorting the shuffled list must give back 1 to 8, which shows that no item was lost or
    // doubled. The new order itself is not checked.
    engine::Random::Shuffle(std::span<int>(items));
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8 }));
}

} // namespace
