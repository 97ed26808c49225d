#pragma once

#include "core/GameTypes.h"
#include "engine/paint/ChannelCounter.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class BoxCollider;
class Collider;
class Object;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class Block;
class TrashBuilder;
class VaccumObi;

// An area of a restaurant that is littered before it opens. Walking in (the player's root volume) hands the player
// the zone's vacuum hose; the vacuum pulls in the loose trash its spawner strewed. Once a second the zone checks its
// trash: fewer than a tenth of the pieces left (9 of 100; 10 is not enough) makes it ready, and 3 s later it is done.
// An instant clean bought in the popup completes it at the next check without the wait. Done is for good, saved as
// "{0}_Z{1}_Done" ({0} the restaurant's member name, {1} the zone number, the stored value the zone number): the
// clutter goes with a star effect, the next block's buy point shows, and zone 1 marks the restaurant open
// (GameManager.CurrentAreaDirtyIsDone). On later loads a done zone drops its clutter and shows that buy point at once.
//
// The zone holds the player still while it finishes and lets go 2 s after the buy point shows; a camera tour that
// starts meanwhile keeps its own hold until it is back. The vacuum is only taken back by the zone that handed it
// over: walking in while holding another tool (the floor washer, the soap or dry machine, another vacuum) does
// nothing, and neither does walking out again.
class DirtyZone final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DirtyZone>& type);
    static constexpr float kReadyShare = 0.1f;        // Ready below this share of the strewn pieces.
    static constexpr double kWaitWhenReady = 3.0;     // Seconds from ready (by the trash) to done.
    static constexpr double kReleaseAfterUnlock = 2.0; // Seconds the player stays held after the buy point shows.

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsDone() const { return isDone; }
    bool InstantClean() const { return instantClean; }
    // Paid for by the popup: the zone completes at its next check.
    void SetInstantClean(bool value) { instantClean = value; }
    // Queues the instant-clean popup, once per scene visit.
    void ShowInstantCleanOffer();
    // The zone's trash is below a tenth of what was strewn (a spawner with nothing to strew counts as clean); an
    // inactive or missing spawner never is.
    bool IsReadyByTrash() const;
    bool HoldsVacuum() const { return holdsVacuum; }

    RestaurantName restaurantName = RestaurantName::Restaurant1; // Restaurant of the zone; part of its saved key.
    int zoneNumber = 1;                              // 1 and up; zone 1 is the restaurant's opening clean-up.
    engine::Ref<engine::Object> content;             // The clutter: hidden when done, then destroyed.
    engine::Ref<engine::Object> dirtyPlane;          // The zone's dirt layer; may be null.
    engine::Ref<Block> nextBlock;                    // Its buy point shows when the zone is done; may be null.
    engine::Ref<engine::ParticleSystem> starFX;      // Played when done; its object goes 10 s later. May be null.
    engine::Ref<VaccumObi> vaccumObi;                // The zone's hose; may be null.
    engine::Ref<engine::Object> vacuumObject;        // The vacuum head at the hose's end; may be null.
    engine::Ref<engine::Object> vacuumParent;        // Where the hose rests when not held; may be null.
    engine::Ref<engine::Object> vacuumTutCanvas;     // A hint hidden when the player walks in; may be null.
    engine::Ref<TrashBuilder> trashParent;           // The spawner whose children are the zone's trash.

    // The dirt layer's painted-share counter for displays: on at each entry, off 2 s after the zone's check starts.
    engine::ChannelCounter channelCounter;
    bool isDone = false; // Read from the save when created.

private:
    [[nodiscard]] engine::Routine _Process();
    [[nodiscard]] engine::Routine Complete();
    void TakeBackVacuum();

    engine::Ref<engine::BoxCollider> selfCollider;
    bool instantOfferShown = false;
    bool instantClean = false;
    bool holdsVacuum = false; // This zone handed the player its vacuum and has not taken it back.
    bool holdsCleaningMode = false;
};

} // namespace game
