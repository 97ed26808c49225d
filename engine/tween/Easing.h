#pragma once

#include "engine/tween/TweenTypes.h"

namespace engine {

// The ease curves of the tween engine as plain functions of normalised time.
class Easing final {
public:
    // The eased progress at t in 0..1 (t is clamped). Exactly 0 at 0 and exactly 1 at 1 for every ease.
    static float Evaluate(Ease ease, float t);
};

} // namespace engine
