/*
 * Funnels a left-button click on the element, and a Click call from code or scene data, through
 * one check of interactable and active state before the listeners and then the bound calls run.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);

void Button::Describe(ComponentType<Button>& type)
{
    type.Inherit<Selectable>();
    type.Field("onClick", &Button::onClickCalls);
    type.Method("Click", &Button::Click);
}

SubscriptionId Button::AddListener(std::function<void()> listener, LivenessCheck listenerOwner)
{
    return onClick.Subscribe(std::move(listener), listenerOwner);
}

void Button::OnPointerClick(const PointerEventData& event)
{
    if (event.button != 0)
        return;
    Click();
}

void Button::Click()
{
    if (!interactable || !IsActiveAndEnabled())
        return;
    onClick.Raise();
    onClickCalls.Invoke();
}

} // namespace engine
