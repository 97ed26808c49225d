#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace {

using engine::Mathf;

// The clocks, animators and tweens count time with this rounding; a value that rounds differently from the library
// would shift an event by a microsecond and the same save would play differently on two builds.
TEST(RoundHalfAway, AgreesWithTheLibraryOnHalvesNeighboursAndExtremes)
{
    const double cases[] = { 0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
        std::nextafter(0.5, 1.0), std::nextafter(0.5, 0.0), 4503599627370495.5, -4503599627370495.5,
        4503599627370497.0, 9007199254740993.0, 1e18, -1e18, 9.1e18, -9.1e18, 1e-300, 123456.4999999, 10000.0,
        0.01 * 1e6, 0.1f * 1e6 };
    for (double v : cases)
        EXPECT_EQ(Mathf::RoundHalfAway(v), std::llround(v)) << v;

    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> micros(-1e9, 1e9);
    for (int i = 0; i < 100000; ++i) {
        const double v = micros(random);
        ASSERT_EQ(Mathf::RoundHalfAway(v), std::llround(v)) << v;
        const double half = std::floor(v) + 0.5;
        ASSERT_EQ(Mathf::RoundHalfAway(half), std::llround(half)) << half;
    }
}

TEST(RoundHalfAway, OutOfRangeValuesTakeTheLibrarysAnswer)
{
    for (double v : { 1e19, -1e19, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() })
        EXPECT_EQ(Mathf::RoundHalfAway(v), std::llround(v)) << v;
}

} // namespace
