#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

// A manager's static instance. It reads null from the moment its object is destroyed, and in a new world.
template <typename T>
class StaticInstance final {
public:
    T* Get() const { return ref.Get(); }
    T* operator->() const { return ref.Get(); }
    explicit operator bool() const { return ref.Get() != nullptr; }
    bool Is(const T* candidate) const { return candidate != nullptr && ref.Get() == candidate; }
    void Set(T* value) { ref = Ref<T>(value); }
    void Clear() { ref.Reset(); }
    // Clears the instance only if it still points at this one (for OnDestroy).
    void ClearIf(const T* self)
    {
        if (ref.Get() == self || ref.Get() == nullptr)
            ref.Reset();
    }

private:
    Ref<T> ref;
};

enum class Persist { No, Yes };

// The first copy claims the instance; a later copy destroys its own object. With Persist::Yes the first copy's
// object also survives scene loads. Returns whether self holds the instance.
template <typename T>
bool ClaimOrDestroy(StaticInstance<T>& instance, T* self, Persist persist)
{
    if (instance && !instance.Is(self)) {
        self->GetWorld().Destroy(self->GetObject());
        return false;
    }
    instance.Set(self);
    if (persist == Persist::Yes)
        self->GetWorld().KeepAcrossScenes(self->GetObject());
    return true;
}

// The first copy claims the instance; a later copy stays alive without it. Returns whether self holds it.
template <typename T>
bool ClaimIfEmpty(StaticInstance<T>& instance, T* self)
{
    if (instance && !instance.Is(self))
        return false;
    instance.Set(self);
    return true;
}

// A scene service found on first use: the first active component of the type, or a new one on a hidden object.
// It never destroys a copy; a destroyed instance is looked up again on the next use.
template <typename T>
class Singleton : public Component {
public:
    static T* Instance()
    {
        if (T* live = cached.Get())
            return live;
        World* world = World::Current();
        if (world == nullptr)
            return nullptr;
        T* found = world->FindFirst<T>();
        if (found == nullptr) {
            Object& holder = world->CreateObject(HiddenName());
            holder.hidden = true;
            found = &holder.AddComponent<T>();
        }
        cached = Ref<T>(found);
        return found;
    }

private:
    static const char* HiddenName() { return "(singleton)"; }
    static inline Ref<T> cached;
};

} // namespace engine
