#pragma once

#include <string>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

namespace game {

class Item;
class Station;

// Taker racks receive items from the player (orders, supplies); giver racks are filled by producers and emptied by
// the player. CustomerGiver has no behaviour of its own.
enum class TakerGiverType { Taker = 0, Giver, CustomerGiver };

// A small rack of hand-over slots, one item each: the first `capacity` children of `itemsParent`, slot 0 first.
// Take fills the lowest free slot, Give offers the item of the highest occupied one (so a rack gives back last in,
// first out). A slot is occupied while it has a child; the count `currentStock` is a separate number that drives
// the label ("x" + items still missing) and that orders read. It rises with every accepted item and is not lowered
// when the player takes one: a giver rack that took five items and gave them all away counts 5 with every slot free.
//
// Owners that raise the capacity (producer levels, order sizes) go through SetCapacity, which keeps it within the
// slots the scene provides; every slot walk also stops at the last slot object, so a capacity set above them never
// reads past the rack.
class TakerGiver final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TakerGiver>& type);

    void Awake() override;
    void Start() override;

    // Puts the item into the lowest free slot: it flies there in 0.2 s (a jump unless doJump is off). False while
    // taking-busy or without a free slot.
    bool Take(Item& item);
    // The item in the highest occupied slot, left where it is; null while giving-busy or empty. The caller moves it
    // out by re-parenting it, which frees the slot.
    Item* Give();
    // Consumes the item in the highest occupied slot: at once, or after a 0.2 s shrink with scaleEffect (the slot
    // stays occupied meanwhile).
    void Use(bool scaleEffect);
    bool IsFull() const;
    bool HasCapacity() const;
    bool HasItem() const;
    bool IsEmpty() const;
    // Free slots among the first `capacity`.
    int GetCurrentCapacity() const;
    void SetLabelAndIcon();
    // Destroys every item of the rack and zeroes the count (orders clearing their racks).
    void RemoveItemsFromItemParent();
    // Keeps only the items of the first currentStock slots.
    void InitItems();

    // The station's object name, "+", and the rack's own object name.
    std::string Name() const;
    // Stores the number of occupied slots under Name() when the rack has a station. Nothing reads it back.
    void SaveCurrentState() const;

    // Takes each slot's room for its one item, so that the first item a slot ever holds does not allocate. Done in
    // Awake; an owner whose rack wakes only when first shown (an order's slots) calls it when it wakes itself.
    void ReserveSlots();
    // Sets the number of slots in use, held within 0 .. the slot objects under itemsParent.
    void SetCapacity(int value);
    // The slot objects the scene provides.
    int SlotCount() const;

    ServiceType serviceType = ServiceType::Hamber;  // Kind held or accepted; orders set it at run time.
    engine::Ref<engine::Object> itemsParent;         // Parent of the slots; the rack's own object when null.
    TakerGiverType type = TakerGiverType::Taker;
    bool doJump = true;                              // An arriving item jumps instead of moving straight.
    float overrideJumpPower = 0.0f;                  // Jump height when above 0; 2 otherwise.
    engine::Ref<engine::Image> icon;                 // Shows the kind's icon. May be null.
    engine::Ref<engine::Text> label;                 // Shows "x" + items still missing. May be null.
    bool distroyItemOnTake = false;                  // An arriving item is destroyed when it lands.
    bool hideItemOnTake = false;                     // An arriving item is hidden when it lands.
    bool hideIconOnFull = false;                     // The icon hides once the count reaches the capacity.
    int capacity = 0;                                // Slots in use; producers and orders set it at run time.
    int currentStock = 0;                            // Items accepted minus items consumed.
    engine::Event<> OnTakeEvent;                     // Raised after each accepted item.
    bool IsTakingBusy = false;                       // While set the rack accepts nothing.
    bool IsGivingBusy = false;                       // While set the rack gives nothing.
    engine::Ref<Station> station;                    // The Station among the rack's parents; found on creation.

private:
    engine::Object& Slots() const;
    // Slots in use that exist: capacity within 0 .. SlotCount().
    int UsableSlots() const;
    engine::Object* Slot(int index) const;
    int OccupiedCount() const;

    float jumpPower = 2.0f;
};

} // namespace game
