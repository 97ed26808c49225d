#pragma once

#include <cstdint>

namespace engine {

// Engine time as the game reads it. The world advances in fixed steps of 0.01 s; time is kept as integer
// microseconds so that waits of 0.04 s or 0.6 s land on exact frames, and shown here as seconds.
class Time final {
public:
    static constexpr int64_t kStepMicros = 10000;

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
