#include "engine/input/FloatingJoystick.h"

namespace engine {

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
