/*
 * Keeps the pressed and interactable state of a control and shows it on its graphic. Pointer
 * events and SetInteractable change the state and then call ApplyState, which picks the look from
 * scratch each time. Code that writes the public fields directly must cause such a call before the
 * change shows.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Selectable);

void Selectable::Describe(ComponentType<Selectable>& type)
{
    type.Field("interactable", &Selectable::interactable).Field("transition", &Selectable::transition);
    type.Field("targetGraphic", &Selectable::targetGraphic).Field("normalColor", &Selectable::normalColor);
    type.Field("pressedColor", &Selectable::pressedColor).Field("disabledColor", &Selectable::disabledColor);
    type.Field("pressedSprite", &Selectable::pressedSprite).Field("disabledSprite", &Selectable::disabledSprite);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::Awake()
{
    UIRect::Of(GetObject());
}

void Selectable::OnEnable()
{
    ApplyState();
}

// Forgets the press, so a lift that arrives later is ignored, and takes the tint and the sprite
// override off the graphic. OnEnable puts the look for the current state back.
void Selectable::OnDisable()
{
    isPressed = false;
    if (Graphic* g = TargetGraphic()) {
        g->SetTransitionTint(normalColor);
        if (Image* image = dynamic_cast<Image*>(g))
            image->SetOverrideSprite({});
    }
}

Graphic* Selectable::TargetGraphic() const
{
    if (Graphic* g = targetGraphic.Get())
        return g;
    return GetObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value)
{
    interactable = value;
    // Switching off during a press drops it; switching on again while the finger is still down
    // does not bring it back.
    if (!interactable)
        isPressed = false;
    ApplyState();
}

void Selectable::OnPointerDown(const PointerEventData& event)
{
    if (!interactable || event.button != 0)
        return;
    isPressed = true;
    // A second pointer pressing the same control takes over: the first one's lift then changes
    // nothing, and the second's releases it.
    pressingPointer = event.pointerId;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData& event)
{
    if (!isPressed || event.pointerId != pressingPointer)
        return;
    isPressed = false;
    ApplyState();
}

void Selectable::ApplyState()
{
    Graphic* g = TargetGraphic();
    if (g == nullptr)
        return;
    // Not interactable wins over pressed, for the tint and the sprite alike.
    Color tint = !interactable ? disabledColor : (isPressed ? pressedColor : normalColor);
    // The choice yields a temporary string, which the const reference keeps alive to the end of
    // the function.
    const std::string& swap = !interactable ? disabledSprite : (isPressed ? pressedSprite : std::string {});
    switch (transition) {
    case Transition::None:
        g->SetTransitionTint({ 1, 1, 1, 1 });
        break;
    case Transition::ColorTint:
        g->SetTransitionTint(tint);
        break;
    case Transition::SpriteSwap:
        // Back to white, so a tint from an earlier ColorTint setting does not stay on the swapped
        // sprite.
        g->SetTransitionTint({ 1, 1, 1, 1 });
        if (Image* image = dynamic_cast<Image*>(g))
            image->SetOverrideSprite(swap);
        break;
    }
}

} // namespace engine
