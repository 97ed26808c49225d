#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class CharacterController;
class Rigidbody;
class World;

// A world's physics: the registered colliders in a uniform grid, their trigger contacts, the rigid bodies, and the
// queries. One per world, made on first use on a hidden object that survives scene loads; it steps in the world's
// physics phase (after FixedUpdate): bodies move, then contacts are found and reported.
//
// Contact rules. A contact is a pair of enabled colliders on active objects, at least one a trigger, that overlap.
// A pair that starts to overlap gets Enter at the next step (also when an object was created, moved, teleported or
// enabled inside); a continuing pair gets Stay at every step; a pair that parts, or stops being a trigger contact,
// gets Exit. A collider that leaves because its object is deactivated or destroyed, or because it is destroyed
// itself, ends its pairs with Exit to every partner that stays (the side that leaves hears nothing), at once when it
// leaves outside a step and at the end of the step's reports when a contact handler takes it away; a partner that
// never heard the pair's Enter hears no Exit either. A collider merely disabled drops its pairs without Exit, so
// that switching a volume off and on makes those inside announce themselves again. Each callback goes to
// every component of one object (disabled ones too, so that a handler may enable itself) with the other object's
// collider; exits come first, then entries, then stays, each in the order the pairs were made. Colliders of one
// object, and of an object and its descendants (unless a rigid body lies between them), never make contacts: they
// move as one body.
//
// Cost: a step looks only at the colliders touched since the last one: their object (or one above it) moved or
// changed layer, a shape setting was set, or the collider was destroyed. It hears of these as they happen (it
// watches the objects that carry registered colliders, and the setters tell it), so a collider at rest costs a step
// nothing. Of those touched, only the ones whose shape changed are moved in the grid and tested, against their
// neighbours. The pairs in contact are kept from step to step, each listed with both of its colliders: a step
// retests only the pairs of colliders that moved, and the ordered set changes only where a pair starts or parts.
// Stays are reported only for pairs of which a side handles them. So a step costs what was touched, what moved and
// what is heard, never the count of resting colliders or pairs. A steady step allocates nothing.
class PhysicsWorld final : public Component, public ObjectWatcher {
public:
    static constexpr Vec3 kDefaultGravity = kStandardGravity;

    // The world's physics, made if needed.
    static PhysicsWorld& Of(World& world);
    // The world's physics if it exists; never makes one.
    static PhysicsWorld* Find(World& world);

    void OnDestroy() override;
    // An object carrying registered colliders moved, changed layer or lost a component: its colliders are looked
    // at in the next step.
    void OnWatchedObjectChanged(Object& object) override;

    // One step: integrate bodies over the frame's game time, read transforms, find contacts, report them. Runs in
    // the world's physics phase; call it directly only from a benchmark. Calls from inside a contact callback are
    // ignored.
    void Step();
    // Brings every collider's shape up to date with its transform now. Queries otherwise see the shapes of the last
    // step, except for colliders enabled since, which are placed when they enable.
    void SyncTransforms();

    // Colliders overlapping a sphere, nearest centre first. The pointers are for the current call only.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
        QueryTriggers triggers = QueryTriggers::Collide);
    // The same into caller storage, the nearest that fit; returns how many were written.
    int OverlapSphere(Vec3 center, float radius, std::span<Collider*> results, LayerMask layers = kAllLayers,
        QueryTriggers triggers = QueryTriggers::Collide);
    // The nearest hit along the ray within maxDistance. A ray that starts inside a collider does not hit it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::kInfinity, LayerMask layers = kAllLayers,
        QueryTriggers triggers = QueryTriggers::Collide);
    // Every hit along the ray within maxDistance, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::kInfinity,
        LayerMask layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // Rebuilds the grid with a new cell size (units, default 2); about the size of the common trigger volume.
    void SetCellSize(float units);
    float CellSize() const { return grid.CellSize(); }
    size_t ColliderCount() const { return active.size(); }
    size_t ContactCount() const { return contacts.size(); }
    // The colliders tested against their neighbours after a move, summed over every step so far: the work the
    // contact search does, which its cost follows.
    uint64_t MovedColliderTests() const { return movedColliderTests; }
    int64_t StepCount() const { return stepCount; }

    Vec3 gravity = kDefaultGravity; // Units per second squared, applied to rigid bodies that use gravity.

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    enum class Placement : uint8_t { Grid, Oversized, Nowhere };
    static constexpr uint32_t kNoPair = 0xffffffffu;
    static constexpr uint32_t kNoProxy = Collider::kNoProxy;
    static_assert(kNoProxy == Object::kNoWatch, "an object's watch slot holds a proxy slot or the same none");
    enum class Phase : uint8_t { Exit, Enter, Stay };
    // How a collider leaves the physics world: disabled (its pairs end without a word), or gone with its object
    // deactivated or destroyed (the partners that stay hear Exit).
    enum class Leave : uint8_t { Silently, WithExit };

    struct Proxy {
        HandleId handle;
        HandleId object;
        // Readable while the slot holds this registration: a collider registered leaves (OnDisable) before its
        // memory is freed at the end of a frame, and one destroyed meanwhile shows as not alive.
        Collider* collider = nullptr;
        uint64_t registration = 0; // 0 while the slot is free; never reused otherwise.
        Collider::Pose pose;       // What the shape was placed from.
        uint64_t poseRevision = 0; // The object's pose revision when the pose was read.
        Collider::ShapeKey key;
        WorldShape shape;
        Aabb bounds;
        BroadPhaseGrid::CellRange cells;
        Placement placement = Placement::Nowhere;
        bool isTrigger = false;
        bool isMoved = false; // Shape, trigger flag or layer changed in this step, or newly registered.
        bool isTouched = false; // Listed in touched: to be looked at by the next sync.
        int layer = 0;
        uint32_t nextOfObject = kNoProxy; // The next registered collider of the same object (see Object::WatchSlot).
        uint32_t firstPair = kNoPair; // This registration's pairs in the contact set, linked through the pairs.
        uint32_t activeSlot = 0;
        uint32_t oversizedSlot = 0;
        uint32_t queryStamp = 0;
    };
    // A pair keyed by the two registrations, lower first.
    struct Contact {
        uint64_t low = 0;
        uint64_t high = 0;
        uint32_t lowProxy = 0;
        uint32_t highProxy = 0;
        // Readable while both sides hold their registrations (see Proxy::collider).
        Collider* lowCollider = nullptr;
        Collider* highCollider = nullptr;
        int64_t madeAt = 0; // The step that reported its Enter; that step reports no Stay for it.
        // The next pair of each side's list (see Proxy::firstPair).
        uint32_t nextOfLow = kNoPair;
        uint32_t nextOfHigh = kNoPair;
        bool isRetested = false; // A side moved; set while this step's update has not found the pair again.
        bool isListening = false; // Listed among the pairs of which a side handled stays (see listening).
        bool operator<(const Contact& o) const { return low != o.low ? low < o.low : high < o.high; }
        bool SameKey(const Contact& o) const { return low == o.low && high == o.high; }
    };
    struct ContactEvent {
        Contact pair;
        bool isDelivered = false; // Set as its delivery begins; an event dropped because a side left stays false.
    };
    // A collider that left with its exits still to be heard; readable until the end of the frame it left in.
    struct Departure {
        uint64_t registration = 0;
        Collider* collider = nullptr;
        bool isFromDispatch = false; // Left inside a contact handler of this step's reports.
    };

    void Attach(World& world);
    void Register(Collider& collider);
    void Unregister(Collider& collider, Leave how);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    void IntegrateBodies(float seconds);
    // Lists a registered collider for the next sync (a setter changed it).
    void Touch(Collider& collider);
    void Touch(uint32_t index);
    // The first registered collider of the object, or kNoProxy.
    uint32_t FirstOf(const Object& object) const;
    void UnlinkFromObject(uint32_t index);
    void Sync();
    void Place(uint32_t index);
    void Unplace(uint32_t index);
    void RemoveProxy(uint32_t index);
    // Tests the moved colliders against their neighbours and brings the contact set up to date, listing this
    // step's exits and entries.
    void UpdateContacts();
    // Drops the pairs with a side that has left; their partners' exits were heard as the sides left.
    void DropStalePairs();
    uint32_t FindPair(const Contact& key) const;
    void AddPair(const Contact& pair);
    void RemovePair(uint32_t pair);
    void Unlink(uint32_t proxy, uint32_t pair);
    bool IsListening(const Contact& pair) const;
    void ListListeners();
    static uint32_t& NextPair(Contact& pair, uint32_t proxy)
    {
        return pair.lowProxy == proxy ? pair.nextOfLow : pair.nextOfHigh;
    }
    void Discover(uint32_t moved);
    void Consider(uint32_t a, uint32_t b);
    void Dispatch();
    void DeliverStays();
    bool StillRegistered(const Contact& pair) const;
    void Depart(uint64_t registration, Collider& collider);
    void DrainDepartures();
    bool HeardEntry(const Contact& pair) const;
    void DeliverDepartureExit(const Contact& pair, uint64_t departed, Collider& departedCollider);
    static void Deliver(Phase phase, Collider& self, Collider& other);
    // The Component::kHandlesTrigger* bit of a phase.
    static uint8_t PhaseBit(Phase phase);
    static bool OneBody(const Object& a, const Object& b);

    // Visits each live registered proxy whose cached bounds overlap the box, once.
    template <typename Fn>
    void ForEachNear(const Aabb& box, Fn&& fn);
    template <typename Fn>
    void ForEachOnRay(Vec3 origin, Vec3 direction, float maxDistance, Fn&& fn);
    uint32_t NextQueryStamp();
    bool Accepts(const Proxy& p, LayerMask layers, QueryTriggers triggers) const;
    // Fills the query scratch with the colliders overlapping the sphere, nearest first; returns how many.
    size_t CollectOverlaps(Vec3 center, float radius, LayerMask layers, QueryTriggers triggers);
    // Solid colliders near the box other than self and its own body, as fresh shapes, for a character's move.
    void CollectSolids(const Aabb& box, const Collider& self, std::vector<WorldShape>& out);

    BroadPhaseGrid grid;
    std::vector<Proxy> proxies;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> active;
    std::vector<uint32_t> oversized;
    uint64_t movedColliderTests = 0;
    std::vector<uint32_t> moved;
    // Colliders touched since the last sync (Proxy::isTouched), in no order.
    std::vector<uint32_t> touched;
    // The pairs in contact after the last step: slots (with free ones among them), and the slots in key order.
    std::vector<Contact> pairs;
    std::vector<uint32_t> freePairs;
    std::vector<uint32_t> contacts;
    // The pairs of the set in key order of which a side handled stays when the pair was made or the list was last
    // made anew (whenever a stay handler has joined some object since): a superset of those that handle them now.
    std::vector<uint32_t> listening;
    uint64_t stayHandlersSeen = 0;
    std::vector<Contact> discovered; // This step: pairs found by testing moved colliders, then the new ones of them.
    std::vector<uint32_t> parting;   // This step: pairs of moved colliders not found again.
    std::vector<ContactEvent> events[2]; // This step's exits and entries.
    // Some pair of the set has a side that left since the set was made; the next update drops it.
    bool hasStalePairs = false;
    std::vector<Departure> departures;   // Left, exits not yet heard.
    std::vector<HandleId> bodies;
    Aabb occupied { { 0, 0, 0 }, { 0, 0, 0 } };
    bool hasOccupied = false;
    uint64_t lastRegistration = 0;
    uint32_t queryStamp = 0;
    int64_t stepCount = 0;
    bool isStepping = false;
    bool isDispatching = false;
    bool isDraining = false;
    uint64_t hook = 0;
};

} // namespace engine
