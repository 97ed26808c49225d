#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Haptics::PlayConstant(float amplitude, float frequency, double durationSeconds)
{
    if (!Record(HapticPattern::Constant, amplitude, frequency, durationSeconds))
        return false;
    // A new pattern replaces the running one, as the motor can only do one thing at a time.
    remainingSeconds = records.back().durationSeconds;
    return true;
}

bool Haptics::PlayEmphasis(float amplitude, float frequency)
{
    return Record(HapticPattern::Emphasis, amplitude, frequency, 0.0);
}

void Haptics::Update(double deltaSeconds)
{
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0)
        return;
    time += deltaSeconds;
    remainingSeconds = std::max(0.0, remainingSeconds - deltaSeconds);
}

void Haptics::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    if (!enabled)
        remainingSeconds = 0.0;
}

bool Haptics::Record(HapticPattern pattern, float amplitude, float frequency, double durationSeconds)
{
    if (!isEnabled)
        return false;
    if (!std::isfinite(amplitude) || !std::isfinite(frequency) || !std::isfinite(durationSeconds))
        return false;
    if (records.size() == kRecordLimit)
        records.pop_front();
    records.push_back(HapticRecord { time, pattern, std::clamp(amplitude, 0.0f, 1.0f), std::clamp(frequency, 0.0f, 1.0f),
        std::max(0.0, durationSeconds) });
    return true;
}

} // namespace engine
