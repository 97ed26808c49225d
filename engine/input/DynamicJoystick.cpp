/*
 * Shows the ring under a press, drags it after a finger that strays too far and hides it on start
 * and on release.
 */
#include "engine/input/DynamicJoystick.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIRect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(DynamicJoystick);

void DynamicJoystick::Describe(ComponentType<DynamicJoystick>& type)
{
    type.Inherit<Joystick>();
    type.Field("moveThreshold", &DynamicJoystick::moveThreshold);
}

void DynamicJoystick::Start()
{
    Joystick::Start();
    ShowRing(false);
}

void DynamicJoystick::OnPressed(Vec2 screen)
{
    ShowRing(true);
    PlaceRing(screen);
}

void DynamicJoystick::OnFollow(Vec2 offset)
{
    float threshold = std::max(0.0f, moveThreshold);
    float magnitude = offset.Length();
    if (magnitude <= threshold)
        return;
    // The offset is in ring radii: with threshold 1, offset (1.5, 0) and radius 100, the pull is
    // 0.5 and the ring moves 50 to the right. The early return also keeps a zero magnitude from
    // being divided by.
    Vec2 radius = RingRadius();
    Vec2 pull = offset / magnitude * (magnitude - threshold);
    UIRect& ring = Ring();
    ring.SetAnchoredPosition(ring.AnchoredPosition() + Vec2 { pull.x * radius.x, pull.y * radius.y });
}

void DynamicJoystick::OnReleased()
{
    ShowRing(false);
}

} // namespace engine
