/*
 * Moves its object by the joystick reading each frame, and stays still without a joystick.
 */
#include "upgrades/CameraUIMove2.h"

#include "engine/input/Joystick.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraUIMove2);

void CameraUIMove2::Describe(engine::ComponentType<CameraUIMove2>& type)
{
    type.Field("joystick", &CameraUIMove2::joystick);
}

void CameraUIMove2::Update()
{
    const engine::Joystick* stick = joystick.Get();
    if (stick == nullptr)
        return;
    const float dt = engine::Time::deltaTime();
    // Scaling by the frame time makes the speed independent of the frame rate: a steady reading of
    // 1 moves one unit per second.
    const engine::Vec3 local { stick->Horizontal() * dt, 0.0f, stick->Vertical() * dt };
    GetObject().Translate(GetObject().TransformDirection(local));
}

} // namespace game
