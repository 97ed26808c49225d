#pragma once

#include "engine/input/Joystick.h"

namespace engine {

// The joystick whose ring stays where the scene puts it.
class FixedJoystick final : public Joystick {
public:
    static void Describe(ComponentType<FixedJoystick>& type);
};

} // namespace engine
