/*
 * Checks the log of played haptic patterns, the running time of a constant pattern, the on/off
 * switch and the handling of bad values. Time moves only through Update, so the tests pass their
 * own steps and need no device or clock.
 */
#include "engine/haptics/Haptics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::HapticPattern;
using engine::Haptics;

TEST(Haptics, RecordsConstantAndEmphasisPatternsWithTheirTime)
{
    Haptics haptics;
    EXPECT_TRUE(haptics.PlayConstant(0.01f, 0.0f, 0.012));
    // Five steps of 0.01 s put the second record at 0.05 s. The sum of such steps is not exact in
    // binary, hence the tolerance on that time below.
    for (int i = 0; i < 5; ++i)
        haptics.Update(0.01);
    EXPECT_TRUE(haptics.PlayEmphasis(0.7f, 0.3f));

    ASSERT_EQ(haptics.Records().size(), 2u);
    const engine::HapticRecord& constant = haptics.Records()[0];
    EXPECT_EQ(constant.pattern, HapticPattern::Constant);
    EXPECT_FLOAT_EQ(constant.amplitude, 0.01f);
    EXPECT_FLOAT_EQ(constant.frequency, 0.0f);
    EXPECT_DOUBLE_EQ(constant.durationSeconds, 0.012);
    EXPECT_DOUBLE_EQ(constant.time, 0.0);
    const engine::HapticRecord& emphasis = haptics.Records()[1];
    EXPECT_EQ(emphasis.pattern, HapticPattern::Emphasis);
    EXPECT_FLOAT_EQ(emphasis.amplitude, 0.7f);
    EXPECT_FLOAT_EQ(emphasis.frequency, 0.3f);
    EXPECT_DOUBLE_EQ(emphasis.durationSeconds, 0.0);
    EXPECT_NEAR(emphasis.time, 0.05, 1e-9);
}

TEST(Haptics, ConstantPatternRunsForItsDuration)
{
    Haptics haptics;
    ASSERT_TRUE(haptics.PlayConstant(0.5f, 0.5f, 0.03));
    haptics.Update(0.01);
    haptics.Update(0.01);
    EXPECT_TRUE(haptics.IsPlaying());
    haptics.Update(0.01);
    EXPECT_FALSE(haptics.IsPlaying()) << "a 0.03 s pattern ends on the third step of 0.01 s";
}

TEST(Haptics, SwitchedOffPlaysAndRecordsNothing)
{
    Haptics haptics;
    ASSERT_TRUE(haptics.PlayConstant(0.5f, 0.5f, 1.0));
    haptics.SetEnabled(false);
    EXPECT_FALSE(haptics.IsPlaying()) << "switching off stops a running pattern";
    EXPECT_FALSE(haptics.PlayConstant(0.01f, 0.0f, 0.01));
    EXPECT_FALSE(haptics.PlayEmphasis(0.5f, 0.5f));
    // The two refused calls left no record, while the one made before switching off is still
    // there.
    EXPECT_EQ(haptics.Records().size(), 1u);
    haptics.SetEnabled(true);
    EXPECT_TRUE(haptics.PlayEmphasis(0.5f, 0.5f));
    EXPECT_EQ(haptics.Records().size(), 2u);
}

TEST(Haptics, ClampsOutOfRangeValuesAndRefusesNonNumbers)
{
    Haptics haptics;
    // Finite values outside the range are accepted and pulled to its nearest end: amplitude 1.5
    // becomes 1, frequency -0.2 becomes 0 and a duration of -1 s becomes 0.
    EXPECT_TRUE(haptics.PlayConstant(1.5f, -0.2f, -1.0));
    ASSERT_EQ(haptics.Records().size(), 1u);
    EXPECT_FLOAT_EQ(haptics.Records()[0].amplitude, 1.0f);
    EXPECT_FLOAT_EQ(haptics.Records()[0].frequency, 0.0f);
    EXPECT_DOUBLE_EQ(haptics.Records()[0].durationSeconds, 0.0);

    // NaN and infinity cannot be clamped to a meaningful value, so the call returns false and the
    // count of records stays at 1.
    EXPECT_FALSE(haptics.PlayConstant(std::nanf(""), 0.5f, 0.1));
    EXPECT_FALSE(haptics.PlayEmphasis(0.5f, INFINITY));
    EXPECT_FALSE(haptics.PlayConstant(0.5f, 0.5f, 1e9)) << "a pattern of years";
    EXPECT_EQ(haptics.Records().size(), 1u);
}

} // namespace
