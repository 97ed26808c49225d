#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine {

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
