#pragma once

namespace engine {

enum class HapticPattern {
    Constant, // A steady buzz of one amplitude and frequency for a duration.
    Emphasis, // A single short tap of one amplitude and frequency.
};

// One pattern that was played, for tests to read back.
struct HapticRecord final {
    double time = 0.0; // Seconds of haptics time (the sum of updates) when it was played.
    HapticPattern pattern = HapticPattern::Constant;
    float amplitude = 0.0f;       // 0..1.
    float frequency = 0.0f;       // 0..1 (the device's low to high range).
    double durationSeconds = 0.0; // Constant patterns only; 0 for an emphasis.
};

} // namespace engine
