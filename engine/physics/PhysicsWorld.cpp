#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/physics/Geometry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

constexpr const char* kHolderName = "(physics)";
// A collider covering more cells than this is kept out of the grid and tested against every moving collider.
constexpr uint64_t kMaxCellsPerCollider = 512;
// Room taken in the grid up front, in entries (one per collider and cell it covers): a full restaurant of about 150
// colliders places up to about 1,400; past this the grid grows to twice what it needs.
constexpr size_t kGridEntriesAhead = 4096;

Ref<PhysicsWorld> cachedPhysics;

bool IsFinite(const Aabb& box)
{
    return box.min.IsFinite() && box.max.IsFinite();
}

// Settings compared bit for bit: cheaper than seven float compares, and a NaN left in place reads as unchanged.
bool SameSettings(const Collider::ShapeKey& a, const Collider::ShapeKey& b)
{
    static_assert(sizeof(Collider::ShapeKey) == 7 * sizeof(float), "the settings hold no padding");
    return std::memcmp(&a, &b, sizeof(Collider::ShapeKey)) == 0;
}


// Scratch storage of the queries, reused so that a steady frame of queries allocates nothing.
struct Candidate {
    float distance;
    uint64_t registration;
    uint32_t proxy;
    Vec3 point;
    Vec3 normal;
    bool operator<(const Candidate& o) const
    {
        return distance != o.distance ? distance < o.distance : registration < o.registration;
    }
};
std::vector<Candidate>& QueryScratch()
{
    static std::vector<Candidate> scratch;
    return scratch;
}

} // namespace

PhysicsWorld* PhysicsWorld::Find(World& world)
{
    if (PhysicsWorld* live = cachedPhysics.Get(); live != nullptr && &live->GetWorld() == &world)
        return live;
    for (Object* root : world.Roots()) {
        if (!root->hidden || root->Name() != kHolderName)
            continue;
        if (PhysicsWorld* found = root->GetComponent<PhysicsWorld>()) {
            cachedPhysics = Ref<PhysicsWorld>(found);
            return found;
        }
    }
    return nullptr;
}

PhysicsWorld& PhysicsWorld::Of(World& world)
{
    if (PhysicsWorld* existing = Find(world))
        return *existing;
    Object& holder = world.CreateObject(kHolderName);
    holder.hidden = true;
    world.KeepAcrossScenes(holder);
    PhysicsWorld& physics = holder.AddComponent<PhysicsWorld>();
    cachedPhysics = Ref<PhysicsWorld>(physics);
    physics.Attach(world);
    return physics;
}

void PhysicsWorld::Attach(World& world)
{
    proxies.reserve(256);
    grid.Reserve(kGridEntriesAhead);
    active.reserve(256);
    pairs.reserve(256);
    freePairs.reserve(256);
    contacts.reserve(256);
    listening.reserve(64);
    discovered.reserve(256);
    parting.reserve(64);
    for (std::vector<ContactEvent>& list : events)
        list.reserve(256);
    moved.reserve(64);
    touched.reserve(64);
    departures.reserve(16);
    world.SetObjectWatcher(this);
    // The hook holds a handle, not this pointer, so a destroyed physics world is simply skipped.
    hook = world.AddHook(FramePhase::Physics, [self = Ref<PhysicsWorld>(this)] {
        if (PhysicsWorld* physics = self.Get())
            physics->Step();
    }).value;
}

void PhysicsWorld::OnDestroy()
{
    GetWorld().RemoveHook(HookId { hook });
    if (GetWorld().GetObjectWatcher() == static_cast<ObjectWatcher*>(this))
        GetWorld().SetObjectWatcher(nullptr);
}

void PhysicsWorld::OnWatchedObjectChanged(Object& object)
{
    for (uint32_t k = FirstOf(object); k != kNoProxy; k = proxies[k].nextOfObject)
        Touch(k);
}

uint32_t PhysicsWorld::FirstOf(const Object& object) const
{
    // The slot may be one an earlier physics world of this world gave the object.
    const uint32_t first = object.WatchSlot();
    if (first >= proxies.size() || proxies[first].registration == 0 || !(proxies[first].object == object.Handle()))
        return kNoProxy;
    return first;
}

void PhysicsWorld::Touch(Collider& collider)
{
    if (collider.proxy < proxies.size()) {
        const Proxy& p = proxies[collider.proxy];
        if (p.registration != 0 && p.collider == &collider)
            Touch(collider.proxy);
    }
}

void PhysicsWorld::Touch(uint32_t index)
{
    Proxy& p = proxies[index];
    if (p.isTouched)
        return;
    p.isTouched = true;
    touched.push_back(index);
}

void PhysicsWorld::UnlinkFromObject(uint32_t index)
{
    Proxy& p = proxies[index];
    Object& object = p.collider->GetObject();
    const uint32_t first = FirstOf(object);
    if (first == index) {
        object.SetWatchSlot(p.nextOfObject);
        return;
    }
    for (uint32_t k = first; k != kNoProxy; k = proxies[k].nextOfObject) {
        if (proxies[k].nextOfObject == index) {
            proxies[k].nextOfObject = p.nextOfObject;
            return;
        }
    }
}

void PhysicsWorld::Register(Collider& collider)
{
    if (collider.proxy < proxies.size()) {
        const Proxy& known = proxies[collider.proxy];
        if (known.registration != 0 && known.collider == &collider)
            return;
    }
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(proxies.size());
        proxies.emplace_back();
    }
    Object& object = collider.GetObject();
    Proxy& p = proxies[index];
    p = Proxy {};
    p.handle = collider.Handle();
    p.object = object.Handle();
    p.collider = &collider;
    p.registration = ++lastRegistration;
    p.pose = Collider::PoseOf(object);
    p.poseRevision = object.PoseRevision();
    p.key = collider.Key();
    p.shape = collider.ShapeAt(p.pose);
    p.bounds = geometry::BoundsOf(p.shape);
    p.isTrigger = collider.isTrigger;
    p.layer = object.Layer();
    p.activeSlot = static_cast<uint32_t>(active.size());
    active.push_back(index);
    // New colliders are tested at the next step like moved ones: that is what reports an object created or
    // enabled inside a volume.
    p.isMoved = true;
    moved.push_back(index);
    Place(index);
    collider.proxy = index;
    // From here on the object tells of its moves, layer changes and destroys.
    p.nextOfObject = FirstOf(object);
    object.SetWatchSlot(index);
}

void PhysicsWorld::Unregister(Collider& collider, Leave how)
{
    if (collider.proxy >= proxies.size())
        return;
    const Proxy& p = proxies[collider.proxy];
    // The slot may have been freed (the collider was destroyed and dropped at a step) and even reused since.
    if (p.registration != 0 && p.collider == &collider) {
        const uint64_t registration = p.registration;
        RemoveProxy(collider.proxy);
        if (how == Leave::WithExit)
            Depart(registration, collider);
    }
    collider.proxy = Collider::kNoProxy;
}

void PhysicsWorld::Register(Rigidbody& body)
{
    if (body.bodySlot < bodies.size() && bodies[body.bodySlot] == body.Handle())
        return;
    body.bodySlot = static_cast<uint32_t>(bodies.size());
    bodies.push_back(body.Handle());
}

void PhysicsWorld::Unregister(Rigidbody& body)
{
    uint32_t slot = body.bodySlot;
    body.bodySlot = Rigidbody::kNoSlot;
    if (slot >= bodies.size() || !(bodies[slot] == body.Handle()))
        return;
    bodies[slot] = bodies.back();
    bodies.pop_back();
    if (slot < bodies.size()) {
        if (Component* moving = detail::ResolveComponent(bodies[slot]))
            static_cast<Rigidbody*>(moving)->bodySlot = slot;
    }
}

void PhysicsWorld::Place(uint32_t index)
{
    Proxy& p = proxies[index];
    if (!IsFinite(p.bounds)) {
        // A transform gone to infinity or NaN: the collider takes part in nothing until it is sane again.
        p.placement = Placement::Nowhere;
        return;
    }
    p.cells = grid.RangeOf(p.bounds);
    if (p.cells.Count() > kMaxCellsPerCollider) {
        p.placement = Placement::Oversized;
        p.oversizedSlot = static_cast<uint32_t>(oversized.size());
        oversized.push_back(index);
    } else {
        p.placement = Placement::Grid;
        grid.Insert(index, p.cells);
    }
    if (!hasOccupied) {
        occupied = p.bounds;
        hasOccupied = true;
    } else {
        occupied = { Vec3::Min(occupied.min, p.bounds.min), Vec3::Max(occupied.max, p.bounds.max) };
    }
}

void PhysicsWorld::Unplace(uint32_t index)
{
    Proxy& p = proxies[index];
    if (p.placement == Placement::Grid) {
        grid.Remove(index, p.cells);
    } else if (p.placement == Placement::Oversized) {
        uint32_t slot = p.oversizedSlot;
        oversized[slot] = oversized.back();
        proxies[oversized[slot]].oversizedSlot = slot;
        oversized.pop_back();
    }
    p.placement = Placement::Nowhere;
}

void PhysicsWorld::RemoveProxy(uint32_t index)
{
    Unplace(index);
    UnlinkFromObject(index);
    Proxy& p = proxies[index];
    uint32_t slot = p.activeSlot;
    active[slot] = active.back();
    proxies[active[slot]].activeSlot = slot;
    active.pop_back();
    if (p.isMoved) {
        auto it = std::find(moved.begin(), moved.end(), index);
        if (it != moved.end()) {
            *it = moved.back();
            moved.pop_back();
        }
    }
    if (p.isTouched) {
        auto it = std::find(touched.begin(), touched.end(), index);
        if (it != touched.end()) {
            *it = touched.back();
            touched.pop_back();
        }
    }
    if (p.firstPair != kNoPair)
        hasStalePairs = true;
    p = Proxy {};
    freeSlots.push_back(index);
}

void PhysicsWorld::SetCellSize(float units)
{
    const size_t room = grid.NodeCapacity();
    grid = BroadPhaseGrid(units);
    grid.Reserve(room);
    oversized.clear();
    hasOccupied = false;
    for (uint32_t index : active) {
        proxies[index].placement = Placement::Nowhere;
        Place(index);
    }
}

void PhysicsWorld::Step()
{
    if (isStepping)
        return;
    isStepping = true;
    ++stepCount;
    IntegrateBodies(GetWorld().DeltaTime());
    Sync();
    // Colliders destroyed since the last step end their pairs of that step first.
    DrainDepartures();
    UpdateContacts();
    isDispatching = true;
    Dispatch();
    isDispatching = false;
    DrainDepartures();
    isStepping = false;
}

void PhysicsWorld::SyncTransforms()
{
    Sync();
}

void PhysicsWorld::IntegrateBodies(float seconds)
{
    for (size_t i = 0; i < bodies.size();) {
        Component* resolved = detail::ResolveComponent(bodies[i]);
        if (resolved == nullptr) {
            // Destroyed this frame; its OnDisable comes at the end of the frame and finds nothing to remove.
            bodies[i] = bodies.back();
            bodies.pop_back();
            continue;
        }
        Rigidbody& body = *static_cast<Rigidbody*>(resolved);
        body.bodySlot = static_cast<uint32_t>(i);
        body.Integrate(seconds, gravity);
        ++i;
    }
}

void PhysicsWorld::Sync()
{
    if (touched.empty())
        return;
    // From the last active slot down, as a walk over every collider would meet them, so that colliders destroyed
    // together depart in the same order whichever was touched first. A destroyed one swaps the last active
    // collider into its slot, and that one has been looked at already.
    std::sort(touched.begin(), touched.end(),
        [&](uint32_t a, uint32_t b) { return proxies[a].activeSlot > proxies[b].activeSlot; });
    for (uint32_t index : touched) {
        Proxy& p = proxies[index];
        p.isTouched = false;
        Collider* collider = p.collider;
        if (!collider->IsAlive()) {
            // Destroyed since the last step; its memory stays until the end of this frame.
            const uint64_t registration = p.registration;
            RemoveProxy(index);
            departures.push_back(Departure { registration, collider, false });
            continue;
        }
        const Object& object = collider->GetObject();
        const Collider::ShapeKey key = collider->Key();
        const bool isPoseKnown = object.PoseRevision() == p.poseRevision;
        const bool isKeyKnown = SameSettings(key, p.key);
        if (isPoseKnown && isKeyKnown && collider->isTrigger == p.isTrigger && object.Layer() == p.layer)
            continue;
        const Collider::Pose pose = isPoseKnown ? p.pose : Collider::PoseOf(object);
        p.poseRevision = object.PoseRevision();
        bool shapeChanged = !(pose == p.pose) || !isKeyKnown;
        if (!shapeChanged && collider->isTrigger == p.isTrigger && object.Layer() == p.layer)
            continue;
        p.isTrigger = collider->isTrigger;
        p.layer = object.Layer();
        if (shapeChanged) {
            p.pose = pose;
            p.key = key;
            WorldShape shape = collider->ShapeAt(pose);
            p.shape = shape;
            Aabb bounds = geometry::BoundsOf(shape);
            BroadPhaseGrid::CellRange cells = IsFinite(bounds) ? grid.RangeOf(bounds) : BroadPhaseGrid::CellRange {};
            bool sameCells = p.placement == Placement::Grid && cells == p.cells && IsFinite(bounds);
            p.bounds = bounds;
            if (!sameCells) {
                Unplace(index);
                Place(index);
            }
        }
        if (!p.isMoved) {
            p.isMoved = true;
            moved.push_back(index);
        }
    }
    touched.clear();
}

void PhysicsWorld::UpdateContacts()
{
    for (std::vector<ContactEvent>& list : events)
        list.clear();
    discovered.clear();
    parting.clear();
    if (hasStalePairs)
        DropStalePairs();
    // Pairs whose two sides stood still keep their state without a test; pairs with a moved side are found again.
    for (uint32_t m : moved) {
        for (uint32_t k = proxies[m].firstPair; k != kNoPair; k = NextPair(pairs[k], m))
            pairs[k].isRetested = true;
    }
    movedColliderTests += moved.size();
    for (uint32_t m : moved)
        Discover(m);
    std::sort(discovered.begin(), discovered.end());
    size_t fresh = 0;
    for (const Contact& d : discovered) {
        if (uint32_t known = FindPair(d); known != kNoPair)
            pairs[known].isRetested = false;
        else
            discovered[fresh++] = d;
    }
    discovered.resize(fresh);
    for (uint32_t m : moved) {
        for (uint32_t k = proxies[m].firstPair; k != kNoPair; k = NextPair(pairs[k], m)) {
            if (pairs[k].isRetested) {
                pairs[k].isRetested = false;
                parting.push_back(k);
            }
        }
    }
    std::sort(parting.begin(), parting.end(), [&](uint32_t a, uint32_t b) { return pairs[a] < pairs[b]; });
    for (uint32_t k : parting) {
        events[static_cast<size_t>(Phase::Exit)].push_back(ContactEvent { pairs[k] });
        RemovePair(k);
    }
    for (Contact& d : discovered) {
        d.madeAt = stepCount;
        events[static_cast<size_t>(Phase::Enter)].push_back(ContactEvent { d });
        AddPair(d);
    }
    for (uint32_t m : moved)
        proxies[m].isMoved = false;
    moved.clear();
}

void PhysicsWorld::DropStalePairs()
{
    size_t kept = 0;
    for (uint32_t k : contacts) {
        const Contact& c = pairs[k];
        const bool isLowThere = proxies[c.lowProxy].registration == c.low;
        const bool isHighThere = proxies[c.highProxy].registration == c.high;
        if (isLowThere && isHighThere) {
            contacts[kept++] = k;
            continue;
        }
        if (isLowThere)
            Unlink(c.lowProxy, k);
        if (isHighThere)
            Unlink(c.highProxy, k);
        pairs[k].isListening = false;
        freePairs.push_back(k);
    }
    contacts.resize(kept);
    std::erase_if(listening, [&](uint32_t k) { return !pairs[k].isListening; });
    hasStalePairs = false;
}

uint32_t PhysicsWorld::FindPair(const Contact& key) const
{
    // One side moved, and the moved side's list holds the pair if it is known.
    const uint32_t side = proxies[key.lowProxy].isMoved ? key.lowProxy : key.highProxy;
    for (uint32_t k = proxies[side].firstPair; k != kNoPair;) {
        const Contact& c = pairs[k];
        if (c.SameKey(key))
            return k;
        k = c.lowProxy == side ? c.nextOfLow : c.nextOfHigh;
    }
    return kNoPair;
}

void PhysicsWorld::AddPair(const Contact& pair)
{
    uint32_t k;
    if (!freePairs.empty()) {
        k = freePairs.back();
        freePairs.pop_back();
    } else {
        k = static_cast<uint32_t>(pairs.size());
        pairs.emplace_back();
    }
    Contact& c = pairs[k];
    c = pair;
    c.isRetested = false;
    c.nextOfLow = proxies[c.lowProxy].firstPair;
    proxies[c.lowProxy].firstPair = k;
    c.nextOfHigh = proxies[c.highProxy].firstPair;
    proxies[c.highProxy].firstPair = k;
    auto at = std::upper_bound(
        contacts.begin(), contacts.end(), c, [&](const Contact& key, uint32_t other) { return key < pairs[other]; });
    contacts.insert(at, k);
    c.isListening = IsListening(c);
    if (c.isListening) {
        auto place = std::upper_bound(listening.begin(), listening.end(), c,
            [&](const Contact& key, uint32_t other) { return key < pairs[other]; });
        listening.insert(place, k);
    }
}

void PhysicsWorld::RemovePair(uint32_t k)
{
    const Contact& c = pairs[k];
    Unlink(c.lowProxy, k);
    Unlink(c.highProxy, k);
    auto at = std::lower_bound(
        contacts.begin(), contacts.end(), c, [&](uint32_t other, const Contact& key) { return pairs[other] < key; });
    if (at != contacts.end() && *at == k)
        contacts.erase(at);
    if (c.isListening) {
        auto place = std::lower_bound(listening.begin(), listening.end(), c,
            [&](uint32_t other, const Contact& key) { return pairs[other] < key; });
        if (place != listening.end() && *place == k)
            listening.erase(place);
        pairs[k].isListening = false;
    }
    freePairs.push_back(k);
}

void PhysicsWorld::Unlink(uint32_t proxy, uint32_t k)
{
    uint32_t* link = &proxies[proxy].firstPair;
    while (*link != kNoPair && *link != k)
        link = &NextPair(pairs[*link], proxy);
    if (*link == k)
        *link = NextPair(pairs[k], proxy);
}

void PhysicsWorld::Discover(uint32_t m)
{
    const Proxy& pm = proxies[m];
    // A pair of two moved colliders is tested once, from the lower slot.
    auto skip = [&](uint32_t o) { return o == m || (proxies[o].isMoved && o < m); };
    if (pm.placement == Placement::Nowhere)
        return;
    if (pm.placement == Placement::Oversized) {
        for (uint32_t o : active) {
            if (!skip(o))
                Consider(m, o);
        }
        return;
    }
    grid.ForEachIn(pm.cells, [&](uint32_t o, int32_t x, int32_t y, int32_t z) {
        if (skip(o))
            return;
        const Proxy& po = proxies[o];
        // Two colliders may share many cells; the pair counts only in the first cell both cover.
        if (x != std::max(pm.cells.x0, po.cells.x0) || y != std::max(pm.cells.y0, po.cells.y0)
            || z != std::max(pm.cells.z0, po.cells.z0))
            return;
        // The cheap half of Consider's tests, here where the neighbour is at hand: most neighbours end at one of them.
        if ((!pm.isTrigger && !po.isTrigger) || !pm.bounds.Overlaps(po.bounds))
            return;
        Consider(m, o);
    });
    for (uint32_t o : oversized) {
        if (!skip(o))
            Consider(m, o);
    }
}

void PhysicsWorld::Consider(uint32_t a, uint32_t b)
{
    const Proxy& pa = proxies[a];
    const Proxy& pb = proxies[b];
    if (pa.registration == 0 || pb.registration == 0 || pa.placement == Placement::Nowhere
        || pb.placement == Placement::Nowhere)
        return;
    if (!pa.isTrigger && !pb.isTrigger)
        return; // Solid against solid reports nothing; the character controller handles solids itself.
    if (pa.object == pb.object || !pa.bounds.Overlaps(pb.bounds) || !geometry::Overlap(pa.shape, pb.shape))
        return;
    if (OneBody(pa.collider->GetObject(), pb.collider->GetObject()))
        return;
    if (pa.registration < pb.registration)
        discovered.push_back(Contact { pa.registration, pb.registration, a, b, pa.collider, pb.collider });
    else
        discovered.push_back(Contact { pb.registration, pa.registration, b, a, pb.collider, pa.collider });
}

bool PhysicsWorld::OneBody(const Object& a, const Object& b)
{
    if (&a == &b)
        return true;
    // lower hangs below upper: they are one body unless a rigid body on the way makes lower its own.
    auto joined = [](const Object& lower, const Object& upper) {
        for (const Object* o = &lower; o != nullptr && o != &upper; o = o->Parent()) {
            if (o->GetComponent<Rigidbody>() != nullptr)
                return false;
        }
        return true;
    };
    if (b.IsChildOf(a))
        return joined(b, a);
    if (a.IsChildOf(b))
        return joined(a, b);
    return false;
}

bool PhysicsWorld::StillRegistered(const Contact& pair) const
{
    return proxies[pair.lowProxy].registration == pair.low && proxies[pair.highProxy].registration == pair.high;
}

uint8_t PhysicsWorld::PhaseBit(Phase phase)
{
    switch (phase) {
    case Phase::Enter:
        return Component::kHandlesTriggerEnter;
    case Phase::Stay:
        return Component::kHandlesTriggerStay;
    case Phase::Exit:
        return Component::kHandlesTriggerExit;
    }
    return 0;
}

void PhysicsWorld::Dispatch()
{
    // Exits first, then entries, then stays; each in the order the pairs were made. Handlers may disable, destroy,
    // move or create colliders: an event whose side was disabled or destroyed by an earlier handler is dropped. Once
    // one side has heard an event, the other hears it too unless it was destroyed meanwhile.
    for (Phase phase : { Phase::Exit, Phase::Enter }) {
        std::vector<ContactEvent>& list = events[static_cast<size_t>(phase)];
        const uint8_t bit = PhaseBit(phase);
        for (size_t k = 0; k < list.size(); ++k) {
            const Contact e = list[k].pair;
            if (!StillRegistered(e))
                continue;
            list[k].isDelivered = true;
            if (!e.lowCollider->GetObject().HandlesContact(bit) && !e.highCollider->GetObject().HandlesContact(bit))
                continue;
            Deliver(phase, *e.lowCollider, *e.highCollider);
            Deliver(phase, *e.highCollider, *e.lowCollider);
        }
    }
    DeliverStays();
}

bool PhysicsWorld::IsListening(const Contact& pair) const
{
    const uint8_t bit = PhaseBit(Phase::Stay);
    return pair.lowCollider->GetObject().HandlesContact(bit) || pair.highCollider->GetObject().HandlesContact(bit);
}

void PhysicsWorld::ListListeners()
{
    listening.clear();
    for (uint32_t k : contacts) {
        pairs[k].isListening = IsListening(pairs[k]);
        if (pairs[k].isListening)
            listening.push_back(k);
    }
}

void PhysicsWorld::DeliverStays()
{
    // The set does not change while handlers run (only an update between dispatches changes it), and every pair in
    // it had both sides registered when it was made, so both colliders stay readable to the end of the frame.
    // Most stays are between volumes and walkers that handle none: only the pairs listed as listening are visited,
    // until a handler gives some object a stay handler; from there on every later pair of the set is looked at.
    if (Object::StayHandlersJoined() != stayHandlersSeen) {
        stayHandlersSeen = Object::StayHandlersJoined();
        ListListeners();
    }
    auto deliver = [&](const Contact& c) {
        if (c.madeAt == stepCount || !IsListening(c) || !StillRegistered(c))
            return;
        Collider& low = *c.lowCollider;
        Collider& high = *c.highCollider;
        Deliver(Phase::Stay, low, high);
        Deliver(Phase::Stay, high, low);
    };
    for (size_t k = 0; k < listening.size(); ++k) {
        const Contact& c = pairs[listening[k]];
        deliver(c);
        if (Object::StayHandlersJoined() == stayHandlersSeen)
            continue;
        auto next = std::upper_bound(contacts.begin(), contacts.end(), c,
            [&](const Contact& key, uint32_t other) { return key < pairs[other]; });
        for (size_t i = static_cast<size_t>(next - contacts.begin()); i < contacts.size(); ++i)
            deliver(pairs[contacts[i]]);
        return;
    }
}

void PhysicsWorld::Depart(uint64_t registration, Collider& collider)
{
    departures.push_back(Departure { registration, &collider, isDispatching });
    // Inside a step the step hears them once its reports are out; a drain under way takes this one in its turn.
    if (!isStepping && !isDraining)
        DrainDepartures();
}

bool PhysicsWorld::HeardEntry(const Contact& pair) const
{
    // A pair made in the last dispatch whose Enter was dropped (a side left before its turn) was never heard.
    const std::vector<ContactEvent>& entries = events[static_cast<size_t>(Phase::Enter)];
    for (const ContactEvent& e : entries) {
        if (e.pair.SameKey(pair))
            return e.isDelivered;
    }
    return true;
}

void PhysicsWorld::DrainDepartures()
{
    if (isDraining)
        return;
    isDraining = true;
    // Handlers may take more colliders away meanwhile; they join the queue and are heard in this pass.
    for (size_t k = 0; k < departures.size(); ++k) {
        const Departure d = departures[k];
        // Between steps, and for colliders destroyed before this step's diff, the pairs of the last step.
        for (size_t i = 0; i < contacts.size(); ++i) {
            const Contact c = pairs[contacts[i]];
            if ((c.low == d.registration || c.high == d.registration) && HeardEntry(c))
                DeliverDepartureExit(c, d.registration, *d.collider);
        }
        if (!d.isFromDispatch)
            continue;
        // Pairs that parted in this step and whose Exit was dropped because this side left before its turn.
        std::vector<ContactEvent>& exits = events[static_cast<size_t>(Phase::Exit)];
        for (size_t i = 0; i < exits.size(); ++i) {
            if (exits[i].isDelivered || (exits[i].pair.low != d.registration && exits[i].pair.high != d.registration))
                continue;
            exits[i].isDelivered = true;
            const Contact c = exits[i].pair;
            DeliverDepartureExit(c, d.registration, *d.collider);
        }
    }
    departures.clear();
    isDraining = false;
}

void PhysicsWorld::DeliverDepartureExit(const Contact& pair, uint64_t departed, Collider& departedCollider)
{
    const bool isLowGone = pair.low == departed;
    const uint32_t stayerProxy = isLowGone ? pair.highProxy : pair.lowProxy;
    const uint64_t stayerRegistration = isLowGone ? pair.high : pair.low;
    // A partner that has left as well hears nothing.
    if (proxies[stayerProxy].registration != stayerRegistration)
        return;
    Collider* stayer = proxies[stayerProxy].collider;
    if (!stayer->IsAlive() || stayer->GetObject().IsDestroyed() || !stayer->GetObject().ActiveInHierarchy())
        return;
    Object& object = stayer->GetObject();
    if (!object.HandlesContact(Component::kHandlesTriggerExit))
        return;
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) {
        if (!stayer->IsAlive() || object.IsDestroyed() || i >= object.Components().size())
            return;
        Component* target = object.Components()[i].get();
        if (target->IsAlive() && target->HandlesContact(Component::kHandlesTriggerExit))
            target->OnTriggerExit(departedCollider);
    }
}

void PhysicsWorld::Deliver(Phase phase, Collider& self, Collider& other)
{
    // Memory is freed only at the end of the frame, so both colliders and the object stay readable through the
    // dispatch; what a handler destroys shows in the flags read below. Components leave the list at the end of the
    // frame too, so indices below the count stay put; components added by a handler hear from the next step.
    Object& object = self.GetObject();
    const uint8_t bit = PhaseBit(phase);
    if (!object.HandlesContact(bit))
        return;
    const size_t count = object.Components().size();
    for (size_t i = 0; i < count; ++i) {
        if (!self.IsAlive() || object.IsDestroyed() || !other.IsAlive() || i >= object.Components().size())
            return;
        // Like the engine the game was made for, disabled components hear contacts too, so that a handler may
        // enable itself in response. For the same reason an event raised while the object was active reaches all
        // its components even when an earlier one deactivates the object; only destroying it stops the event.
        Component* target = object.Components()[i].get();
        if (!target->IsAlive() || !target->HandlesContact(bit))
            continue;
        switch (phase) {
        case Phase::Enter:
            target->OnTriggerEnter(other);
            break;
        case Phase::Stay:
            target->OnTriggerStay(other);
            break;
        case Phase::Exit:
            target->OnTriggerExit(other);
            break;
        }
    }
}

uint32_t PhysicsWorld::NextQueryStamp()
{
    if (++queryStamp == 0) {
        for (Proxy& p : proxies)
            p.queryStamp = 0;
        queryStamp = 1;
    }
    return queryStamp;
}

bool PhysicsWorld::Accepts(const Proxy& p, LayerMask layers, QueryTriggers triggers) const
{
    if (p.registration == 0 || p.placement == Placement::Nowhere)
        return false;
    // Flags are read live: a door switched solid this frame blocks at once.
    const Collider* collider = p.collider;
    if (!collider->IsAlive())
        return false;
    if (triggers == QueryTriggers::Ignore && collider->isTrigger)
        return false;
    return (LayerBit(collider->Layer()) & layers) != 0;
}

template <typename Fn>
void PhysicsWorld::ForEachNear(const Aabb& box, Fn&& fn)
{
    if (!IsFinite(box))
        return;
    uint32_t stamp = NextQueryStamp();
    auto visit = [&](uint32_t index) {
        Proxy& p = proxies[index];
        if (p.queryStamp == stamp)
            return;
        p.queryStamp = stamp;
        if (p.bounds.Overlaps(box))
            fn(index, p);
    };
    for (uint32_t index : oversized)
        visit(index);
    BroadPhaseGrid::CellRange range = grid.RangeOf(box);
    if (range.Count() > active.size()) {
        // A query larger than the population: testing each collider is cheaper than walking the cells.
        for (size_t i = 0; i < active.size(); ++i) {
            if (proxies[active[i]].placement == Placement::Grid)
                visit(active[i]);
        }
        return;
    }
    grid.ForEachIn(range, [&](uint32_t index, int32_t, int32_t, int32_t) { visit(index); });
}

template <typename Fn>
void PhysicsWorld::ForEachOnRay(Vec3 origin, Vec3 direction, float maxDistance, Fn&& fn)
{
    uint32_t stamp = NextQueryStamp();
    float stopAt = Mathf::kInfinity;
    auto visit = [&](uint32_t index) {
        Proxy& p = proxies[index];
        if (p.queryStamp == stamp)
            return;
        p.queryStamp = stamp;
        fn(index, p, stopAt);
    };
    for (uint32_t index : oversized)
        visit(index);
    if (!hasOccupied)
        return;
    // Clip the ray to the space colliders have occupied, which also makes an endless ray finite.
    float t0 = 0.0f;
    float t1 = maxDistance;
    const float o[3] = { origin.x, origin.y, origin.z };
    const float d[3] = { direction.x, direction.y, direction.z };
    const float lo[3] = { occupied.min.x, occupied.min.y, occupied.min.z };
    const float hi[3] = { occupied.max.x, occupied.max.y, occupied.max.z };
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis])
                return;
            continue;
        }
        float ta = (lo[axis] - o[axis]) / d[axis];
        float tb = (hi[axis] - o[axis]) / d[axis];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return;
    }
    Vec3 a = origin + direction * t0;
    Vec3 b = origin + direction * t1;
    int32_t cell[3] = { grid.CellOf(a.x), grid.CellOf(a.y), grid.CellOf(a.z) };
    const int32_t last[3] = { grid.CellOf(b.x), grid.CellOf(b.y), grid.CellOf(b.z) };
    uint64_t span = 1;
    for (int axis = 0; axis < 3; ++axis)
        span += static_cast<uint64_t>(std::abs(static_cast<int64_t>(last[axis]) - cell[axis]));
    if (span > active.size()) {
        for (size_t i = 0; i < active.size(); ++i) {
            if (proxies[active[i]].placement == Placement::Grid)
                visit(active[i]);
        }
        return;
    }
    // Walk the cells the ray passes through, in order, so that the nearest hit can stop the walk early.
    const float size = grid.CellSize();
    int32_t step[3];
    float tMax[3];
    float tDelta[3];
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            step[axis] = 0;
            tMax[axis] = Mathf::kInfinity;
            tDelta[axis] = Mathf::kInfinity;
            continue;
        }
        step[axis] = d[axis] > 0 ? 1 : -1;
        float boundary = static_cast<float>(cell[axis] + (step[axis] > 0 ? 1 : 0)) * size;
        tMax[axis] = (boundary - o[axis]) / d[axis];
        tDelta[axis] = size / std::fabs(d[axis]);
    }
    for (uint64_t visited = 0; visited <= span + 2; ++visited) {
        grid.ForEachInCell(cell[0], cell[1], cell[2], [&](uint32_t index, int32_t, int32_t, int32_t) { visit(index); });
        int axis = tMax[0] < tMax[1] ? (tMax[0] < tMax[2] ? 0 : 2) : (tMax[1] < tMax[2] ? 1 : 2);
        float next = tMax[axis];
        if (next > t1 || stopAt <= next)
            return;
        cell[axis] += step[axis];
        tMax[axis] += tDelta[axis];
    }
}

size_t PhysicsWorld::CollectOverlaps(Vec3 center, float radius, LayerMask layers, QueryTriggers triggers)
{
    std::vector<Candidate>& hits = QueryScratch();
    hits.clear();
    if (!center.IsFinite() || !(radius >= 0.0f) || !std::isfinite(radius))
        return 0;
    WorldShape probe;
    probe.kind = ShapeKind::Sphere;
    probe.center = center;
    probe.radius = radius;
    ForEachNear(geometry::BoundsOf(probe), [&](uint32_t index, const Proxy& p) {
        if (Accepts(p, layers, triggers) && geometry::Overlap(probe, p.shape))
            hits.push_back(Candidate { (p.shape.center - center).SqrLength(), p.registration, index, {}, {} });
    });
    std::sort(hits.begin(), hits.end());
    return hits.size();
}

int PhysicsWorld::OverlapSphere(
    Vec3 center, float radius, std::span<Collider*> results, LayerMask layers, QueryTriggers triggers)
{
    size_t count = std::min(CollectOverlaps(center, radius, layers, triggers), results.size());
    const std::vector<Candidate>& hits = QueryScratch();
    for (size_t i = 0; i < count; ++i)
        results[i] = proxies[hits[i].proxy].collider;
    return static_cast<int>(count);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, LayerMask layers, QueryTriggers triggers)
{
    std::vector<Collider*> out(CollectOverlaps(center, radius, layers, triggers));
    const std::vector<Candidate>& hits = QueryScratch();
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = proxies[hits[i].proxy].collider;
    return out;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layers, QueryTriggers triggers)
{
    if (!ray.origin.IsFinite() || !ray.direction.IsFinite() || ray.direction.SqrLength() < 1e-12f
        || !(maxDistance >= 0.0f))
        return false;
    Vec3 direction = ray.direction.Normalized();
    bool isHit = false;
    Candidate best { Mathf::kInfinity, 0, 0, {}, {} };
    ForEachOnRay(ray.origin, direction, maxDistance, [&](uint32_t index, const Proxy& p, float& stopAt) {
        float distance = 0.0f;
        Vec3 normal;
        if (!Accepts(p, layers, triggers)
            || !geometry::Raycast(p.shape, ray.origin, direction, maxDistance, distance, normal))
            return;
        Candidate c { distance, p.registration, index, ray.origin + direction * distance, normal };
        if (!isHit || c < best) {
            best = c;
            isHit = true;
            stopAt = distance;
        }
    });
    if (!isHit)
        return false;
    hit.collider = proxies[best.proxy].collider;
    hit.distance = best.distance;
    hit.point = best.point;
    hit.normal = best.normal;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(
    const Ray& ray, float maxDistance, LayerMask layers, QueryTriggers triggers)
{
    std::vector<RaycastHit> out;
    if (!ray.origin.IsFinite() || !ray.direction.IsFinite() || ray.direction.SqrLength() < 1e-12f
        || !(maxDistance >= 0.0f))
        return out;
    Vec3 direction = ray.direction.Normalized();
    std::vector<Candidate>& hits = QueryScratch();
    hits.clear();
    ForEachOnRay(ray.origin, direction, maxDistance, [&](uint32_t index, const Proxy& p, float&) {
        float distance = 0.0f;
        Vec3 normal;
        if (Accepts(p, layers, triggers)
            && geometry::Raycast(p.shape, ray.origin, direction, maxDistance, distance, normal))
            hits.push_back(Candidate { distance, p.registration, index, ray.origin + direction * distance, normal });
    });
    std::sort(hits.begin(), hits.end());
    out.reserve(hits.size());
    for (const Candidate& c : hits)
        out.push_back(RaycastHit { proxies[c.proxy].collider, c.point, c.normal, c.distance });
    return out;
}

void PhysicsWorld::CollectSolids(const Aabb& box, const Collider& self, std::vector<WorldShape>& out)
{
    out.clear();
    const Object& selfObject = self.GetObject();
    ForEachNear(box, [&](uint32_t, const Proxy& p) {
        Collider* other = p.collider;
        if (!other->IsAlive() || other == &self || other->isTrigger || OneBody(selfObject, other->GetObject()))
            return;
        // Fresh from the transform: a solid moved since the last step blocks where it stands now.
        out.push_back(other->ShapeAt(Collider::PoseOf(other->GetObject())));
    });
}

} // namespace engine
