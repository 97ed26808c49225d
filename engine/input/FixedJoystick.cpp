/*
 * Registers a joystick type that adds no behaviour of its own to Joystick.
 */
#include "engine/input/FixedJoystick.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FixedJoystick);

void FixedJoystick::Describe(ComponentType<FixedJoystick>& type)
{
    type.Inherit<Joystick>();
}

} // namespace engine
