#pragma once

#include "engine/input/InputTypes.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;

// What a UI handler is told about the pointer that reached it.
struct PointerEventData final {
    PointerId pointerId = 0;
    int button = 0;      // 0 left (and every finger), 1 right, 2 middle.
    Vec2 position;       // Screen pixels, origin bottom-left.
    Vec2 delta;          // Movement since the last frame.
    Vec2 pressPosition;  // Where it went down.
    bool dragging = false;
    Ref<Object> pressed; // The element that took the press (may be null once destroyed).
};

// Interfaces a component implements to hear pointers on its element. The UI finds the element that takes a press
// (UISystem::PressTarget) and goes up from it to the first object with an enabled handler of the kind: the press goes
// to the first pointer-down handler (or, if none, the first click handler); drags go to the first drag handler found
// at the press; a click is a lift over the element that took the press.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
    // An area that takes only the presses nothing else takes (the joystick's): its element is passed over while a
    // HUD element or a world-space button lies under the pointer too, wherever its canvas is drawn.
    virtual bool TakesOnlyUnclaimedPresses() const { return false; }
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    // The pointer that pressed this element was lifted or cancelled, wherever it is now.
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // Each frame the pressing pointer moves, once it has moved past the drag threshold (or at once without one).
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnBeginDrag(const PointerEventData& event) { (void)event; }
    virtual void OnEndDrag(const PointerEventData& event) { (void)event; }
    // Joysticks and sliders follow the finger from the first pixel.
    virtual bool UsesDragThreshold() const { return true; }
};

} // namespace engine
