#pragma once

#include "engine/input/Joystick.h"

namespace engine {

// The joystick whose ring appears where the finger goes down and hides when it lifts.
class FloatingJoystick final : public Joystick {
public:
    static void Describe(ComponentType<FloatingJoystick>& type);
    void Start() override;

protected:
    void OnPressed(Vec2 screen) override;
    void OnReleased() override;
};

} // namespace engine
