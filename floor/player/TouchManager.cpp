/*
 * Turns left-button input into a drag offset in X and Z. Update reads the button and calls
 * MouseDown, MouseDrag and MouseUp in turn; isMouseUp tells them whether a drag is under way.
 * MouseUp clears the offset and notifies the listeners of MouseUpAction.
 */
#include "floor/player/TouchManager.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TouchManager);

namespace {

constexpr float kFullTiltPixels = 100.0f;
constexpr float kAnchorPixelsPerSecond = 10.0f;

} // namespace

void TouchManager::Describe(engine::ComponentType<TouchManager>& type)
{
    type.Method("MouseDown", &TouchManager::MouseDown)
        .Method("MouseDrag", &TouchManager::MouseDrag)
        .Method("MouseUp", &TouchManager::MouseUp);
}

void TouchManager::Awake()
{
    isMouseUp = true;
}

void TouchManager::Update()
{
    if (engine::Input::GetMouseButtonDown(0))
        MouseDown();
    else if (engine::Input::GetMouseButton(0) && !isMouseUp)
        MouseDrag();
    // Tested apart from the press, so a press and release within one frame still ends the drag.
    // Without the isMouseUp test, a release with no drag under way would raise the event.
    if (engine::Input::GetMouseButtonUp(0) && !isMouseUp)
        MouseUp();
}

engine::Vec3 TouchManager::PointerPosition()
{
    const engine::Vec2 p = engine::Input::mousePosition();
    return { p.x, p.y, 0.0f };
}

void TouchManager::MouseDown()
{
    previouseMousePos = PointerPosition();
    isMouseUp = false;
}

void TouchManager::MouseDrag()
{
    currentMousePos = PointerPosition();
    deltaMousePos = currentMousePos - previouseMousePos;
    tempx = std::min(std::fabs(deltaMousePos.x) / kFullTiltPixels, 1.0f);
    tempz = std::min(std::fabs(deltaMousePos.y) / kFullTiltPixels, 1.0f);
    X = deltaMousePos.x < 0.0f ? -tempx : tempx;
    Z = deltaMousePos.y < 0.0f ? -tempz : tempz;
    const engine::Vec2 anchor { previouseMousePos.x, previouseMousePos.y };
    const engine::Vec2 pointer { currentMousePos.x, currentMousePos.y };
    // The anchor moves after X and Z are taken, so they use its old place. A pointer held still 50
    // pixels to the right reads X 0.5, which sinks to 0 over five seconds as the anchor catches
    // up.
    const engine::Vec2 moved
        = engine::Vec2::MoveTowards(anchor, pointer, kAnchorPixelsPerSecond * engine::Time::deltaTime());
    previouseMousePos = { moved.x, moved.y, 0.0f };
}

void TouchManager::MouseUp()
{
    // Zeroed before the event is raised, so its handlers already read a drag at rest.
    X = 0.0f;
    Z = 0.0f;
    isMouseUp = true;
    MouseUpAction.Raise();
}

} // namespace game
