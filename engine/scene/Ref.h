#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;
class Component;

// A weak identity: a slot index and a serial that is never reused. Zero serial is "none".
struct HandleId final {
    uint32_t index = 0;
    uint32_t serial = 0;
    explicit operator bool() const { return serial != 0; }
    friend bool operator==(HandleId, HandleId) = default;
};

// The process-wide table that handles resolve through. Objects and components register on creation and are released
// the moment they are destroyed, so a handle to them reads null from then on even though the memory is freed later.
class HandleTable final {
public:
    enum class Kind : uint8_t { Object, Component };

    static HandleId Register(void* target, Kind kind);
    static void Release(HandleId id);
    // Inline: games resolve handles on every use, thousands of times a frame.
    static void* Resolve(HandleId id, Kind kind)
    {
        if (id.serial == 0 || id.index >= slots.size())
            return nullptr;
        const Slot& slot = slots[id.index];
        return (slot.serial == id.serial && slot.kind == kind) ? slot.target : nullptr;
    }

private:
    struct Slot {
        void* target = nullptr;
        uint32_t serial = 0;
        Kind kind = Kind::Object;
    };
    // Constant-initialised (no order-of-initialisation trap for handles made by static initialisers); index 0 is
    // put in by the first Register and stays unused, so a zeroed handle never resolves.
    static inline std::vector<Slot> slots;
    static std::vector<uint32_t>& FreeList();
};

namespace detail {
HandleId HandleOf(const Object* object);
HandleId HandleOf(const Component* component);
inline Component* ResolveComponent(HandleId id)
{
    return static_cast<Component*>(HandleTable::Resolve(id, HandleTable::Kind::Component));
}
inline Object* ResolveObject(HandleId id)
{
    return static_cast<Object*>(HandleTable::Resolve(id, HandleTable::Kind::Object));
}
} // namespace detail

// A weak handle to an object or a component (or to an interface a component implements). Resolve it on every use:
// Get() gives nullptr once the target has been destroyed.
template <typename T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    // A handle to a derived class reads as a handle to its base (Ref<Image> to Ref<Graphic>).
    template <typename U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other)
        : id(other.Id())
    {
    }

    T* Get() const
    {
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
            return detail::ResolveObject(id);
        } else {
            Component* c = detail::ResolveComponent(id);
            if (c == nullptr)
                return nullptr;
            if constexpr (std::is_base_of_v<Component, T>)
                return static_cast<T*>(c);
            else
                return dynamic_cast<T*>(c);
        }
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    HandleId Id() const { return id; }
    void Reset() { id = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id == b.id; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    template <typename U>
    Ref<U> As() const
    {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    void Assign(T* target)
    {
        if (target == nullptr)
            return;
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object> || std::is_base_of_v<Component, T>) {
            id = detail::HandleOf(target);
        } else {
            // An interface: find the component behind it.
            id = detail::HandleOf(dynamic_cast<const Component*>(target));
        }
    }
    HandleId id;
};

} // namespace engine
