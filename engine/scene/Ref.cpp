#include "engine/scene/Ref.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {
uint32_t lastSerial = 0;
}

std::vector<HandleTable::Slot>& HandleTable::Slots()
{
    static std::vector<Slot> slots(1); // Index 0 stays unused so a zeroed handle never resolves.
    return slots;
}

std::vector<uint32_t>& HandleTable::FreeList()
{
    static std::vector<uint32_t> freeList;
    return freeList;
}

HandleId HandleTable::Register(void* target, Kind kind)
{
    std::vector<Slot>& slots = Slots();
    std::vector<uint32_t>& freeList = FreeList();
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    if (++lastSerial == 0)
        ++lastSerial;
    slots[index] = Slot { target, lastSerial, kind };
    return HandleId { index, lastSerial };
}

void HandleTable::Release(HandleId id)
{
    std::vector<Slot>& slots = Slots();
    if (id.serial == 0 || id.index >= slots.size() || slots[id.index].serial != id.serial)
        return;
    slots[id.index] = Slot {};
    FreeList().push_back(id.index);
}

namespace detail {
HandleId HandleOf(const Object* object)
{
    return object != nullptr && !object->IsDestroyed() ? object->Handle() : HandleId {};
}
HandleId HandleOf(const Component* component)
{
    return component != nullptr && component->IsAlive() ? component->Handle() : HandleId {};
}
Component* ResolveComponent(HandleId id)
{
    return static_cast<Component*>(HandleTable::Resolve(id, HandleTable::Kind::Component));
}
Object* ResolveObject(HandleId id)
{
    return static_cast<Object*>(HandleTable::Resolve(id, HandleTable::Kind::Object));
}
} // namespace detail

} // namespace engine
