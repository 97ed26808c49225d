#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class Item;
class TakerGiver;
class TrashBinManager;

// The small pile of service items the player carries in front (food, extra food, spray, trash bags), at most five.
// Three loops tick every 0.1 s; at most one acts, chosen by the last rack or bin volume the player entered:
// in a giver rack's volume ("Giver") the pile takes the rack's top item while it holds 4 or fewer; in a taker
// rack's volume ("Taker") it hands the highest carried item of the rack's kind into the rack's lowest free slot; in
// a bin's volume ("TrashBin") it throws its top item away, full bin or not. Leaving a volume does not bring back the
// mode of another volume the player still stands in. Handing over the last carried item forgets the rack, so
// items picked up while still standing there are not handed over until the player enters it again. A rack that is
// no longer active in the hierarchy (an order cleared while the player stands in it) is given nothing.
class FrontStackManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<FrontStackManager>& type);
    // Claimed on creation when empty; a later copy is not destroyed.
    static inline engine::StaticInstance<FrontStackManager> Instance;

    static constexpr int kCapacity = 5;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int GetCapacity() const { return kCapacity; }
    int GetCurrentStackCount() const { return static_cast<int>(objectStack.size()); }
    // Forgets the rack and the items and destroys every child of the pile's object.
    void ClearStack();
    void ActiveCollider(bool active);
    // Each carried item i (from the bottom) tweens to height stackCellSize x i in 0.2 s.
    void ReArrangeStack();
    // Coins + 1 with one coin flying from the cash desk; the object is destroyed; the wallet is not saved.
    void TakeMoney(engine::Object& moneyObject);
    void StackMoney(engine::Object& moneyObject);

    // The carried items, bottom first. Entries read null once an item is destroyed elsewhere.
    const std::vector<engine::Ref<Item>>& Items() const { return objectStack; }
    bool IsGiving() const { return startGiving; }
    bool IsTaking() const { return startTaking; }
    bool IsTrashing() const { return startTrashing; }

    float stackCellSize = 0.2f; // Height of one item in the pile.

private:
    engine::Routine GivingLoop();
    engine::Routine TakingLoop();
    engine::Routine TrashingLoop();
    void StopModes();
    void DropDeadItems();
    void PlayHandOver(bool pickUp);

    std::vector<engine::Ref<Item>> objectStack;
    std::vector<engine::Ref<TakerGiver>> takerGiverList;
    engine::Ref<TakerGiver> currentTakerGiver;
    engine::Ref<TrashBinManager> trashBinManager;
    engine::Ref<Item> item;
    engine::Ref<engine::Collider> stackCollider;
    bool startGiving = false;
    bool startTaking = false;
    bool startTrashing = false;
};

} // namespace game
