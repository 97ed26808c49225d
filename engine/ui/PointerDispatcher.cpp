/*
 * Follows each pointer from press to lift by keeping one entry per pressed pointer in a list. A
 * press fixes its receivers for press, click and drag at that moment, and later moves and the lift
 * are sent to those receivers wherever the pointer has gone by then. Since handlers can change the
 * list while events go out, the code works on copies of entries, finds them again by id, and
 * updates the list before calling handlers.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/HandlerSearch.h"
#include "engine/ui/UISystem.h"

namespace engine {

using ui_detail::FindHandlerUp;
using ui_detail::Send;

// The returned pointer goes into the list itself, so it holds only until an entry is added or
// erased; null when this pointer pressed nothing.
PointerDispatcher::Press* PointerDispatcher::Find(PointerId id)
{
    for (Press& p : presses) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

// Falls back to the click target when no press handler was found or its object has since been
// destroyed. The result can still be null while the pointer is down.
Object* PointerDispatcher::PressedBy(PointerId pointer) const
{
    for (const Press& p : presses) {
        if (p.id == pointer) {
            if (Object* o = p.downTarget.Get())
                return o;
            return p.clickTarget.Get();
        }
    }
    return nullptr;
}

PointerEventData PointerDispatcher::EventFor(const InputSystem::Pointer& pointer, const Press& press) const
{
    PointerEventData e;
    e.pointerId = pointer.id;
    e.button = IsMousePointer(pointer.id) ? MouseButtonOf(pointer.id) : 0;
    e.position = pointer.position;
    e.delta = pointer.delta;
    e.pressPosition = press.pressPosition;
    e.dragging = press.dragging;
    // The choice is made anew for each event: if the press receiver is destroyed while held, later
    // events name the click target, and Up sends the lift there too.
    e.pressed = press.downTarget.Get() != nullptr ? press.downTarget : press.clickTarget;
    return e;
}

void PointerDispatcher::Dispatch(UISystem& ui, const InputSystem& input)
{
    // Handlers may press, destroy or script more input; work from a copy of this frame's pointers.
    scratch = input.Pointers();
    for (const InputSystem::Pointer& pointer : scratch) {
        switch (pointer.phase) {
        case TouchPhase::Began:
            Down(ui, pointer);
            break;
        case TouchPhase::Moved:
            if (Press* press = Find(pointer.id))
                Move(ui, pointer, *press);
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
            // A pointer can move and lift in the same frame. The move goes out first, so a drag
            // hears the final position before its end.
            if (Press* press = Find(pointer.id); press != nullptr && pointer.delta.SqrLength() > 0.0f)
                Move(ui, pointer, *press);
            Up(ui, pointer, true);
            break;
        case TouchPhase::Canceled:
            Up(ui, pointer, false);
            break;
        }
    }
    // A pointer the input no longer knows (the world was reset under it) leaves no press behind.
    std::erase_if(presses, [&](const Press& p) { return input.FindPointer(p.id) == nullptr; });
}

void PointerDispatcher::Down(UISystem& ui, const InputSystem::Pointer& pointer)
{
    // Find returns the first match, so a leftover entry with this id would hide the new press.
    std::erase_if(presses, [&](const Press& p) { return p.id == pointer.id; });
    Object* hit = ui.PressTarget(pointer.position);
    // A press over nothing leaves no entry, so the later moves and lift of this pointer reach no
    // element.
    if (hit == nullptr)
        return;
    Press press;
    press.id = pointer.id;
    press.pressPosition = pointer.position;
    // The three searches start at the same element but may stop at different objects, for example
    // a click handler on a child and a drag handler on its parent.
    press.downTarget = Ref<Object>(FindHandlerUp<PointerDownHandler>(hit));
    press.clickTarget = Ref<Object>(FindHandlerUp<PointerClickHandler>(hit));
    press.dragTarget = Ref<Object>(FindHandlerUp<DragHandler>(hit));
    // Stored before the handlers run, so PressedBy already answers for this pointer inside
    // OnPointerDown.
    presses.push_back(press);
    PointerEventData e = EventFor(pointer, press);
    Send<PointerDownHandler>(press.downTarget, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void PointerDispatcher::Move(UISystem& ui, const InputSystem::Pointer& pointer, Press& pressRef)
{
    // The handlers below may start new presses and grow the list; keep a copy and write it back by id.
    Press press = pressRef;
    if (press.dragTarget.Get() == nullptr)
        return;
    if (!press.dragging) {
        bool usesThreshold = false;
        Send<DragHandler>(press.dragTarget, [&](DragHandler& h) {
            usesThreshold = usesThreshold || h.UsesDragThreshold();
        });
        // Measured from the press point, not per frame, so slow movement adds up: with a threshold
        // of 10, steps of 4 pixels start the drag at the third, 12 pixels away. One handler that
        // wants the threshold holds back the whole object.
        if (usesThreshold && Vec2::Distance(pointer.position, press.pressPosition) < ui.dragThreshold)
            return;
        press.dragging = true;
        // Up reads this flag from the list to decide whether to send OnEndDrag, so the stored
        // entry must change along with the copy.
        if (Press* p = Find(press.id))
            p->dragging = true;
        PointerEventData begin = EventFor(pointer, press);
        Send<DragHandler>(press.dragTarget, [&](DragHandler& h) { h.OnBeginDrag(begin); });
    }
    PointerEventData e = EventFor(pointer, press);
    Send<DragHandler>(press.dragTarget, [&](DragHandler& h) { h.OnDrag(e); });
}

void PointerDispatcher::Up(UISystem& ui, const InputSystem::Pointer& pointer, bool isClick)
{
    Press* found = Find(pointer.id);
    if (found == nullptr)
        return;
    Press press = *found;
    // Removed before any handler runs; from here on PressedBy no longer reports this press.
    std::erase_if(presses, [&](const Press& p) { return p.id == pointer.id; });
    PointerEventData e = EventFor(pointer, press);
    Send<PointerUpHandler>(e.pressed, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    if (isClick && press.clickTarget.Get() != nullptr) {
        // The hit test runs after the OnPointerUp handlers, so it sees what they changed.
        // Comparing click handlers instead of hit elements lets a press on one child and a lift on
        // another still click their shared parent.
        Object* over = FindHandlerUp<PointerClickHandler>(ui.PressTarget(pointer.position));
        if (over != nullptr && over == press.clickTarget.Get())
            Send<PointerClickHandler>(press.clickTarget, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    }
    // Not tied to isClick: a cancelled pointer ends its drag as well.
    if (press.dragging)
        Send<DragHandler>(press.dragTarget, [&](DragHandler& h) { h.OnEndDrag(e); });
}

} // namespace engine
