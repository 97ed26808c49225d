/*
 * Checks how GetTimeString splits a number of seconds into the units of each format.
 */
#include "core/UIHelper.h"

#include <gtest/gtest.h>

namespace {

using Format = game::UIHelper::TimeFormat;

TEST(UIHelper, TimeStringShowsEachUnitWithinTheNextLarger)
{
    struct Case {
        float seconds;
        Format format;
        const char* expected;
    };
    // 90061 s is 1 day, 1 h, 1 min and 1 s. For -1 s the minutes round down to -1 and the seconds
    // keep their sign.
    const Case cases[] = {
        { 3725.0f, Format::MinSec, "02:05" }, // The hour is not shown.
        { 90061.0f, Format::HourMinSec, "01:01:01" },
        { 90061.0f, Format::DayHour, "01d 01h" },
        { 59.9f, Format::MinSec, "00:59" },
        { 0.0f, Format::HourMin, "00h 00m" },
        { 4.0f, Format::MinSec, "00:04" },
        { 180.0f, Format::MinSec, "03:00" },
        { -1.0f, Format::MinSec, "-01:-01" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(game::UIHelper::GetTimeString(c.seconds, c.format), c.expected);
    }
}

} // namespace
