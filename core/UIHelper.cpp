#include "core/UIHelper.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace game {

namespace {

// At least two digits, the sign in front of them.
std::string TwoDigits(double value)
{
    const long long whole = static_cast<long long>(value);
    return fmt::format("{}{:02d}", whole < 0 ? "-" : "", std::llabs(whole));
}

} // namespace

int64_t UIHelper::GetCurrentTimestamp()
{
    return engine::Clock::Now();
}

void UIHelper::Notify(std::string_view text, PopupMode mode)
{
    (void)mode;
    engine::World* world = engine::World::Current();
    if (world == nullptr)
        return;
    engine::Object& notice = world->CreateObject("NotifyText");
    notice.visual.shape = "label";
    notice.visual.label = std::string(text);
}

std::string UIHelper::GetTimeString(float seconds, TimeFormat format)
{
    // The remainders keep the sign of the duration, as a floating-point remainder does.
    const double t = seconds;
    const double days = std::floor(t / 86400.0);
    const double inDay = std::fmod(t, 86400.0);
    const double hours = std::floor(inDay / 3600.0);
    const double inHour = std::fmod(inDay, 3600.0);
    const double minutes = std::floor(inHour / 60.0);
    const double secs = std::floor(std::fmod(inHour, 60.0));
    switch (format) {
    case TimeFormat::HourMin:
        return TwoDigits(hours) + "h " + TwoDigits(minutes) + "m";
    case TimeFormat::MinSec:
        return TwoDigits(minutes) + ":" + TwoDigits(secs);
    case TimeFormat::DayHour:
        return TwoDigits(days) + "d " + TwoDigits(hours) + "h";
    case TimeFormat::HourMinSec:
        break;
    }
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

void UIHelper::NotifyMoney(int value)
{
    (void)value;
}

void UIHelper::NotifySkipit(int value)
{
    (void)value;
}

} // namespace game
