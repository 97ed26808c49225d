#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "floor/stacks/CarrierInterfaces.h"
#include "floor/player/IWaterAnim.h"

namespace engine {
class Animator;
class Collider;
class NavAgent;
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

class Block;
class Station;
class TrashBinManager;

// A cleaner worker (also the bar cleaner). It walks to the nearest dirty table of its zone that no other cleaner
// targets (of every zone when its own has none, as the block registry finds it), takes trash as a carrier at every
// table it passes, washes the one it serves, carries the trash to the nearest bin that is not full and pays itself
// the cleaners' profit for every piece binned (× 1.5 for a VIP piece). It decides on every 10th frame; standing still
// for about 10 s makes it pick another table. Capacity, speed, profit and washing time are those of the cleaners'
// upgrade track.
// Two choices of ours: a cleaner heading out through the entrance at night is left standing there until morning (the
// stuck rule does not send it back to work), and with no bin in the scene a loaded cleaner keeps its load and waits
// at its rest position.
class Assistant final : public engine::Component, public ITrashTaker, public IWorker, public IWaterAnim {
public:
    static void Describe(engine::ComponentType<Assistant>& type);

    // Pieces binned between two income analytics events.
    static constexpr int MaxTrashForResourceEvent = 500;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // ITrashTaker: capacity from the cleaners' track; TakeTrash stacks the piece on the cleaner.
    int GetCapacity() const override;
    int GetCurrentStackCount() const override;
    void TakeTrash(Trash& trash, GiverType giver) override;
    // IWorker: the cleaners' washing time.
    float GetWashingTime() const override;
    bool InWater() const override { return inWater; }
    void InWater(bool value) override { inWater = value; }

    // Picks a new table (never the exception when another fits) and walks there, or to the rest point without one.
    void SetBlockTarget(Block* exception);
    // Sets off to the nearest bin that is not full (or the exclusive bin).
    void GoToTrashBin();
    void GoToRestPosition();
    // Heads out through the first customer line's entrance for the night.
    void GoOut();
    // Back in the morning: the model shows again and a table is picked.
    void ComeIn();
    void GoRest(bool rest);
    void StopAgent(bool stop);
    void ResumeAgent();
    void OnUpgradeSpeed();
    // Celebrates a cleaners' level bought in the upgrade panel that just closed.
    void OnCheckUpgradeStatus();

    // The cleaners' stats, read at each use.
    static int StackCount();
    static float Speed();
    static float Profit();
    static float WashingTime();

    StationType TargetStationType() const { return targetStationType; }
    // Where it rests: the rest object's position, else its own position at creation.
    engine::Vec3 RestPosition() const;
    int TrashCount() const { return trashCount; }
    TrashBinManager* TargetedTrashBin() const;

    engine::Ref<Block> targetBlock; // The table it serves now; null when idle.

    engine::Ref<engine::Object> stackParent;      // Where carried pieces are stacked; the cleaner's own object when null.
    engine::Ref<engine::Animator> anim;           // The model's animator; its object is the visible model. May be null.
    ZoneName workingZone = ZoneName::Zone1;       // Zone whose tables it serves.
    engine::Ref<engine::ParticleSystem> upgradeVFX; // Played by the upgrade celebration; may be null.
    std::vector<engine::Ref<Block>> cleaningBlockList; // When not empty, the only blocks it serves.
    engine::Ref<Station> exclusiveTrashBin;       // When set, it always empties into this bin station.
    bool goHomeOnNight = true;                    // Rests or goes out at night under the second day system.
    bool isResting = false;                       // No decisions at all while set.
    engine::Ref<engine::Object> restPosition;     // Where it rests; its own start position when null.
    engine::Ref<engine::Object> model;            // The visible model; the animator's object when null.

private:
    engine::Routine GiveTrash();
    void Decide();
    void Animate();
    void ShowLoad();
    void WalkTo(engine::Vec3 point);
    void ShowModel(bool shown);
    engine::Collider* SelfCollider() const;

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Collider> selfCollider;
    engine::Ref<TrashBinManager> trashTaker;
    engine::Ref<TrashBinManager> targetedTrashBin;
    std::vector<engine::Ref<Trash>> trashStack;
    std::vector<Block*> dirtyBlocks; // Scratch list, refilled within one call.
    engine::Vec3 startPosition;
    StationType targetStationType = StationType::TrashBin;
    float waitTime = 0.0f;
    int trashCount = 0;
    bool inWater = false;
    const char* shownTask = nullptr; // What the label shows now.
    // The ids of the walking and idle bools in the animator they were taken from (-1, none, until the first
    // Animate; a model swap brings another animator).
    struct AnimatorIds {
        engine::Ref<engine::Animator> of;
        int walk = -1;
        int idle = -1;
        int swim = -1;
        int idleSwim = -1;
    };
    AnimatorIds animatorIds;
    int shownCarried = -1;
    int shownCapacity = -1;
    engine::SubscriptionId speedSubscription;
    engine::SubscriptionId upgradeSubscription;
};

} // namespace game
