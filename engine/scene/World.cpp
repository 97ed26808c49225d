#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/Misuse.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
constexpr int kAsyncLoadFrames = 3;

// A list lent for the length of one call from a per-thread shelf, so that walks of the tree, which run whenever
// something is activated, deactivated or destroyed, reuse their memory. A call made inside the call (a callback
// activating something) borrows the next list on the shelf.
template <typename T>
class ScratchList final {
public:
    ScratchList()
        : shelf(Shelf())
        , index(shelf.used++)
    {
        if (index == shelf.lists.size())
            shelf.lists.emplace_back();
        shelf.lists[index].clear();
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    ~ScratchList()
    {
        shelf.lists[index].clear();
        --shelf.used;
    }
    std::vector<T>& operator*() { return shelf.lists[index]; }

private:
    struct Lists {
        std::deque<std::vector<T>> lists; // A deque, so that lists lent out stay put while more are added.
        size_t used = 0;
    };
    // The shelf starts with lists for callbacks nested a few deep, each with room for a large tree, so that the
    // first activation of a big prefab in a busy step allocates nothing.
    static constexpr size_t kListsAtStart = 16;
    static constexpr size_t kRoomAtStart = 256;
    static Lists& Shelf()
    {
        thread_local Lists lists = [] {
            Lists made;
            for (size_t i = 0; i < kListsAtStart; ++i)
                made.lists.emplace_back().reserve(kRoomAtStart);
            return made;
        }();
        return lists;
    }
    Lists& shelf;
    size_t index;
};
} // namespace

World* World::Current()
{
    return currentWorld;
}

World::World()
{
    currentWorld = this;
    storage.reserve(1024);
    invokes.reserve(64);
    destroyedObjects.reserve(256);
    destroyedComponents.reserve(256);
}

World::~World()
{
    // A world replaced by a newer one (`world = std::make_unique<World>()`) dies after the new one was made: the
    // new one stays current once this one is gone.
    World* const previous = currentWorld;
    currentWorld = this;
    heldComponents.clear();
    heldObjects.clear();
    // Tear down like a quit: every object goes, OnDisable and OnDestroy run, then the routines' frames are freed.
    // An OnDestroy may make new objects (a singleton looked up once more): they go too, in a few more rounds.
    for (int round = 0; round < 8 && !storage.empty(); ++round) {
        DestroyRoots(RootsToDestroy::All);
        FlushDestroyed();
    }
    // Whatever still stands is freed without callbacks, but its handles are released first: the handle table
    // outlives the world, and a stale handle (a static instance) must read null, not freed memory.
    for (size_t i = 0; i < storage.size(); ++i)
        MarkDestroyed(*storage[i]);
    invokes.clear();
    currentWorld = previous != this ? previous : nullptr;
}

Object& World::CreateObject(std::string_view name, Object* parent)
{
    ++structureRevision;
    storage.push_back(std::unique_ptr<Object>(new Object(*this, name)));
    Object& o = *storage.back();
    o.handle = HandleTable::Register(&o, HandleTable::Kind::Object);
    o.sceneId = activeScene.id;
    if (parent != nullptr && !parent->destroyed) {
        o.parent = parent;
        parent->children.push_back(&o);
    } else {
        roots.push_back(&o);
    }
    if (o.parent != nullptr && o.parent->isStructureWatched)
        ++watchedStructureRevision;
    if (buildDepth > 0) {
        o.buildPending = true;
        buildBatch.push_back(&o);
    } else {
        o.activeInHierarchy = o.activeSelf && (o.parent == nullptr || o.parent->activeInHierarchy);
        o.awoken = o.activeInHierarchy;
    }
    return o;
}

void World::OnComponentAttached(Object& object, Component& component)
{
    if (component.watchesStructure && !object.isStructureWatched) {
        object.isStructureWatched = true;
        object.MarkStructureWatchedAbove();
    }
    NoteStructureChange(object);
    if (object.buildPending)
        return;
    if (object.activeInHierarchy) {
        WakeComponent(component);
        if (!component.destroyed && component.enabled && object.activeInHierarchy)
            EnableComponent(component);
    }
}

void World::BeginBuild()
{
    ++buildDepth;
}

void World::EndBuild()
{
    ++structureRevision;
    ENGINE_ASSERT(buildDepth > 0 && "EndBuild without BeginBuild");
    if (--buildDepth > 0)
        return;
    std::vector<Object*> batch;
    batch.swap(buildBatch);
    // First settle who is active, so Awake can rely on the final active state of the whole batch.
    bool touchesWatched = false;
    for (Object* o : batch) {
        o->buildPending = false;
        o->activeInHierarchy = false;
        touchesWatched = touchesWatched || (!o->destroyed && o->TouchesWatchedStructure());
    }
    if (touchesWatched)
        ++watchedStructureRevision;
    for (Object* o : batch) {
        if (o->destroyed)
            continue;
        bool parentActive = o->parent == nullptr || o->parent->activeInHierarchy;
        o->activeInHierarchy = o->activeSelf && parentActive;
    }
    // Then wake them in creation order. An object may be destroyed or deactivated by an earlier Awake.
    std::vector<HandleId> ids;
    ids.reserve(batch.size());
    for (Object* o : batch)
        ids.push_back(o->handle);
    WakeObjects(ids);
}

void World::WakeObjects(const std::vector<HandleId>& order)
{
    for (HandleId id : order) {
        Object* o = detail::ResolveObject(id);
        if (o == nullptr || !o->activeInHierarchy)
            continue;
        o->awoken = true;
        ScratchList<HandleId> compList;
        std::vector<HandleId>& comps = *compList;
        for (const std::unique_ptr<Component>& c : o->components)
            comps.push_back(c->handle);
        for (HandleId cid : comps) {
            Component* c = detail::ResolveComponent(cid);
            if (c == nullptr || !o->activeInHierarchy)
                continue;
            WakeComponent(*c);
            if (!c->destroyed && c->enabled && o->activeInHierarchy)
                EnableComponent(*c);
        }
    }
}

void World::WakeComponent(Component& c)
{
    if (c.awoken || c.destroyed)
        return;
    c.awoken = true;
    CallbackScope scope(*this);
    c.Awake();
}

void World::EnableComponent(Component& c)
{
    if (c.destroyed || c.enableCalled)
        return;
    c.enableCalled = true;
    {
        CallbackScope scope(*this);
        c.OnEnable();
    }
    if (c.destroyed || !c.enableCalled)
        return;
    if (c.started) {
        AddToLists(c);
    } else if (!c.pendingStart) {
        c.pendingStart = true;
        pendingStarts.push_back(c.handle);
    }
}

void World::DisableComponent(Component& c, bool stopRoutines)
{
    if (stopRoutines)
        StopRoutinesOf(c);
    if (!c.enableCalled)
        return;
    c.enableCalled = false;
    RemoveFromLists(c);
    CallbackScope scope(*this);
    c.OnDisable();
}

void World::StopRoutinesOf(Component& c)
{
    ++c.routineStops;
    std::vector<RoutineHandle> all;
    all.swap(c.routines);
    for (RoutineHandle h : all)
        scheduler.Stop(h);
    // The list keeps its room for the routines started next, unless stopping started some already.
    if (c.routines.empty()) {
        all.clear();
        c.routines.swap(all);
    }
    // Its member routines awaited by routines of other components stop too.
    scheduler.ReleaseAwaitsOf(c.handle);
}

void World::ActivateTree(Object& root)
{
    NoteStructureChange(root);
    // Collect first: callbacks may re-parent, deactivate or destroy.
    ScratchList<HandleId> orderList;
    ScratchList<Object*> stackList;
    std::vector<HandleId>& order = *orderList;
    std::vector<Object*>& stack = *stackList;
    stack.push_back(&root);
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf || o->destroyed || o->activeInHierarchy)
            continue;
        o->activeInHierarchy = true;
        order.push_back(o->handle);
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) {
            if (*it != nullptr)
                stack.push_back(*it);
        }
    }
    WakeObjects(order);
}

void World::DeactivateTree(Object& root)
{
    NoteStructureChange(root);
    ScratchList<HandleId> orderList;
    ScratchList<Object*> stackList;
    std::vector<HandleId>& order = *orderList;
    std::vector<Object*>& stack = *stackList;
    stack.push_back(&root);
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy)
            continue;
        o->activeInHierarchy = false;
        order.push_back(o->handle);
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) {
            if (*it != nullptr)
                stack.push_back(*it);
        }
    }
    for (HandleId id : order) {
        Object* o = detail::ResolveObject(id);
        // An OnDisable may have activated it again (SetActive, SetParent): its components then stay enabled.
        if (o == nullptr || o->activeInHierarchy)
            continue;
        ScratchList<HandleId> compsList; // Lent per object: an OnDisable may deactivate another tree.
        std::vector<HandleId>& comps = *compsList;
        for (const std::unique_ptr<Component>& c : o->components)
            comps.push_back(c->handle);
        for (HandleId cid : comps) {
            if (o->activeInHierarchy)
                break;
            if (Component* c = detail::ResolveComponent(cid))
                DisableComponent(*c, true);
        }
    }
}

void World::AddToLists(Component& c)
{
    if (c.hasUpdate && c.updateSlot < 0) {
        c.updateSlot = static_cast<int>(updateList.size());
        updateList.push_back(&c);
    }
    if (c.hasLateUpdate && c.lateUpdateSlot < 0) {
        c.lateUpdateSlot = static_cast<int>(lateUpdateList.size());
        lateUpdateList.push_back(&c);
    }
    if (c.hasFixedUpdate && c.fixedUpdateSlot < 0) {
        c.fixedUpdateSlot = static_cast<int>(fixedUpdateList.size());
        fixedUpdateList.push_back(&c);
    }
}

void World::RemoveFromLists(Component& c)
{
    if (c.updateSlot >= 0) {
        updateList[static_cast<size_t>(c.updateSlot)] = nullptr;
        c.updateSlot = -1;
        ++updateHoles;
    }
    if (c.lateUpdateSlot >= 0) {
        lateUpdateList[static_cast<size_t>(c.lateUpdateSlot)] = nullptr;
        c.lateUpdateSlot = -1;
        ++lateUpdateHoles;
    }
    if (c.fixedUpdateSlot >= 0) {
        fixedUpdateList[static_cast<size_t>(c.fixedUpdateSlot)] = nullptr;
        c.fixedUpdateSlot = -1;
        ++fixedUpdateHoles;
    }
}

void World::Compact(std::vector<Component*>& list, int Component::*slot, size_t& holes)
{
    if (holes == 0)
        return;
    size_t out = 0;
    for (Component* c : list) {
        if (c == nullptr)
            continue;
        c->*slot = static_cast<int>(out);
        list[out++] = c;
    }
    list.resize(out);
    holes = 0;
}

void World::RunPass(std::vector<Component*>& list, int Component::*slot, void (Component::*call)(), size_t& holes)
{
    // Components that join during the pass sit past the end and run from the next frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (c != nullptr)
            (c->*call)();
    }
    Compact(list, slot, holes);
}

void World::RunPendingStarts()
{
    // Starts can make new objects whose Start must also come before their first Update: loop until settled.
    for (int round = 0; round < 16 && !pendingStarts.empty(); ++round) {
        startScratch.clear();
        startScratch.swap(pendingStarts);
        for (HandleId id : startScratch) {
            Component* c = detail::ResolveComponent(id);
            if (c == nullptr || c->started)
                continue;
            c->pendingStart = false;
            if (!c->IsActiveAndEnabled())
                continue; // Comes back through EnableComponent.
            c->started = true;
            c->Start();
            if (c->IsActiveAndEnabled() && c->enableCalled)
                AddToLists(*c);
        }
    }
    startScratch.clear();
}

void World::MarkDestroyed(Component& c)
{
    if (c.destroyed)
        return;
    c.destroyed = true;
    // The watcher lets go of what it keeps for the component (a collider) before its memory goes.
    c.owner->ReportWatchedChange();
    StopRoutinesOf(c);
    CancelInvokes(c, {}, true);
    RemoveFromLists(c);
    HandleTable::Release(c.handle);
}

void World::MarkDestroyed(Object& root)
{
    ScratchList<Object*> stackList;
    std::vector<Object*>& stack = *stackList;
    stack.push_back(&root);
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (o->destroyed)
            continue;
        o->destroyed = true;
        for (const std::unique_ptr<Component>& c : o->components)
            MarkDestroyed(*c);
        HandleTable::Release(o->handle);
        for (Object* child : o->children) {
            if (child != nullptr)
                stack.push_back(child);
        }
    }
}

void World::DetachFromParent(Object& o)
{
    NoteStructureChange(o);
    if (o.parent != nullptr) {
        o.parent->RemoveChild(o);
    } else {
        auto it = std::find(roots.begin(), roots.end(), &o);
        if (it != roots.end()) {
            if (rootWalks > 0) {
                *it = nullptr;
                ++rootHoles;
            } else {
                roots.erase(it);
            }
        }
    }
    o.parent = nullptr;
}

void World::Destroy(Object& object)
{
    ++structureRevision;
    if (object.destroyed)
        return;
    if (object.TouchesWatchedStructure())
        ++watchedStructureRevision;
    // Remember which components had been enabled: they get OnDisable at the end of the frame.
    MarkDestroyed(object);
    // Keep the parent link for the subtree, but leave the parent's list at once.
    Object* oldParent = object.parent;
    DetachFromParent(object);
    object.parent = oldParent; // Read only to compute nothing; cleared at flush.
    destroyedObjects.push_back(&object);
}

void World::RenewHandles(Object& object)
{
    ENGINE_ASSERT(!object.ActiveInHierarchy() && "renew the handles of a pooled object once it is put away (inactive)");
    if (object.destroyed)
        return;
    for (const std::unique_ptr<Component>& c : object.components) {
        if (c->destroyed)
            continue;
        StopRoutinesOf(*c);
        CancelInvokes(*c, {}, true);
        HandleTable::Release(c->handle);
        c->handle = HandleTable::Register(c.get(), HandleTable::Kind::Component);
        // A start still waiting went by the old handle: the next enable queues it again under the new one.
        c->pendingStart = false;
    }
    HandleTable::Release(object.handle);
    object.handle = HandleTable::Register(&object, HandleTable::Kind::Object);
    ++structureRevision;
}

void World::DestroyRoots(RootsToDestroy which)
{
    ++structureRevision;
    ++watchedStructureRevision;
    // Like Destroy on each root, but the roots leave the list in one pass: one by one, each would be searched for
    // and erased from the front of a long list.
    std::vector<Object*> doomed;
    for (Object* r : roots) {
        if (r != nullptr && (which == RootsToDestroy::All || r->sceneId != kKeptSceneId))
            doomed.push_back(r);
    }
    for (Object* r : doomed) {
        MarkDestroyed(*r);
        destroyedObjects.push_back(r);
    }
    if (rootWalks > 0) {
        for (Object*& r : roots) {
            if (r != nullptr && r->destroyed) {
                r = nullptr;
                ++rootHoles;
            }
        }
    } else {
        std::erase_if(roots, [](const Object* r) { return r == nullptr || r->destroyed; });
    }
}

void World::Destroy(Component& component)
{
    ++structureRevision;
    if (component.destroyed)
        return;
    if (component.owner != nullptr && component.owner->TouchesWatchedStructure())
        ++watchedStructureRevision;
    MarkDestroyed(component);
    destroyedComponents.push_back(&component);
}

void World::KeepAcrossScenes(Object& object)
{
    Object& root = object.Root();
    root.sceneId = kKeptSceneId;
}

void World::FlushDestroyed()
{
    CallbackScope scope(*this);
    // Callbacks may destroy more; keep going until nothing is left.
    // The round's lists are lent and the pending ones copied into them (not swapped: each list keeps the room it
    // was given), so a steady game destroys without touching the heap for them.
    while (!destroyedObjects.empty() || !destroyedComponents.empty()) {
        ScratchList<Component*> compsList;
        std::vector<Component*>& comps = *compsList;
        comps.assign(destroyedComponents.begin(), destroyedComponents.end());
        destroyedComponents.clear();
        for (Component* c : comps) {
            if (c->enableCalled) {
                c->enableCalled = false;
                c->OnDisable();
            }
            if (c->awoken)
                c->OnDestroy();
        }
        for (Component* c : comps) {
            Object* o = c->owner;
            auto it = std::find_if(o->components.begin(), o->components.end(),
                [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it != o->components.end()) {
                if (holdFrees)
                    heldComponents.push_back(std::move(*it));
                o->components.erase(it);
                o->componentContactCallbacks = 0;
                for (const std::unique_ptr<Component>& left : o->components)
                    o->componentContactCallbacks |= left->contactCallbacks;
            }
        }

        ScratchList<Object*> objsList;
        ScratchList<Object*> allList;
        ScratchList<Object*> stackList;
        std::vector<Object*>& objs = *objsList;
        objs.assign(destroyedObjects.begin(), destroyedObjects.end());
        destroyedObjects.clear();
        std::vector<Object*>& all = *allList;
        std::vector<Object*>& stack = *stackList;
        for (Object* root : objs) {
            stack.assign(1, root);
            while (!stack.empty()) {
                Object* o = stack.back();
                stack.pop_back();
                all.push_back(o);
                for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) {
                    if (*it != nullptr)
                        stack.push_back(*it);
                }
            }
        }
        for (Object* o : all) {
            for (const std::unique_ptr<Component>& c : o->components) {
                if (c->enableCalled) {
                    c->enableCalled = false;
                    c->OnDisable();
                }
            }
        }
        for (Object* o : all) {
            for (const std::unique_ptr<Component>& c : o->components) {
                if (c->awoken)
                    c->OnDestroy();
            }
        }
        // Free: remove from storage in one pass. Only what went through the callbacks above goes; objects
        // destroyed by those callbacks wait for the next round.
        for (Object* o : all) {
            o->children.clear();
            o->freeing = true;
        }
        if (holdFrees) {
            for (std::unique_ptr<Object>& p : storage) {
                if (p->freeing)
                    heldObjects.push_back(std::move(p));
            }
            std::erase(storage, nullptr);
        } else {
            std::erase_if(storage, [](const std::unique_ptr<Object>& p) { return p->freeing; });
        }
    }
    refusedComponents.clear();
}

template <typename Fn>
static void ForEachObject(const std::vector<Object*>& roots, const Fn& fn)
{
    std::vector<Object*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (*it != nullptr)
            stack.push_back(*it);
    }
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        fn(*o);
        const ChildList children = o->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
}

Object* World::FindByName(std::string_view nameOrPath) const
{
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (Object* r : roots) {
            if (r != nullptr && r->Name() == rootName && r->ActiveInHierarchy()) {
                Object* found = r->Find(nameOrPath.substr(slash + 1));
                if (found != nullptr && found->ActiveInHierarchy())
                    return found;
            }
        }
        return nullptr;
    }
    const Object* found = nullptr;
    VisitHierarchy([&](const Object& o) {
        if (o.ActiveInHierarchy() && o.Name() == nameOrPath) {
            found = &o;
            return true;
        }
        return false;
    });
    return const_cast<Object*>(found);
}

Object* World::FindWithTag(std::string_view tag) const
{
    const Object* found = nullptr;
    VisitHierarchy([&](const Object& o) {
        if (o.ActiveInHierarchy() && o.Tag() == tag) {
            found = &o;
            return true;
        }
        return false;
    });
    return const_cast<Object*>(found);
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const
{
    std::vector<Object*> out;
    VisitHierarchy([&](const Object& o) {
        if (o.ActiveInHierarchy() && o.Tag() == tag)
            out.push_back(const_cast<Object*>(&o));
        return false;
    });
    return out;
}

HookId World::AddHook(FramePhase phase, std::function<void()> hook)
{
    hooks.push_back(std::make_unique<Hook>(Hook { ++lastHookId, phase, std::move(hook), false }));
    return HookId { lastHookId };
}

void World::RemoveHook(HookId id)
{
    for (const std::unique_ptr<Hook>& h : hooks) {
        if (h->id == id.value && !h->removed) {
            // Only marked: the hook may be the one running.
            h->removed = true;
            hooksRemoved = true;
        }
    }
    DropRemovedHooks();
}

void World::DropRemovedHooks()
{
    if (hookPassDepth > 0 || !hooksRemoved)
        return;
    std::erase_if(hooks, [](const std::unique_ptr<Hook>& h) { return h->removed; });
    hooksRemoved = false;
}

void World::RunHooks(FramePhase phase)
{
    // Hooks added during the pass sit past the count and run from the next one.
    const size_t count = hooks.size();
    ++hookPassDepth;
    for (size_t i = 0; i < count; ++i) {
        Hook& h = *hooks[i];
        if (h.phase == phase && !h.removed && h.fn)
            h.fn();
    }
    --hookPassDepth;
    DropRemovedHooks();
}

void World::AddInvoke(Component& owner, std::string_view name, int64_t delayMicros, int64_t repeatMicros,
    std::function<void()> call)
{
    // A huge delay ends at "never" rather than wrapping round into the past.
    const int64_t due = Time::AddMicros(gameMicros, delayMicros);
    invokes.push_back(InvokeEntry { owner.handle, { InvokeName(name) }, due, repeatMicros, std::move(call), false });
}

void World::CancelInvokes(const Component& owner, std::string_view name, bool allNames)
{
    for (InvokeEntry& e : invokes) {
        if (e.owner == owner.handle && (allNames || e.name.View() == InvokeName(name)))
            e.cancelled = true;
    }
}

bool World::HasInvoke(const Component& owner, std::string_view name) const
{
    for (const InvokeEntry& e : invokes) {
        if (!e.cancelled && e.owner == owner.handle && e.name.View() == InvokeName(name))
            return true;
    }
    return false;
}

void World::RunInvokes()
{
    if (invokes.empty())
        return;
    const size_t count = invokes.size();
    for (size_t i = 0; i < count; ++i) {
        if (invokes[i].cancelled || invokes[i].dueMicros > gameMicros)
            continue;
        if (detail::ResolveComponent(invokes[i].owner) == nullptr) {
            invokes[i].cancelled = true;
            continue;
        }
        // Moved out, not copied (a copy may allocate): the call may add invokes and move the vector, so nothing
        // of it is held across the call. A repeating call goes back unless it was cancelled meanwhile.
        std::function<void()> call = std::move(invokes[i].call);
        const bool repeats = invokes[i].repeatMicros > 0;
        if (repeats)
            invokes[i].dueMicros = Time::AddMicros(invokes[i].dueMicros, invokes[i].repeatMicros);
        else
            invokes[i].cancelled = true;
        call();
        if (repeats && !invokes[i].cancelled)
            invokes[i].call = std::move(call);
    }
    std::erase_if(invokes, [](const InvokeEntry& e) { return e.cancelled; });
}

void World::Step()
{
    currentWorld = this;
    // Nothing of the last immediate switch can still be running here.
    heldComponents.clear();
    heldObjects.clear();
    inFrame = true;
    ++frameCount;
    realMicros += Time::kStepMicros;
    int64_t delta = static_cast<int64_t>(std::llround(static_cast<double>(Time::kStepMicros) * timeScale));
    gameMicros += delta;
    deltaTime = static_cast<float>(static_cast<double>(delta) / 1e6);
    scheduler.SetClock(gameMicros, realMicros, frameCount, Time::kStepMicros, timeScale);
    if (advanceWallClock && Clock::IsSimulated())
        Clock::Advance(static_cast<double>(Time::kStepMicros) / 1e6);

    if (requestedScene >= 0) {
        int index = requestedScene;
        requestedScene = -1;
        (void)SwitchScene(index);
    }
    AdvanceLoads();
    Services::FrameBegin(static_cast<double>(Time::kStepMicros) / 1e6);
    RunHooks(FramePhase::Begin);

    RunPendingStarts();
    RunPass(fixedUpdateList, &Component::fixedUpdateSlot, &Component::FixedUpdate, fixedUpdateHoles);
    RunHooks(FramePhase::Physics);

    RunPendingStarts();
    RunPass(updateList, &Component::updateSlot, &Component::Update, updateHoles);
    scheduler.ResumeDue();
    RunInvokes();

    RunPendingStarts();
    RunPass(lateUpdateList, &Component::lateUpdateSlot, &Component::LateUpdate, lateUpdateHoles);
    RunHooks(FramePhase::Tweens);

    FlushDestroyed();
    RunHooks(FramePhase::End);
    Services::FrameEnd();
    inFrame = false;
}

void World::RunFor(double seconds)
{
    int64_t steps = static_cast<int64_t>(std::llround(seconds * 1e6 / static_cast<double>(Time::kStepMicros)));
    for (int64_t i = 0; i < steps; ++i)
        Step();
}

bool World::RunUntil(double maxSeconds, const std::function<bool()>& predicate)
{
    int64_t steps = static_cast<int64_t>(std::llround(maxSeconds * 1e6 / static_cast<double>(Time::kStepMicros)));
    if (predicate())
        return true;
    for (int64_t i = 0; i < steps; ++i) {
        Step();
        if (predicate())
            return true;
    }
    return false;
}

void World::ForEachLiveComponent(const std::function<void(Component&)>& fn)
{
    std::vector<HandleId> ids;
    ForEachObject(roots, [&](Object& o) {
        if (!o.ActiveInHierarchy())
            return;
        for (const std::unique_ptr<Component>& c : o.Components()) {
            if (c->IsAlive() && c->IsEnabled())
                ids.push_back(c->Handle());
        }
    });
    CallbackScope scope(*this);
    for (HandleId id : ids) {
        if (Component* c = detail::ResolveComponent(id))
            fn(*c);
    }
}

void World::SetPaused(bool value)
{
    currentWorld = this;
    paused = value;
    ForEachLiveComponent([&](Component& c) { c.OnApplicationPause(value); });
    applicationPaused.Raise(value);
    if (value)
        Services::CommitNow();
}

void World::Quit()
{
    currentWorld = this;
    ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
    applicationQuitting.Raise();
    Services::CommitNow();
}

const AsyncLoad& SceneLoad::None()
{
    static const AsyncLoad none { 0.0f, true, false, "no scene load" };
    return none;
}

Status World::CheckSceneIndex(int buildIndex) const
{
    if (sceneSource == nullptr)
        return Status::Error("no scene source is set");
    if (sceneSource->SceneName(buildIndex).empty())
        return Status::Error("no scene has build index " + std::to_string(buildIndex));
    return Status::Ok();
}

Status World::LoadScene(int buildIndex)
{
    Status known = CheckSceneIndex(buildIndex);
    if (!known)
        return known;
    // Switching now would free objects whose code may still be running (the caller's own, a listener's, a
    // routine's): the switch waits for the start of the next step.
    requestedScene = buildIndex;
    // The latest request wins: an asynchronous load still in flight would land after this one.
    SupersedeAsyncLoads();
    return Status::Ok();
}

void World::SupersedeAsyncLoads()
{
    for (PendingLoad& load : loads) {
        load.progress->isDone = true;
        load.progress->isLoaded = false;
        load.progress->error = "superseded by a later scene load";
    }
    loads.clear();
}

Status World::LoadScene(std::string_view sceneName)
{
    if (sceneSource == nullptr)
        return Status::Error("no scene source is set");
    int index = sceneSource->BuildIndexOf(sceneName);
    if (index < 0)
        return Status::Error("no scene is named " + std::string(sceneName));
    return LoadScene(index);
}

Status World::LoadSceneNow(int buildIndex)
{
    Status known = CheckSceneIndex(buildIndex);
    if (!known)
        return known;
    if (inFrame || callbackDepth > 0 || scheduler.IsResuming() || detail::EventRaiseDepth() > 0) {
        Misuse::Report(kRefusedSwitch);
        return Status::Error(kRefusedSwitch);
    }
    requestedScene = -1;
    SupersedeAsyncLoads();
    // The caller may be a method of a component of the scene that goes (the runner cannot tell): what the switch
    // frees is kept until the next step, so that method returns into memory that is still there.
    holdFrees = true;
    Status switched = SwitchScene(buildIndex);
    holdFrees = false;
    return switched;
}

Status World::LoadSceneNow(std::string_view sceneName)
{
    if (sceneSource == nullptr)
        return Status::Error("no scene source is set");
    int index = sceneSource->BuildIndexOf(sceneName);
    if (index < 0)
        return Status::Error("no scene is named " + std::string(sceneName));
    return LoadSceneNow(index);
}

SceneLoad World::LoadSceneAsync(int buildIndex)
{
    PendingLoad load;
    load.buildIndex = buildIndex;
    load.framesLeft = kAsyncLoadFrames;
    load.progress = std::make_shared<AsyncLoad>();
    SceneLoad handle(load.progress);
    loads.push_back(std::move(load));
    return handle;
}

void World::AdvanceLoads()
{
    if (loads.empty())
        return;
    // A newer single-mode load supersedes older ones still in flight: they end without loading anything.
    while (loads.size() > 1) {
        AsyncLoad& old = *loads.front().progress;
        old.isDone = true;
        old.isLoaded = false;
        old.error = "superseded by a later scene load";
        loads.erase(loads.begin());
    }
    PendingLoad& load = loads.front();
    if (load.framesLeft > 0) {
        --load.framesLeft;
        load.progress->progress = 0.9f * static_cast<float>(kAsyncLoadFrames - load.framesLeft)
            / static_cast<float>(kAsyncLoadFrames);
        return;
    }
    PendingLoad done = std::move(load);
    loads.clear();
    Status switched = SwitchScene(done.buildIndex);
    if (!switched)
        done.progress->error = switched.ErrorText();
    done.progress->isLoaded = switched.IsOk();
    done.progress->progress = 1.0f;
    done.progress->isDone = true;
}

Status World::SwitchScene(int buildIndex)
{
    lastSceneError.clear();
    std::string name = sceneSource != nullptr ? sceneSource->SceneName(buildIndex) : std::string {};
    if (name.empty()) {
        lastSceneError = "no scene has build index " + std::to_string(buildIndex);
        ++sceneFailureCount;
        return Status::Error(lastSceneError);
    }
    CallbackScope scope(*this);
    DestroyRoots(RootsToDestroy::NotKept);
    FlushDestroyed();
    Services::CommitNow();
    // A restore after a damage goes back no further than the last scene change.
    Services::BackupNow();

    activeScene = SceneInfo { name, buildIndex, ++lastSceneId };
    BeginBuild();
    Status built = sceneSource->Build(*this, buildIndex);
    EndBuild();
    if (!built) {
        lastSceneError = built.ErrorText();
        ++sceneFailureCount;
        return built;
    }
    sceneLoaded.Raise(activeScene);
    return Status::Ok();
}

} // namespace engine
