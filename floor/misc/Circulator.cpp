/*
 * Start records the centre, and Update then advances an angle and places the object on a circle
 * round it in the local x-y plane.
 */
#include "floor/misc/Circulator.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Circulator);

void Circulator::Describe(engine::ComponentType<Circulator>& type)
{
    type.Field("range", &Circulator::range).Field("speed", &Circulator::speed);
}

void Circulator::Start()
{
    centre = GetObject().LocalPosition();
}

void Circulator::Update()
{
    angle += engine::Time::deltaTime() * speed;
    // Angle 0 lies at +y and a quarter turn at +x.
    GetObject().SetLocalPosition(centre + engine::Vec3 { range * std::sin(angle), range * std::cos(angle), 0 });
}

} // namespace game
