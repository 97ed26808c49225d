#pragma once

#include "engine/haptics/HapticsTypes.h"

#include <cstddef>
#include <cstdint>
#include <deque>

namespace engine {

// The vibration motor: constant patterns and emphasis taps. Nothing shakes on a desktop; every pattern that would
// have played is recorded instead. While switched off nothing plays and nothing is recorded.
class Haptics final {
public:
    // Plays a constant pattern. Amplitude and frequency are clamped to 0..1, a negative duration to 0; a pattern
    // with a non-finite value, or longer than an hour, is refused. True when it played.
    bool PlayConstant(float amplitude, float frequency, double durationSeconds);
    // Plays an emphasis tap, with the same clamping. True when it played.
    bool PlayEmphasis(float amplitude, float frequency);

    // A constant pattern is still running (its duration has not passed in update time).
    bool IsPlaying() const { return remainingMicros > 0; }
    void Update(double deltaSeconds);

    // Switching off stops a running pattern.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }

    // The most recent patterns, oldest first; at most kRecordLimit are kept.
    const std::deque<HapticRecord>& Records() const { return records; }
    void ClearRecords() { records.clear(); }

    static constexpr size_t kRecordLimit = 1024;

private:
    bool Record(HapticPattern pattern, float amplitude, float frequency, double durationSeconds);

    std::deque<HapticRecord> records;
    bool isEnabled = true;
    // Whole microseconds, like engine time, so a pattern ends on the exact step.
    int64_t timeMicros = 0;
    int64_t remainingMicros = 0;
};

} // namespace engine
