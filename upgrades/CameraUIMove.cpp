/*
 * Turns the object with the first finger on the screen and remembers whether that finger really
 * dragged. Update clears the mark when a touch begins and sets it once the camera turns, so it can
 * still be read after the finger lifts.
 */
#include "upgrades/CameraUIMove.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraUIMove);

void CameraUIMove::Describe(engine::ComponentType<CameraUIMove>& type)
{
    type.Field("sensitivity", &CameraUIMove::sensitivity)
        .Field("minPitch", &CameraUIMove::minPitch)
        .Field("maxPitch", &CameraUIMove::maxPitch)
        .Field("minYaw", &CameraUIMove::minYaw)
        .Field("maxYaw", &CameraUIMove::maxYaw)
        .Field("dragThreshold", &CameraUIMove::dragThreshold);
}

void CameraUIMove::Update()
{
    if (engine::Input::touchCount() == 0)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        isDragged = false;
        return;
    }
    // Measured from where the finger went down, so slow drags add up: 6 pixels each way is about
    // 8.5 and passes a threshold of 8. Once dragging, the distance no longer matters.
    const engine::Vec2 travelled { touch.position.x - touch.pressPosition.x, touch.position.y - touch.pressPosition.y };
    if (!isDragged && std::hypot(travelled.x, travelled.y) < dragThreshold)
        return;
    if (touch.deltaPosition.x == 0.0f && touch.deltaPosition.y == 0.0f)
        return;
    isDragged = true;
    engine::Vec3 angles = GetObject().LocalEulerAngles();
    // At 0.1 degrees per pixel, 100 pixels add 10 degrees, so a yaw of 35 stops at the limit of
    // 40.
    angles.y = std::clamp(angles.y + touch.deltaPosition.x * sensitivity, minYaw, maxYaw);
    angles.x = std::clamp(angles.x - touch.deltaPosition.y * sensitivity, minPitch, maxPitch);
    GetObject().SetLocalEulerAngles(angles);
}

} // namespace game
