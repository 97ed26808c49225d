/*
 * Checks number and duration texts through tables of inputs and expected strings, one table per
 * formatter. Two tests cover the callers, UIManager and UIHelper, which round differently, and the
 * last two cover the NumberFormat functions directly. The tests share no state, so a row can be
 * added to one table without touching the others.
 */
#include <gtest/gtest.h>

#include "core/NumberFormat.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"

namespace {

struct NumberCase {
    double num;
    const char* text;
};

TEST(NumberDisplay, HudShowsOneDecimalAndTheSuffixOfTheRangeChosenBeforeRounding)
{
    // The suffix is picked from the unrounded value: 999960 is below a million, so it becomes
    // 999.96 thousand, and rounding to one decimal then gives "1000K".
    const NumberCase cases[] = {
        { 0, "0" },
        { 999, "999" },
        { 12.34, "12.3" },
        { 12.25, "12.3" }, // Half away from zero on the decimal value.
        { 1000, "1K" },
        { 1150, "1.2K" }, // 1.15 is stored a hair below; its decimal value still rounds up.
        { 1500, "1.5K" },
        { 1234567, "1.2M" },
        { 999960, "1000K" }, // Not 1M: the range is chosen first.
        { 2.5e9, "2.5B" },
        { 1e18, "1000000000000000000Zil" },
        { -10, "-10" },
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(game::UIManager::NumberToDisplayText(c.num), c.text);
    }
}

TEST(NumberDisplay, CostLabelsShowWholeNumbersBelowAThousandAndTwoDecimalsAbove)
{
    // Below a thousand no decimals are kept, so 999.6 rounds to "1000" without turning into "1K",
    // and 2.5 rounds away from zero to "3".
    const NumberCase cases[] = {
        { 999, "999" },
        { 999.6, "1000" },
        { 2.5, "3" },
        { 1000, "1K" },
        { 1250, "1.25K" },
        { 1005, "1.01K" }, // 1.005 is stored below 1.005; printf would show 1.00K.
        { 1.5e6, "1.5M" },
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.num);
        EXPECT_EQ(game::UIHelper::NumberToDisplayText(c.num), c.text);
    }
}

TEST(NumberDisplay, DurationsShowEachUnitWithinTheNextLarger)
{
    using Format = game::UIHelper::TimeFormat;
    struct Case {
        float seconds;
        Format format;
        const char* text;
    };
    // Larger units are dropped, not folded in: 90061 seconds is one day, one hour, one minute and
    // one second. Fractions are cut, so 59.9 stays at 59.
    const Case cases[] = {
        { 3725.0f, Format::MinSec, "02:05" },         // The hour is not shown.
        { 90061.0f, Format::HourMinSec, "01:01:01" }, // Nor the day.
        { 90061.0f, Format::DayHour, "01d 01h" },
        { 59.9f, Format::MinSec, "00:59" },
        { 0.0f, Format::HourMin, "00h 00m" },
        { 7384.0f, Format::HourMin, "02h 03m" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::UIHelper::GetTimeString(c.seconds, c.format), c.text);
    }
}

TEST(NumberFormat, PatternsPadTrimAndNeverShowMinusZero)
{
    struct Case {
        double value;
        int minIntegerDigits;
        int maxDecimals;
        const char* text;
    };
    // The second number is a minimum that pads with zeros, the third a maximum whose trailing
    // zeros are trimmed.
    const Case cases[] = {
        { 5, 2, 0, "05" },
        { 0.95, 1, 1, "1" }, // The carry crosses the decimal point.
        { 9.96, 1, 1, "10" },
        { 0.05, 1, 1, "0.1" },
        { 0.04, 1, 1, "0" },
        { -0.04, 1, 1, "0" },
        { -2.5, 1, 0, "-3" },
        { 1.10, 1, 2, "1.1" },
        { 123456789012.0, 1, 0, "123456789012" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::NumberFormat::Pattern(c.value, c.minIntegerDigits, c.maxDecimals), c.text);
    }
}

TEST(NumberFormat, GeneralFloatsShowAtMostSevenSignificantDigits)
{
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation holds down to 0.0001; the next row below switches to an exponent, as does the
    // eight-digit 15000000.
    const Case cases[] = {
        { 3.1f + 0.1f, "3.2" }, // 3.2000003 as stored.
        { 1.5f, "1.5" },
        { 12.0f, "12" },
        { 0.0f, "0" },
        { -4.25f, "-4.25" },
        { 1234567.0f, "1234567" },
        { 15000000.0f, "1.5E+07" },
        { 0.00001f, "1E-05" },
        { 0.0001f, "0.0001" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::NumberFormat::General(c.value), c.text);
    }
}

} // namespace
