/*
 * Awake settles a speed and a sign once, and Update turns the object by that rate scaled to the
 * frame's length.
 */
#include "floor/misc/RotatorX.h"

#include "engine/core/Random.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RotatorX);

void RotatorX::Describe(engine::ComponentType<RotatorX>& type)
{
    type.Field("minSpeed", &RotatorX::minSpeed)
        .Field("maxSpeed", &RotatorX::maxSpeed)
        .Field("axis", &RotatorX::axis)
        .Field("randomizeDirection", &RotatorX::randomizeDirection);
}

void RotatorX::Awake()
{
    speed = engine::Random::Range(minSpeed, maxSpeed);
    // The second draw is made only when randomizeDirection is set; otherwise the direction is 1.
    direction = randomizeDirection && engine::Random::Range(0, 10) < 5 ? -1 : 1;
}

void RotatorX::Update()
{
    const float degrees = speed * static_cast<float>(direction) * engine::Time::deltaTime();
    engine::Object& self = GetObject();
    // Multiplying on the right turns about the object's own axis. At speed 90 and direction -1, a
    // 0.02 s frame adds -1.8 degrees.
    self.SetLocalRotation(self.LocalRotation() * engine::Quat::AngleAxis(degrees, axis));
}

} // namespace game
