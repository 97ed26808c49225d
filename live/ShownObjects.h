#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace game {

// Shows or hides an object the scene may have left unset; an object already so is left alone.
inline void ShowObject(engine::Object* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

// The object of a component the scene may have left unset.
template <typename T>
engine::Object* ObjectOf(const engine::Ref<T>& ref)
{
    T* component = ref.Get();
    return component != nullptr ? &component->GetObject() : nullptr;
}

} // namespace game
