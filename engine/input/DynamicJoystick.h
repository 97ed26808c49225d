#pragma once

#include "engine/input/Joystick.h"

namespace engine {

// The joystick whose ring appears where the finger goes down, is pulled along by a finger that goes beyond the move
// threshold (so it always stays within reach), and hides when the finger lifts.
class DynamicJoystick final : public Joystick {
public:
    static void Describe(ComponentType<DynamicJoystick>& type);
    void Start() override;

    float moveThreshold = 1.0f; // Ring radii the finger may go from the centre before the ring follows; at least 0.

protected:
    void OnPressed(Vec2 screen) override;
    void OnFollow(Vec2 offset) override;
    void OnReleased() override;
};

} // namespace engine
