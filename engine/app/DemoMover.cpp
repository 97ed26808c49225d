/*
 * Each update takes one direction, from the joystick while it is held and otherwise from the input
 * axes, and turns it into a clamped step relative to the main view.
 */
#include "engine/app/DemoMover.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/view/TopDownView.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(DemoMover);

void DemoMover::Describe(ComponentType<DemoMover>& type)
{
    type.Field("speed", &DemoMover::speed).Field("bounds", &DemoMover::bounds);
}

void DemoMover::Update()
{
    Vec2 direction;
    Joystick* joystick = Joystick::Instance.Get();
    if (joystick != nullptr && !joystick->IsPointerUp())
        direction = joystick->Direction();
    else
        direction = { Input::GetAxis("Horizontal"), Input::GetAxis("Vertical") };
    // Two axes at 1 have a length of about 1.41, so this keeps diagonals no faster; shorter input
    // keeps its slower speed.
    if (direction.SqrLength() > 1.0f)
        direction = direction.Normalized();
    if (direction.SqrLength() == 0.0f)
        return;
    TopDownView view = TopDownView::Main(GetWorld());
    Object& self = GetObject();
    Vec3 step = (view.ScreenRight() * direction.x + view.ScreenUp() * direction.y) * (speed * Time::deltaTime());
    Vec3 p = self.Position() + step;
    p.x = std::clamp(p.x, -bounds.x, bounds.x);
    // The bounds have two components, so their y limits the world's z.
    p.z = std::clamp(p.z, -bounds.y, bounds.y);
    self.SetPosition(p);
}

} // namespace engine
