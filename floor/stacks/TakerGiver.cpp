/*
 * Stores items by parenting them under slot objects, so the scene hierarchy itself is the record
 * of what the rack holds. Take reparents an item at once and lets a tween bring it in, Give only
 * points at an item, and Use releases one to the pool. The occupancy queries walk the slots afresh
 * on every call, while currentStock is counted separately and feeds the label, the icon and
 * InitItems. Awake looks up the station that Name and SaveCurrentState depend on.
 */
#include "floor/stacks/TakerGiver.h"

#include <algorithm>
#include <string>

#include "core/PoolManager.h"
#include "core/GameManager.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/stacks/Item.h"
#include "floor/customers/Station.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TakerGiver);
ENGINE_REGISTER_ENUM(TakerGiverType, { "Taker", TakerGiverType::Taker }, { "Giver", TakerGiverType::Giver },
    { "CustomerGiver", TakerGiverType::CustomerGiver });

namespace {
// Shared by the flight of an arriving item and the shrink in Use.
constexpr float kFlightSeconds = 0.2f;
}

void TakerGiver::Describe(engine::ComponentType<TakerGiver>& type)
{
    type.Field("serviceType", &TakerGiver::serviceType)
        .Field("itemsParent", &TakerGiver::itemsParent)
        // "type" names the component itself in scene data, so the rack's kind goes by a longer name there.
        .Field("takerGiverType", &TakerGiver::type)
        .Field("doJump", &TakerGiver::doJump)
        .Field("overrideJumpPower", &TakerGiver::overrideJumpPower)
        .Field("icon", &TakerGiver::icon)
        .Field("label", &TakerGiver::label)
        .Field("distroyItemOnTake", &TakerGiver::distroyItemOnTake)
        .Field("hideItemOnTake", &TakerGiver::hideItemOnTake)
        .Field("hideIconOnFull", &TakerGiver::hideIconOnFull)
        .Field("capacity", &TakerGiver::capacity);
}

void TakerGiver::Awake()
{
    station = engine::Ref<Station>(GetObject().GetComponentInParent<Station>());
    ReserveSlots();
}

void TakerGiver::ReserveSlots()
{
    // Covers every slot object rather than the first capacity ones, so raising the capacity later
    // needs no second call.
    const int slots = SlotCount();
    for (int i = 0; i < slots; ++i)
        Slot(i)->ReserveChildren(1);
}

std::string TakerGiver::Name() const
{
    // A rack "Rack" under a station "Grill" gives "Grill+Rack"; without a station it gives
    // "+Rack".
    const Station* holder = station.Get();
    return (holder != nullptr ? holder->GetObject().Name() : std::string()) + "+" + GetObject().Name();
}

void TakerGiver::SaveCurrentState() const
{
    // Without a station, racks with equal object names would share one key.
    if (station.Get() == nullptr)
        return;
    const int occupied = OccupiedCount();
    engine::Services::GetPrefs().SetInt(Name(), occupied);
}

void TakerGiver::Start()
{
    jumpPower = overrideJumpPower > 0.0f ? overrideJumpPower : GameManager::JumpPower;
}

bool TakerGiver::Take(Item& item)
{
    if (IsTakingBusy)
        return false;
    engine::Object* slot = nullptr;
    const int slots = UsableSlots();
    for (int i = 0; i < slots; ++i) {
        engine::Object* candidate = Slot(i);
        if (candidate->ChildCount() == 0) {
            slot = candidate;
            break;
        }
    }
    if (slot == nullptr)
        return false;

    const engine::Quat slotRotation = slot->Rotation();
    engine::Object& o = item.GetObject();
    // Keeping the world pose lets the flight start where the item was. The slot counts as occupied
    // from here on, so another Take during the flight picks the next free slot.
    o.SetParent(slot, engine::Object::Keep::World);
    engine::Ref<engine::Object> flying(o);
    const bool hide = hideItemOnTake;
    const bool destroy = distroyItemOnTake;
    // Captures copies of the two flags and a Ref to the item, not the rack. The landing therefore
    // works without the rack, ignores flag changes made in flight, and does nothing if the item is
    // gone by then.
    auto landed = [flying, hide, destroy] {
        engine::Object* arrived = flying.Get();
        if (arrived == nullptr)
            return;
        if (hide)
            arrived->SetActive(false);
        if (destroy)
            PoolManager::Release(*arrived);
    };
    // The target is the slot's local origin, which is why the item has to be reparented first.
    if (doJump)
        engine::Tween::LocalJump(o, {}, jumpPower, 1, kFlightSeconds).OnComplete(landed);
    else
        engine::Tween::LocalMove(o, {}, kFlightSeconds).OnComplete(landed);
    // Only the position is animated; the rotation snaps to the slot's at once.
    o.SetRotation(slotRotation);

    // Counted on acceptance, not on landing, so OnTakeEvent listeners already see the new count
    // and label.
    ++currentStock;
    SetLabelAndIcon();
    OnTakeEvent.Raise();
    return true;
}

// Changes neither the parent nor the count, so repeated calls return the same item until the
// caller moves it out.
Item* TakerGiver::Give()
{
    if (IsGivingBusy)
        return nullptr;
    for (int i = UsableSlots() - 1; i >= 0; --i) {
        engine::Object* slot = Slot(i);
        if (slot->ChildCount() > 0)
            return slot->Child(0)->GetComponent<Item>();
    }
    return nullptr;
}

void TakerGiver::Use(bool scaleEffect)
{
    // Searches from the top like Give, but consults neither busy flag. An empty rack falls through
    // unchanged.
    for (int i = UsableSlots() - 1; i >= 0; --i) {
        engine::Object* slot = Slot(i);
        if (slot->ChildCount() == 0)
            continue;
        engine::Object& used = *slot->Child(0);
        if (!scaleEffect) {
            PoolManager::Release(used);
            --currentStock;
            SetLabelAndIcon();
            return;
        }
        // Both Refs are checked again when the shrink ends, since the item or the rack may be gone
        // by then. The count and label change only at that point.
        engine::Ref<engine::Object> shrinking(used);
        engine::Ref<TakerGiver> self(this);
        engine::Tween::Scale(used, 0.0f, kFlightSeconds).OnComplete([shrinking, self] {
            if (engine::Object* o = shrinking.Get())
                PoolManager::Release(*o);
            if (TakerGiver* rack = self.Get()) {
                --rack->currentStock;
                rack->SetLabelAndIcon();
            }
        });
        return;
    }
}

bool TakerGiver::IsFull() const
{
    // A capacity of 0 makes the rack full and empty at the same time.
    return OccupiedCount() >= capacity;
}

bool TakerGiver::HasCapacity() const
{
    return OccupiedCount() < UsableSlots();
}

bool TakerGiver::HasItem() const
{
    return OccupiedCount() > 0;
}

bool TakerGiver::IsEmpty() const
{
    return OccupiedCount() == 0;
}

int TakerGiver::GetCurrentCapacity() const
{
    return capacity - OccupiedCount();
}

void TakerGiver::SetLabelAndIcon()
{
    engine::Image* image = icon.Get();
    if (hideIconOnFull && currentStock >= capacity && image != nullptr)
        image->GetObject().SetActive(false);
    if (image != nullptr) {
        if (const GameManager* hub = GameManager::Instance.Get())
            image->SetSprite(hub->GetItemIcon(serviceType));
    }
    // Works from the count, not from the occupied slots: capacity 5 with a count of 2 shows "x3".
    if (engine::Text* text = label.Get())
        text->SetText("x" + std::to_string(capacity - currentStock));
}

void TakerGiver::RemoveItemsFromItemParent()
{
    const int slots = UsableSlots();
    for (int i = 0; i < slots; ++i) {
        engine::Object* slot = Slot(i);
        if (slot->ChildCount() > 0)
            PoolManager::Release(*slot->Child(0));
    }
    // The label and icon keep their last state until SetLabelAndIcon is called again.
    currentStock = 0;
}

void TakerGiver::InitItems()
{
    // A negative count is treated as 0, which keeps the walk from going below slot 0. With 4
    // usable slots and a count of 2, slots 3 and 2 are cleared.
    const int keep = std::max(currentStock, 0);
    for (int i = UsableSlots() - 1; i >= keep; --i) {
        engine::Object* slot = Slot(i);
        if (slot->ChildCount() > 0)
            PoolManager::Release(*slot->Child(0));
    }
}

void TakerGiver::SetCapacity(int value)
{
    // With 6 slot objects, 8 becomes 6 and -1 becomes 0. Items in slots above a lowered capacity
    // stay parented there, but the slot walks no longer see them.
    capacity = std::clamp(value, 0, SlotCount());
}

int TakerGiver::SlotCount() const
{
    return static_cast<int>(Slots().ChildCount());
}

engine::Object& TakerGiver::Slots() const
{
    engine::Object* parent = itemsParent.Get();
    return parent != nullptr ? *parent : GetObject();
}

int TakerGiver::UsableSlots() const
{
    // Clamped again because capacity is a public field, also described to the scene, and can be
    // set without SetCapacity.
    return std::clamp(capacity, 0, SlotCount());
}

engine::Object* TakerGiver::Slot(int index) const
{
    // Callers use the result unchecked, so the index must stay within 0 .. SlotCount() - 1, as
    // walks bounded by UsableSlots() or SlotCount() do.
    return Slots().Child(static_cast<size_t>(index));
}

int TakerGiver::OccupiedCount() const
{
    int occupied = 0;
    const int slots = UsableSlots();
    for (int i = 0; i < slots; ++i) {
        if (Slot(i)->ChildCount() > 0)
            ++occupied;
    }
    return occupied;
}

} // namespace game
