/*
 * Hands out weak handles from a process-wide slot table: Register fills a slot under a fresh
 * serial, Release empties it for reuse, and HandleOf gives the handle of a living target or the
 * empty one.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {
uint32_t lastSerial = 0;
}

std::vector<uint32_t>& HandleTable::FreeList()
{
    static std::vector<uint32_t> freeList;
    return freeList;
}

HandleId HandleTable::Register(void* target, Kind kind)
{
    std::vector<uint32_t>& freeList = FreeList();
    if (slots.empty())
        slots.emplace_back();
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
    // A reused slot gets a new serial, so after index 5 goes from serial 9 to 12, the old handle
    // {5, 9} no longer matches.
    slots[index] = Slot { target, lastSerial, kind };
    return HandleId { index, lastSerial };
}

void HandleTable::Release(HandleId id)
{
    // A second Release of one handle stops here, which keeps its index from entering the free list
    // twice and serving two targets.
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
} // namespace detail

} // namespace engine
