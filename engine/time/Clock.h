#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A calendar date in UTC.
struct Date final {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    bool operator==(const Date&) const = default;
    auto operator<=>(const Date&) const = default;
};

// The wall clock the game reads: whole UTC seconds since 1970. Tests set and advance it; a headless run advances it
// with simulated time; otherwise it follows the system clock.
class Clock final {
public:
    // Seconds since 1970-01-01 00:00 UTC.
    static int64_t Now();
    static Date Today();
    // Fractional seconds, for cadences that want more than whole seconds.
    static double NowPrecise();

    // Freezes the clock at a moment; it then moves only through Advance.
    static void Set(int64_t unixSeconds);
    static void Advance(double seconds);
    // Back to the system clock.
    static void UseSystemClock();
    static bool IsSimulated();

    static Date DateOf(int64_t unixSeconds);
    static int64_t MidnightOf(Date date);
};

} // namespace engine
