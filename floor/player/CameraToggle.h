#pragma once

#include <functional>

#include "engine/math/Vector.h"

namespace engine {
class Component;
}

namespace game {

// The view toggles the game's cameras offer (zoom out and back, a turned side view and back), one move at a time:
// a toggle pressed while its camera is busy is ignored; otherwise the camera stays busy while its follow base moves
// by the step over a second, and is free again just before the owner's onEnd flips the toggle's state.
namespace camera_toggle {

inline constexpr engine::Vec3 kZoomStep { 0.0f, 12.0f, -12.5f }; // Zooming out: 12 higher and 12.5 further back.
inline constexpr float kSeconds = 1.0f;

// Moves `base` (a follow base kept by owner) by step. False, and nothing done, while isProcessing. isProcessing and
// base must live as long as owner; the move ends silently when owner is destroyed.
bool Start(engine::Component& owner, bool& isProcessing, engine::Vec3& base, engine::Vec3 step,
    std::function<void()> onEnd);

} // namespace camera_toggle

} // namespace game
