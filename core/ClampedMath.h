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

} // namespace game
