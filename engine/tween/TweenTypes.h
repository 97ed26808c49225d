#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"

namespace engine {

// Identifies one tween or sequence of the tween engine: a slot and a serial that is never reused, and the engine (of
// one world) that made it. Zero is "none".
struct TweenId final {
    uint32_t index = 0;
    uint32_t serial = 0;
    HandleId engine;
    explicit operator bool() const { return serial != 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

// The shape of a tween's progress over its duration. Every ease maps 0 to 0 and 1 to 1; back and elastic eases
// overshoot on the way. OutQuad is the default of new tweens; sequences default to Linear.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How a tween with more than one loop starts its next loop.
enum class LoopType : uint8_t {
    Restart,     // From the start value again.
    Yoyo,        // Backwards to the start value, then forwards again.
    Incremental, // From where the last loop ended, by the same change.
};

// Which clock a tween follows: game time (stops with a time scale of 0) or real time (UI that runs while paused).
enum class TweenTime : uint8_t { Scaled, Unscaled };

// Whether a kill first jumps the tween to its end (values and completion callbacks) or just stops it where it is.
enum class KillMode : uint8_t { Stop, Complete };

// Whether a finished tween is removed (its handle reads inactive) or stays, complete and paused, to be restarted.
enum class AutoKill : uint8_t { No, Yes };

} // namespace engine
