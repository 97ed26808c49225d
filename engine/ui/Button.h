#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/BindingList.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <typename T>
class ComponentType;
// A button: a press and a lift over it (with the left button or a finger) while it is interactable runs every
// listener once, in the order they were added, then the calls scene data bound to it.
class Button final : public Selectable, public PointerClickHandler {
public:
    static void Describe(ComponentType<Button>& type);
    void OnPointerClick(const PointerEventData& event) override;

    SubscriptionId AddListener(std::function<void()> listener, LivenessCheck listenerOwner = {});
    // A listener that ends with its owner (the component whose state it touches): skipped once that is destroyed.
    SubscriptionId AddListener(std::function<void()> listener, const Component& listenerOwner)
    {
        return AddListener(std::move(listener), listenerOwner.Liveness());
    }
    void RemoveListener(SubscriptionId id) { onClick.Unsubscribe(id); }
    void RemoveAllListeners() { onClick.Clear(); }
    size_t ListenerCount() const { return onClick.Count(); }
    // Clicks it as a player would, if it is interactable and active.
    void Click();

    Event<> onClick;
    // Scene data's "onClick": object + method + optional argument, called after the listeners.
    BindingList onClickCalls;
};

} // namespace engine
