/*
 * Validates and clamps vibration requests, logs the accepted ones in a bounded list and counts
 * down the running constant pattern as Update is called. Record is the single gate for both kinds
 * of pattern, so a refused request changes neither the log nor the countdown.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
    // Rounds to the nearest microsecond, so ten steps of 0.1 add up to exactly 1000000, which
    // repeated double addition would miss.
    int64_t ToMicros(double seconds) { return static_cast<int64_t>(std::llround(seconds * 1e6)); }
}

bool Haptics::PlayConstant(float amplitude, float frequency, double durationSeconds)
{
    if (!Record(HapticPattern::Constant, amplitude, frequency, durationSeconds))
        return false;
    // A new pattern replaces the running one, as the motor can only do one thing at a time.
    remainingMicros = ToMicros(records.back().durationSeconds);
    return true;
}

// Leaves the countdown alone, so a tap does not cut short a running constant pattern.
bool Haptics::PlayEmphasis(float amplitude, float frequency)
{
    return Record(HapticPattern::Emphasis, amplitude, frequency, 0.0);
}

void Haptics::Update(double deltaSeconds)
{
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0)
        return;
    const int64_t step = ToMicros(deltaSeconds);
    timeMicros += step;
    remainingMicros = std::max<int64_t>(0, remainingMicros - step);
}

void Haptics::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    if (!enabled)
        remainingMicros = 0;
}

bool Haptics::Record(HapticPattern pattern, float amplitude, float frequency, double durationSeconds)
{
    if (!isEnabled)
        return false;
    // An absurd duration is refused too: nothing buzzes for days.
    if (!std::isfinite(amplitude) || !std::isfinite(frequency) || !std::isfinite(durationSeconds) || durationSeconds > 3600.0)
        return false;
    // Dropping the oldest before adding keeps the list at 1024 or fewer.
    if (records.size() == kRecordLimit)
        records.pop_front();
    records.push_back(HapticRecord { static_cast<double>(timeMicros) / 1e6, pattern, std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f),
        std::max(0.0, durationSeconds) });
    return true;
}

} // namespace engine
