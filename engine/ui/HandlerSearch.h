#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine::ui_detail {

// Whether the object carries a live, enabled component implementing H.
template <typename H>
bool HasHandler(const Object& object)
{
    for (const std::unique_ptr<Component>& c : object.Components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr)
            return true;
    }
    return false;
}

// The first object from `from` upwards that handles H, or null.
template <typename H>
Object* FindHandlerUp(Object* from)
{
    for (Object* o = from; o != nullptr; o = o->Parent()) {
        if (HasHandler<H>(*o))
            return o;
    }
    return nullptr;
}

// Calls fn on every handler of H on the target. The handlers are taken first, so a handler that destroys or adds
// components changes only later calls; each is re-checked before it is called.
template <typename H, typename Fn>
void Send(const Ref<Object>& target, Fn&& fn)
{
    Object* object = target.Get();
    if (object == nullptr)
        return;
    std::vector<Ref<Component>> handlers;
    for (const std::unique_ptr<Component>& c : object->Components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get()) != nullptr)
            handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled())
            continue;
        if (H* h = dynamic_cast<H*>(c))
            fn(*h);
    }
}

} // namespace engine::ui_detail
