/*
 * Answers wall-clock queries from the system clock or from a stored microsecond counter, chosen by
 * one process-wide flag. Set and Advance switch to the counter and UseSystemClock switches back.
 * Dates come from whole seconds by day-number arithmetic alone.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
bool simulated = false;
// Whole microseconds, so that many small steps add up exactly.
int64_t simulatedMicros = 0;

// Days from 1970-01-01 to a civil date (proleptic Gregorian), and back.
int64_t DaysFromCivil(int y, int m, int d)
{
    // Years start in March here, which puts the leap day last; January and February belong to the
    // year before.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: 1 March gives 0, and 1 April gives (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Date CivilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return Date { static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d) };
}
} // namespace

double Clock::NowPrecise()
{
    if (simulated)
        return static_cast<double>(simulatedMicros) / 1e6;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::Now()
{
    // Rounds down like the floor below: -1 microsecond gives -(1000000 / 1000000) = -1 second, not
    // 0.
    if (simulated)
        return simulatedMicros >= 0 ? simulatedMicros / 1000000 : -((-simulatedMicros + 999999) / 1000000);
    return static_cast<int64_t>(std::floor(NowPrecise()));
}

Date Clock::Today()
{
    return DateOf(Now());
}

void Clock::Set(int64_t unixSeconds)
{
    simulated = true;
    simulatedMicros = unixSeconds * 1000000;
}

void Clock::Advance(double seconds)
{
    // The first Advance takes over at the system clock's present moment, so the time does not
    // jump.
    if (!simulated) {
        simulatedMicros = static_cast<int64_t>(std::llround(NowPrecise() * 1e6));
        simulated = true;
    }
    simulatedMicros += static_cast<int64_t>(std::llround(seconds * 1e6));
}

void Clock::UseSystemClock()
{
    simulated = false;
}

bool Clock::IsSimulated()
{
    return simulated;
}

Date Clock::DateOf(int64_t unixSeconds)
{
    // Rounds down as well, so second -1 falls on day -1, which is 1969-12-31.
    int64_t days = unixSeconds >= 0 ? unixSeconds / 86400 : -((-unixSeconds + 86399) / 86400);
    return CivilFromDays(days);
}

int64_t Clock::MidnightOf(Date date)
{
    return DaysFromCivil(date.year, date.month, date.day) * 86400;
}

} // namespace engine
