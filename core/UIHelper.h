#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Small helpers of the HUD and of saved moments.
class UIHelper final {
public:
    // How a floating notice moves before it goes.
    enum class PopupMode { Normal = 0, WithSlideUp, ZoomOutIn, MoveUp };
    // The layout of a duration.
    enum class TimeFormat { HourMinSec = 0, HourMin, MinSec, DayHour };

    // Whole seconds from 1970-01-01 00:00:00 UTC to now, the fraction cut off.
    static int64_t GetCurrentTimestamp();
    // A short floating notice with this text, such as "no ad available".
    // FIXME: the notice animation is not built yet; a notice is a labelled object named "NotifyText" that stays.
    static void Notify(std::string_view text, PopupMode mode);
    // Floating notices of a grant: "+$" and the coins in the number display, or "+" and the tickets. They change no
    // state, and none is drawn yet.
    static void NotifyMoney(int value);
    static void NotifySkipit(int value);

    // A duration for display, each number with at least two digits: HourMinSec "01:01:01", HourMin "01h 01m",
    // MinSec "02:05", DayHour "01d 01h". Hours are those within the day and minutes those within the hour; whole
    // days show only in DayHour. A negative duration shows its parts negative (-1 s in MinSec is "-01:-01").
    static std::string GetTimeString(float seconds, TimeFormat format);
};

} // namespace game
