#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

// A platform service that lives as a hidden component of one world, survives scene loads and ends with the world.
// Of() finds or makes it; Find() only finds it (for teardown paths that must not create anything).
template <typename T>
class WorldService {
public:
    static T& Of(World& world)
    {
        if (T* found = Find(world))
            return *found;
        Object& holder = world.CreateObject(T::kHolderName);
        holder.hidden = true;
        world.KeepAcrossScenes(holder);
        T& service = holder.template AddComponent<T>();
        cached = Ref<T>(&service);
        return service;
    }

    static T* Find(World& world)
    {
        if (T* live = cached.Get(); live != nullptr && &live->GetWorld() == &world)
            return live;
        for (Object* root : world.Roots()) {
            if (!root->hidden || root->IsDestroyed())
                continue;
            if (T* service = root->template GetComponent<T>()) {
                cached = Ref<T>(service);
                return service;
            }
        }
        return nullptr;
    }

    static T* Current()
    {
        World* world = World::Current();
        return world != nullptr ? Find(*world) : nullptr;
    }

private:
    static inline Ref<T> cached;
};

} // namespace engine
