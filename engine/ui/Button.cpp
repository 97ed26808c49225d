#include "engine/ui/Button.h"

#include <utility>

namespace engine {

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
    onClickBindings.Invoke();
}

} // namespace engine
