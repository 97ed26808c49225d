/*
 * Shows and places the ring on a press and hides it on start and on release; unlike
 * DynamicJoystick, it overrides no follow step.
 */
#include "engine/input/FloatingJoystick.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(FloatingJoystick);

void FloatingJoystick::Describe(ComponentType<FloatingJoystick>& type)
{
    type.Inherit<Joystick>();
}

void FloatingJoystick::Start()
{
    Joystick::Start();
    ShowRing(false);
}

void FloatingJoystick::OnPressed(Vec2 screen)
{
    ShowRing(true);
    PlaceRing(screen);
}

void FloatingJoystick::OnReleased()
{
    ShowRing(false);
}

} // namespace engine
