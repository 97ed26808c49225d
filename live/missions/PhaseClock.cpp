/*
 * Counts whole ticks rather than measured time, so Restore has to set the count before Tick or
 * TimerStr means anything.
 */
#include "live/missions/PhaseClock.h"

#include <algorithm>

#include "core/ClampedMath.h"
#include "core/UIHelper.h"

namespace game {

void PhaseClock::Restore(bool active, int64_t phaseStart, int64_t now)
{
    isActive = active;
    // A start 100 s ahead of now gives 0, and an extremely old one the largest int.
    timer = ClampToInt(std::max<int64_t>(now - phaseStart, 0));
}

void PhaseClock::BeginActive()
{
    isActive = true;
    timer = 0;
}

PhaseClock::Change PhaseClock::Tick()
{
    // Changes phase at most once per call and drops the excess: an active phase restored at 300000
    // s ends, and a full rest follows.
    Change change = Change::None;
    if (isActive && timer > ActiveTime) {
        isActive = false;
        timer = 0;
        change = Change::ActiveEnded;
    } else if (!isActive && timer > NoActiveTime) {
        isActive = true;
        timer = 0;
        change = Change::NewOccurrence;
    }
    timer = ClampedAdd(timer, 1);
    return change;
}

std::string PhaseClock::TimerStr() const
{
    return RemainingText(ClampedSub(ActiveTime, timer));
}

std::string PhaseClock::RemainingText(int secondsLeft)
{
    // 86400 reads as a day, 86399 as "23h 59m".
    const int left = std::max(secondsLeft, 0);
    // A whole day left is a day, not "00h 00m": hours and minutes alone drop the days.
    const UIHelper::TimeFormat format = left < NoActiveTime ? UIHelper::TimeFormat::HourMin
                                                            : UIHelper::TimeFormat::DayHour;
    return UIHelper::GetTimeString(static_cast<float>(left), format);
}

} // namespace game
