#include "engine/input/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Joystick);

void Joystick::Describe(ComponentType<Joystick>& type)
{
    type.Field("handleRange", &Joystick::handleRange).Field("deadZone", &Joystick::deadZone);
    type.Field("axisOptions", &Joystick::axisOptions).Field("snapX", &Joystick::snapX).Field("snapY", &Joystick::snapY);
    type.Field("background", &Joystick::background).Field("handle", &Joystick::handle);
}

void Joystick::Awake()
{
    ClaimIfEmpty(Instance, this);
    UIRect::Of(GetObject());
}

void Joystick::Start()
{
    ResetInput();
}

void Joystick::OnDisable()
{
    if (isTracking) {
        isTracking = false;
        ResetInput();
        isPointerUp = true;
    }
}

void Joystick::OnDestroy()
{
    Instance.ClearIf(this);
}

UIRect& Joystick::Ring() const
{
    if (UIRect* ring = background.Get())
        return *ring;
    return UIRect::Of(GetObject());
}

Vec2 Joystick::RingRadius() const
{
    return Ring().Size() * 0.5f;
}

void Joystick::PlaceRing(Vec2 screen)
{
    UIRect& ring = Ring();
    if (&ring.GetObject() == &GetObject())
        return;
    // Put the ring's centre (not its pivot) under the finger.
    Rect2 local = ring.LocalRect();
    Object& object = ring.GetObject();
    Vec3 centreOffset = object.TransformPoint({ local.Center().x, local.Center().y, 0.0f }) - object.Position();
    object.SetPosition(Vec3 { screen.x, screen.y, object.Position().z } - centreOffset);
    ring.Sync();
}

void Joystick::ShowRing(bool shown)
{
    UIRect& ring = Ring();
    if (&ring.GetObject() != &GetObject())
        ring.GetObject().SetActive(shown);
}

void Joystick::ResetInput()
{
    input = {};
    if (UIRect* knob = handle.Get())
        knob->SetAnchoredPosition({});
}

void Joystick::OnPointerDown(const PointerEventData& event)
{
    if (isTracking)
        return;
    isTracking = true;
    pointer = event.pointerId;
    OnPressed(event.position);
    isPointerUp = false;
    OnMouseDownEvent.Raise();
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEventData& event)
{
    if (!isTracking || event.pointerId != pointer)
        return;
    if (ignoreDragsWhile && ignoreDragsWhile())
        return;
    UISystem* ui = UISystem::Find(GetWorld());
    if (ui == nullptr)
        return;
    ScreenQuad quad = Ring().ScreenCorners(ui->View());
    Vec2 centre = quad.Center();
    float radiusX = Vec2::Distance(quad.corners[0], quad.corners[3]) * 0.5f;
    float radiusY = Vec2::Distance(quad.corners[0], quad.corners[1]) * 0.5f;
    if (radiusX <= 0.0f || radiusY <= 0.0f)
        return;
    Vec2 offset { (event.position.x - centre.x) / radiusX, (event.position.y - centre.y) / radiusY };
    if (axisOptions == AxisOptions::Horizontal)
        offset.y = 0.0f;
    else if (axisOptions == AxisOptions::Vertical)
        offset.x = 0.0f;
    OnFollow(offset);
    float magnitude = offset.Length();
    if (magnitude > deadZone) {
        if (magnitude > 1.0f)
            offset = offset / magnitude;
    } else {
        offset = {};
    }
    input = offset;
    if (UIRect* knob = handle.Get()) {
        Vec2 radius = RingRadius();
        knob->SetAnchoredPosition({ input.x * radius.x * handleRange, input.y * radius.y * handleRange });
    }
}

void Joystick::OnPointerUp(const PointerEventData& event)
{
    if (!isTracking || event.pointerId != pointer)
        return;
    isTracking = false;
    OnReleased();
    ResetInput();
    isPointerUp = true;
}

float Joystick::Snap(float value, bool isHorizontal) const
{
    if (value == 0.0f)
        return 0.0f;
    float sign = value > 0.0f ? 1.0f : -1.0f;
    if (axisOptions != AxisOptions::Both)
        return sign;
    // Eight directions: an axis reads 0 when the input points within 22.5 degrees of the other axis.
    float length = input.Length();
    if (length <= 0.0f)
        return 0.0f;
    float angle = std::acos(std::clamp(input.y / length, -1.0f, 1.0f)) * math::kRad2Deg;
    if (isHorizontal)
        return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
    return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
}

float Joystick::Horizontal() const
{
    return snapX ? Snap(input.x, true) : input.x;
}

float Joystick::Vertical() const
{
    return snapY ? Snap(input.y, false) : input.y;
}

} // namespace engine
