#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UITypes.h"

namespace engine {

template <typename T>
class ComponentType;
class Graphic;

// The base of the controls a player presses (buttons, toggles, sliders, dropdowns): whether it reacts at all, and how
// its graphic shows the pressed and switched-off states (a colour tint, or another sprite for an image).
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(ComponentType<Selectable>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return isPressed; }
    // The graphic that shows the state: the one set, else the graphic on this object.
    Graphic* TargetGraphic() const;

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;            // May be null: the graphic on this object is used.
    Color normalColor { 1, 1, 1, 1 };      // Tints, multiplied into the graphic's colour.
    Color pressedColor { 0.78f, 0.78f, 0.78f, 1 };
    Color disabledColor { 0.78f, 0.78f, 0.78f, 0.5f };
    std::string pressedSprite;             // Sprite swap: shown while pressed; empty keeps the image's own.
    std::string disabledSprite;            // Sprite swap: shown while not interactable.

protected:
    void ApplyState();

private:
    bool isPressed = false;
    PointerId pressingPointer = 0;
};

} // namespace engine
