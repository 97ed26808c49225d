#pragma once

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Object;
class UISystem;

// Turns the frame's pointers into UI events: press, drag and lift go to the element that took the press, a click to
// the element that was pressed and lifted over. Each pointer is followed on its own, so two fingers can press two
// elements at once.
class PointerDispatcher final {
public:
    void Dispatch(UISystem& ui, const InputSystem& input);
    Object* PressedBy(PointerId pointer) const;
    void Clear() { presses.clear(); }

private:
    struct Press {
        PointerId id = 0;
        Ref<Object> downTarget;
        Ref<Object> clickTarget;
        Ref<Object> dragTarget;
        Vec2 pressPosition;
        bool dragging = false;
    };

    void Down(UISystem& ui, const InputSystem::Pointer& pointer);
    void Move(UISystem& ui, const InputSystem::Pointer& pointer, Press& press);
    void Up(UISystem& ui, const InputSystem::Pointer& pointer, bool isClick);
    Press* Find(PointerId id);
    PointerEventData EventFor(const InputSystem::Pointer& pointer, const Press& press) const;

    std::vector<Press> presses;
    std::vector<InputSystem::Pointer> scratch;
};

} // namespace engine
