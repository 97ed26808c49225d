#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "floor/CarrierInterfaces.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class Block;
class Trash;

// The trash source and washing state of one table (or sunbed, or toilet) block.
// While switched on it throws a pooled piece around itself every interval, up to 50 lying there; every 0.04 s it
// hands its top piece to the first carrier standing in its volume that has room (the player's back stack, a
// cleaner; never the player's front pile, tagged "StackFront").
// FIXME: what the block registry, the decoration and the carriers use exists so far: the trash lying at the block,
// the washed flag, the on/off switch, the interval that a group's trash factor shortens, throwing and the hand-over.
// Washing, the seat count in the interval, stains and signs come with the cleaning work.
class TrashGenerator final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TrashGenerator>& type);

    // Most pieces lying at the block.
    static constexpr int TrashCapacity = 50;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Switches trash making on or off.
    void Active(bool active, bool isVip);
    bool IsActive() const { return isActive; }
    // The interval shortened by the saved trash factor of the block's group: baseInterval × (1 − factor).
    void CalculateIntervalValue();
    float Interval() const { return interval; }
    // Every piece lying at the table goes back to its pool at once (the night's chosen tables, the instant clean).
    void ClearTrash();
    // The table counts as washed. FIXME: the washing work pays, counts and resets the seats here; so far only the
    // night cleaning calls it. `isMainPlayer` tells who washed it.
    void MakeClean(bool isMainPlayer);

    std::vector<engine::Ref<Trash>> trashStack; // Pieces lying at the block; empty means no trash.
    bool IsWashed = true;                      // False once customers sit down, true again after washing.
    float baseInterval = 1.0f;                 // Seconds between two pieces before the group's trash factor.
    float range = 1.0f;                        // Largest distance of a thrown piece from the throw point.
    float minRange = 0.5f;                     // Smallest distance of a thrown piece.
    engine::Ref<engine::Object> trashParent;   // Parent and throw point of the pieces; the block's own when null.

private:
    engine::Routine HandOver();
    void Throw();

    engine::Ref<Block> block;
    std::vector<engine::Ref<ITrashTaker>> objectTakers;
    float generatorTimer = 0.0f;
    float interval = 1.0f;
    bool isActive = false;
};

} // namespace game
