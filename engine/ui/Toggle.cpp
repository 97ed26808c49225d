/*
 * A click and SetIsOn share one path: the new state is stored, the graphic follows, then the
 * listeners are told, so they find both already changed.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle);

void Toggle::Describe(ComponentType<Toggle>& type)
{
    type.Inherit<Selectable>();
    type.Field("isOn", &Toggle::isOn).Field("graphic", &Toggle::graphic);
    type.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Start()
{
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& event)
{
    if (event.button != 0 || !interactable || !IsActiveAndEnabled())
        return;
    SetIsOn(!isOn);
}

void Toggle::SetIsOn(bool value)
{
    // Setting the state it already has raises nothing, so a listener may set the same value back
    // without a loop.
    if (isOn == value)
        return;
    isOn = value;
    ShowGraphic();
    onValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    isOn = value;
    ShowGraphic();
}

void Toggle::ShowGraphic()
{
    if (Graphic* g = graphic.Get())
        g->SetEnabled(isOn);
}

} // namespace engine
