#pragma once

#include <cstdint>
#include <limits>

namespace engine {

// Engine time as the game reads it. The world advances in fixed steps of 0.01 s; time is kept as integer
// microseconds so that waits of 0.04 s or 0.6 s land on exact frames, and shown here as seconds.
class Time final {
public:
    static constexpr int64_t kStepMicros = 10000;
    // A moment no wait reaches: huge and infinite durations end here, that is never. Far enough below the 64-bit
    // limit that sums of a few such durations stay representable.
    static constexpr int64_t kNeverMicros = std::numeric_limits<int64_t>::max() / 4;

    // Seconds as whole microseconds: zero for anything not above zero (NaN included), kNeverMicros from about
    // 73,000 years on (and for infinity).
    static constexpr int64_t SecondsToMicros(double seconds)
    {
        if (!(seconds > 0.0))
            return 0;
        const double micros = seconds * 1e6;
        if (!(micros < static_cast<double>(kNeverMicros)))
            return kNeverMicros;
        return static_cast<int64_t>(micros + 0.5);
    }
    // a + b for durations and moments of engine time, stopping at kNeverMicros instead of overflowing.
    static constexpr int64_t AddMicros(int64_t a, int64_t b)
    {
        if (a >= kNeverMicros || b >= kNeverMicros)
            return kNeverMicros;
        const int64_t sum = a + b;
        return sum < kNeverMicros ? sum : kNeverMicros;
    }
    // a × n for a duration repeated n times (n >= 0), saturating the same way.
    static constexpr int64_t MultiplyMicros(int64_t a, int64_t n)
    {
        if (a <= 0 || n <= 0)
            return 0;
        return a >= kNeverMicros / n ? kNeverMicros : a * n;
    }

    // Game seconds since the world began (scaled by timeScale).
    static float time();
    // Game seconds of this step (0.01 × timeScale).
    static float deltaTime();
    static float fixedDeltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static int64_t timeMicros();
    static int64_t unscaledTimeMicros();
    static double timeAsDouble();
};

} // namespace engine
