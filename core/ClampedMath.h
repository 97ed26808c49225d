#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Sums and products of remote tuning and saved values. Either may hold any 32-bit number (a hand-edited record,
// a save from a long-running install), so the arithmetic is done in 64 bits and the result clamped back to the
// int range instead of wrapping around.
namespace game {

constexpr int ClampToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int ClampedAdd(int a, int b)
{
    return ClampToInt(int64_t { a } + int64_t { b });
}

constexpr int ClampedSub(int a, int b)
{
    return ClampToInt(int64_t { a } - int64_t { b });
}

// a + b - c, clamped once at the end so that a large middle term does not lose what the last one takes back.
constexpr int ClampedAddSub(int a, int b, int c)
{
    return ClampToInt(int64_t { a } + int64_t { b } - int64_t { c });
}

constexpr int ClampedMul(int a, int b)
{
    return ClampToInt(int64_t { a } * int64_t { b });
}

// A float or double (a remote factor, a stat times a multiplier) as a whole number, cut toward zero: past the int
// range it saturates, and a NaN, which has no sign to saturate toward, reads as `nanValue`. A plain cast of any of
// these is undefined and in practice gives INT_MIN.
constexpr int SaturatingInt(double value, int nanValue = 0)
{
    if (value != value)
        return nanValue;
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Coins one income adds to a wallet: a NaN or an amount below zero (a remote profit gone negative) adds nothing, and
// one payment adds at most the int range, so a wallet never goes down, or turns NaN, from income.
constexpr double IncomeCoins(double value)
{
    return value > 0.0 ? std::min(value, 2147483647.0) : 0.0;
}

} // namespace game
