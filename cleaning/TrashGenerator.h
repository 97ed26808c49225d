#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "floor/stacks/CarrierInterfaces.h"

namespace engine {
class Collider;
class Image;
class MeshRenderer;
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

class Assistant;
class Block;
class Trash;

// The trash source and washing state of one table (or sunbed, or toilet) block.
// While customers eat it throws a pooled piece around itself every interval, up to 50 lying there: the interval is
// the base (1 s) divided by the seat count and shortened by the block group's decoration factor, so a 4-seat table
// throws four pieces a second and, with a factor of 0.1, one every 0.225 s. A table without seats never throws.
// Every 0.04 s it hands its top piece to the first carrier standing in its volume that has room (the player's back
// stack, a cleaner; never the player's front pile, tagged "StackFront"). A cleaner serving another table only passes
// by and takes nothing, so that the tables nearest the bin do not keep every cleaner busy.
// Once it has no customers and no trash and is not washed it needs washing: a worker (the player or the cleaner that
// targets it) standing in its volume for the worker's washing time washes it. The player's wash counts toward the
// clean-table mission; a washed VIP table pays its owner.
class TrashGenerator final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TrashGenerator>& type);

    // Most pieces lying at the block.
    static constexpr int TrashCapacity = 50;
    // Seconds the seats wait after a customer sits before switching the table on.
    static constexpr float delayBeforeActive = 1.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Switches trash making on or off and saves whether customers eat here. isVip has no effect: a VIP customer's
    // table makes ordinary trash.
    void Active(bool active, bool isVip);
    bool IsActive() const { return isActive; }
    // Ends washing and marks the table washed; isMainPlayer when the player washed it.
    void MakeClean(bool isMainPlayer);
    // Shows (or hides, stopping the washing effect and the sponge) the washing marker.
    void MakeDusty(bool dusty);
    bool IsDusty() const { return isDusty; }
    // Sends every lying piece back to its pool at once.
    void ClearTrash();
    // Shortens the current interval by the saved trash factor of the block's group: interval × (1 − factor).
    void CalculateIntervalValue();
    float Interval() const { return intervalValue; }
    // The player's wash is confirmed by a sound a moment later.
    void PlayCleanSFX();

    // Customers seated at the table now; the seats raise and lower it, held at 0 or more.
    int ActiveCustomersCount() const { return activeCustomersCount; }
    void SetActiveCustomersCount(int value) { activeCustomersCount = value > 0 ? value : 0; }
    // The worker washing now (at most one), or null.
    engine::Collider* CollidedCharacter() const;
    float WashingTime() const { return washingTime; }
    float WashingTimeCounter() const { return washingTimeCounter; }
    // Sets the washing progress back to nothing (a seat does so when the last customer leaves).
    void ResetWashingProgress();
    // Game seconds at which the table began to wait for a cleaner (free of customers and not clean), as its
    // housekeeping saw it; negative while it does not wait.
    double WaitingSince() const { return waitingSince; }

    std::vector<engine::Ref<Trash>> trashStack; // Pieces lying at the block, last landed on top.
    bool IsWashed = true;                      // False once customers sit down, true again after washing.

    float range = 1.0f;                          // Metres: largest distance of a thrown piece from the throw point.
    float minRange = 0.5f;                       // Metres: smallest distance of a thrown piece.
    float interval = 1.0f;                       // Base seconds between pieces, used only with overrideInterval.
    bool overrideInterval = false;               // Use interval instead of the game-wide base.
    engine::Ref<engine::Object> washingBox;      // Marker shown while the table needs washing; may be null.
    engine::Ref<engine::Object> sponge;          // Shown while a worker washes; may be null.
    engine::Ref<engine::Image> washingProgress;  // Fill = washing time elapsed / washing time; may be null.
    engine::Ref<engine::Object> dirtySign;       // Shown while trash lies here and nobody sits; may be null.
    engine::Ref<engine::ParticleSystem> cleanVFX;   // Played once when washed; may be null.
    engine::Ref<engine::ParticleSystem> washingVFX; // Plays while a worker washes; may be null.
    std::vector<engine::Ref<engine::MeshRenderer>> dirtyPlanes; // Stains; their alpha is the stain strength.
    bool changeDirtyPlaneOffset = true;          // Kept for the scene; stains here have no texture to shift.
    bool immediateWashing = true;                // Ask for washing as soon as the table is free, empty and unwashed.
    engine::Ref<engine::Object> trashParent;     // Parent and throw point of the pieces; the table's own when null.

private:
    engine::Routine HandOver();
    bool IsOnItsWayElsewhere(const ITrashTaker& taker) const;
    void Throw();
    void Housekeeping();
    void Washing();
    void ClearWasher();
    void SetFill(float value);
    void SetStainAlpha(float alpha);
    engine::Object& ThrowPoint() const;

    engine::Ref<Block> block;
    std::vector<engine::Ref<ITrashTaker>> objectTakers;
    std::vector<engine::Ref<ITrashTaker>> takerSnapshot; // HandOver's copy of objectTakers, kept for its room.
    engine::Ref<engine::Collider> collidedCharacter;
    engine::Ref<Assistant> assistant;
    engine::Ref<engine::Collider> thisCollider;
    double waitingSince = -1.0;
    float generatorTimer = 0.0f;
    float intervalValue = 1.0f;
    float washingTime = 5.0f;
    float washingTimeCounter = 0.0f;
    bool isActive = false;
    bool isDusty = false;
    bool isWashingSoundOn = false;
    int activeCustomersCount = 0;
};

} // namespace game
