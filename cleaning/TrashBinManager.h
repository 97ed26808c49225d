#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "floor/stacks/CarrierInterfaces.h"

namespace engine {
class Animator;
class Collider;
class Image;
class MeshRenderer;
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

// One trash bin of the restaurant. Carriers find it on the trigger volume tagged "TrashBin" and empty their trash
// into it, one piece at a time: each piece jumps to the drop point and goes back to its pool. With limited bins on
// (remote "B_ACTIVE_LIMITED_TRASHBIN") a bin that already holds its capacity turns full with the next piece, which
// it still takes, so one filling holds capacity + 1 pieces; it empties itself after the dispose time. The bin also
// swallows the food the player throws away, which counts for nothing.
// The lid opens while anyone stands at a bin that is not full; a full bin shuts it, smokes, runs its two pipes'
// disposal animation, turns its capacity bar red and lets the bar count the disposal down.
// Capacity and dispose time come from the trash bins' upgrade track, read anew at every use, so a level bought while
// a bin fills or empties counts at once: with the built-in tuning a bin holds 50 pieces and empties in 36 s at level
// 1, 75 and 34 s at level 2 (plus the zone's extra capacity: 300 in zone 1, 100 in zone 2).
// The first time a bin turns full while the tutorial's trash-bin upgrade hint is still to do ("TUT_TBUP" 0), the
// bin asks the tutorial for that hint 4 s later.
class TrashBinManager final : public engine::Component, public ITrashTaker {
public:
    static void Describe(engine::ComponentType<TrashBinManager>& type);

    // Seconds after turning full before the bin asks for the tutorial's upgrade hint.
    static constexpr float kUpgradeTutDelay = 4.0f;
    // A pipe's "_Position" while the bin is not full, and where each loop of its disposal animation starts.
    static constexpr float kPipeRest = 1.5f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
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
    // Seconds a full bin takes to empty itself: the trash-bin track's dispose time, read anew at every call.
    static float DisposeTime();
    // Pieces taken since the last emptying.
    int CurrentTrashCount() const { return currentTrashCount; }

    // As a generic taker the bin always has room: givers that do not know bins keep giving.
    int GetCapacity() const override { return 1; }
    int GetCurrentStackCount() const override { return 0; }
    // Takes one piece and never refuses (see the class comment).
    void TakeTrash(Trash& trash, GiverType giver) override;
    // Throws any carried object in: it jumps to the drop point and is destroyed on landing. No count, no capacity.
    void TakeAndDestroy(engine::Object& obj);
    // Asks the tutorial to show its trash-bin upgrade hint (a delayed call once the bin has turned full).
    void ShowUpgradeTut();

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
    engine::Ref<engine::MeshRenderer> pipeRenderer1; // Disposal pipes: their "_Position" runs 1.5 to -0.5 every 2 s
    engine::Ref<engine::MeshRenderer> pipeRenderer2; // while the bin is full, 1.5 otherwise. Either may be null.

    // Degrees of the lid about its local x (what it turns to last); 0 shut.
    float LidAngle() const { return lidAngle; }
    // Colliders standing in the bin's volume now.
    size_t WorkerCount() const { return workers.size(); }
    // The "_Position" of a pipe's own material (pipe 0 or 1).
    float PipePosition(int pipe) const { return pipePosition[pipe == 0 ? 0 : 1]; }

private:
    engine::Vec3 DropPoint() const;
    void Empty();
    void TurnFull();
    void TurnLid(float angle);
    void SetBar(float fill);
    void ShowFill();
    void SetPipes(float position);
    void SetPipe(int pipe, float position);
    void SubscribeTrack();

    std::vector<engine::Ref<engine::Collider>> workers;
    engine::Vec3 curretAngle;
    engine::Color originalCapacityBarColor;
    float lidAngle = 0.0f;
    float pipePosition[2] = { kPipeRest, kPipeRest };
    engine::Tween tw1;
    engine::Tween tw2;
    engine::SubscriptionId capacitySubscription;
    bool isSubscribed = false;

    bool isFull = false;
    bool isListed = false;
    int currentTrashCount = 0;
    float disposeTimeCounter = 0.0f;
};

} // namespace game
