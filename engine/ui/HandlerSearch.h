#pragma once

#include <array>
#include <cstddef>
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
    // An element has a handful of handlers of a kind at most: they are noted on the stack, and only an element with
    // more than that many spills the rest into a list.
    constexpr size_t kNoted = 8;
    std::array<Ref<Component>, kNoted> noted;
    std::vector<Ref<Component>> spilled;
    size_t count = 0;
    for (const std::unique_ptr<Component>& c : object->Components()) {
        if (!c->IsActiveAndEnabled() || dynamic_cast<H*>(c.get()) == nullptr)
            continue;
        if (count < kNoted)
            noted[count] = Ref<Component>(c.get());
        else
            spilled.emplace_back(c.get());
        ++count;
    }
    auto call = [&fn](const Ref<Component>& ref) {
        Component* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled())
            return;
        if (H* h = dynamic_cast<H*>(c))
            fn(*h);
    };
    for (size_t i = 0; i < count && i < kNoted; ++i)
        call(noted[i]);
    for (const Ref<Component>& ref : spilled)
        call(ref);
}

} // namespace engine::ui_detail
