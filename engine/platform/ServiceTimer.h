#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// A countdown for the platform stand-ins, kept in whole microseconds like engine time, so that a delay of 0.3 s
// driven by steps of 0.01 s ends on exactly the 30th step instead of drifting to the 31st.
class ServiceTimer final {
public:
    static int64_t ToMicroseconds(double seconds)
    {
        // A negative, NaN or infinite step is treated as no time at all rather than poisoning the countdown.
        if (!std::isfinite(seconds) || seconds <= 0.0)
            return 0;
        if (seconds > 9.0e12)
            return INT64_MAX / 2;
        return std::llround(seconds * 1e6);
    }

    void Start(double seconds)
    {
        remaining = ToMicroseconds(seconds);
        running = true;
    }
    void Stop() { running = false; }
    bool IsRunning() const { return running; }

    // Advances by one step; true on the step where the countdown runs out (once per Start).
    bool Advance(double deltaSeconds)
    {
        if (!running)
            return false;
        remaining -= ToMicroseconds(deltaSeconds);
        if (remaining > 0)
            return false;
        remaining = 0;
        running = false;
        return true;
    }

    double RemainingSeconds() const { return running ? static_cast<double>(remaining) / 1e6 : 0.0; }

private:
    int64_t remaining = 0;
    bool running = false;
};

} // namespace engine
