#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "floor/CarrierInterfaces.h"

namespace engine {
class Animator;
class Collider;
class Image;
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

// One trash bin of the restaurant. Carriers find it on the trigger volume tagged "TrashBin" and empty their trash
// into it, one piece at a time: each piece jumps to the drop point and goes back to its pool. With limited bins on
// (remote "B_ACTIVE_LIMITED_TRASHBIN") a bin that already holds its capacity turns full with the next piece, which
// it still takes, so one filling holds capacity + 1 pieces; it empties itself after the dispose time. The bin also
// swallows the food the player throws away, which counts for nothing.
// The lid opens while anyone stands at a bin that is not full; a full bin shuts it, smokes, turns its capacity bar red
// and lets the bar count the disposal down.
// FIXME: capacity and dispose time are those of trash-bin track level 1 until that track exists; the upgrade hint
// waits for the tutorial, the pipes' disposal animation for a renderer that shows material values.
class TrashBinManager final : public engine::Component, public ITrashTaker {
public:
    static void Describe(engine::ComponentType<TrashBinManager>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The bins of the loaded restaurant scene. A scene that has finished loading starts with an empty list; each
    // bin adds itself the first time it starts. Entries of bins destroyed since read as null.
    static std::vector<engine::Ref<TrashBinManager>>& AllTrashBins();

    // True once a limited bin holds its capacity and another piece arrives; false again once emptied. Givers stop
    // while it is set.
    bool IsFull() const { return isFull; }
    void SetIsFull(bool value) { isFull = value; }
    // A bin is limited when the remote switch is on and it is not marked unlimited.
    bool IsLimited() const;
    // extraCapacity + the trash-bin track's capacity, read anew at every call.
    int Capacity() const;
    // Pieces taken since the last emptying.
    int CurrentTrashCount() const { return currentTrashCount; }

    // As a generic taker the bin always has room: givers that do not know bins keep giving.
    int GetCapacity() const override { return 1; }
    int GetCurrentStackCount() const override { return 0; }
    // Takes one piece and never refuses (see the class comment).
    void TakeTrash(Trash& trash, GiverType giver) override;
    // Throws any carried object in: it jumps to the drop point and is destroyed on landing. No count, no capacity.
    void TakeAndDestroy(engine::Object& obj);

    ZoneName zoneName = ZoneName::General;          // Zone1 .. Zone5 take their extra capacity from the remote values.
    engine::Ref<engine::Object> trashDestination;   // Point the pieces jump to; the bin itself when null.
    bool hasUnlimitedCapacity = false;              // Never limited.
    int extraCapacity = 0;                          // Added to the track's capacity; replaced for Zone1 .. Zone5.
    engine::Ref<engine::Object> trashBinLid;        // Turned about its local x: -85 open, 0 shut. May be null.
    engine::Ref<engine::Object> limitedTrash;       // Capacity display, shown only for a limited bin. May be null.
    engine::Ref<engine::Image> capacityBarImage;    // Fill = pieces / capacity; red while full. May be null.
    engine::Ref<engine::Animator> anim;             // Bool "Scale" while full. May be null.
    engine::Ref<engine::ParticleSystem> smokeVFX;   // Plays while full. May be null.
    engine::Ref<engine::Image> fullImage;           // Hidden at creation. May be null.

    // Degrees of the lid about its local x (what it turns to last); 0 shut.
    float LidAngle() const { return lidAngle; }
    // Colliders standing in the bin's volume now.
    size_t WorkerCount() const { return workers.size(); }

private:
    engine::Vec3 DropPoint() const;
    void Empty();
    void TurnFull();
    void TurnLid(float angle);
    void SetBar(float fill);

    std::vector<engine::Ref<engine::Collider>> workers;
    engine::Vec3 curretAngle;
    engine::Color originalCapacityBarColor;
    float lidAngle = 0.0f;

    bool isFull = false;
    bool isListed = false;
    int currentTrashCount = 0;
    float disposeTimeCounter = 0.0f;
};

} // namespace game
