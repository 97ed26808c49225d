#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/InlineText.h"
#include "engine/core/Result.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneSource.h"

namespace engine {

// The points of a frame where engine services (physics, tweens, platform services, saving) do their work.
enum class FramePhase {
    Begin,   // Before anything else: platform services deliver what arrived (network, SDK timers).
    Physics, // After FixedUpdate: contacts and bodies.
    Tweens,  // After LateUpdate.
    End,     // After end-of-frame destroys: saving, frame capture.
};

struct HookId final {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

struct SceneInfo final {
    std::string name;
    int buildIndex = -1;
    int id = 0;
};

// An asynchronous scene load: progress rises to 0.9 over a few frames, then the scene replaces the loaded ones and
// isDone turns true (progress 1).
struct AsyncLoad final {
    float progress = 0.0f;
    bool isDone = false;
    bool isLoaded = false; // Done and the scene was built.
    // Why a done load is not loaded: the scene could not be built, or a later load superseded this one.
    std::string error;
};

// The caller's handle to an asynchronous load. It stays valid however many loads follow (and after the world has
// gone): it reads the load's own outcome, never another's. A default handle reads as done and not loaded.
class SceneLoad final {
public:
    SceneLoad() = default;
    const AsyncLoad* operator->() const { return state != nullptr ? state.get() : &None(); }
    const AsyncLoad& operator*() const { return *operator->(); }
    bool IsDone() const { return operator->()->isDone; }
    bool IsLoaded() const { return operator->()->isLoaded; }
    float Progress() const { return operator->()->progress; }
    const std::string& Error() const { return operator->()->error; }

private:
    friend class World;
    explicit SceneLoad(std::shared_ptr<const AsyncLoad> s)
        : state(std::move(s))
    {
    }
    static const AsyncLoad& None();
    std::shared_ptr<const AsyncLoad> state;
};

// The world owns every scene object and runs the frame: fixed steps of 0.01 s in the order FixedUpdate, physics,
// Update, routines and delayed calls, LateUpdate, tweens, end-of-frame destroys, saving.
class World final {
public:
    static constexpr int kKeptSceneId = -1;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the game runs in; one at a time.
    static World* Current();

    // Objects. Outside a build batch a new object is active at once and components added to it wake at once.
    Object& CreateObject(std::string_view name, Object* parent = nullptr);
    // Takes effect at once for the game (no longer found, handles null, routines stopped, delayed calls cancelled);
    // OnDisable, OnDestroy and the free happen at the end of the frame.
    void Destroy(Object& object);
    void Destroy(Component& component);
    // For pools: gives an inactive object and its own components new handles, so that every handle kept to them reads
    // null from now on, as after a destroy, while the object stays to be handed out again. Their routines stop and
    // their delayed calls are cancelled, as a destroy would do; the object's children keep their handles. Tweens
    // are found by handle: kill the object's before renewing.
    void RenewHandles(Object& object);
    // Marks a root object (or the root of the given object) to survive scene loads.
    void KeepAcrossScenes(Object& object);

    // Build batches: objects made between these calls wake together at EndBuild, in creation order, depth first.
    void BeginBuild();
    void EndBuild();
    bool IsBuilding() const { return buildDepth > 0; }

    // Finds. "First" means in hierarchy order: roots in creation order, each depth first.
    template <typename T>
    T* FindFirst() const;
    template <typename T>
    std::vector<T*> FindAll(bool includeInactive = true) const;
    // The first active object with this name, or with this path of names ("HUD/CoinText") from a root.
    Object* FindByName(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    // A loop over this may destroy, re-parent or make roots: each root is visited once (see ChildList).
    ChildList Roots() const { return ChildList(*this); }
    size_t ObjectCount() const { return storage.size(); }
    // Grows whenever the shape of the scene changes: an object made, destroyed, re-parented, re-ordered, activated
    // or deactivated, a component added or destroyed. Caches of the hierarchy compare it to know they are stale.
    uint64_t StructureRevision() const { return structureRevision; }
    // Grows with the structure changes that touch watched objects (those with a component that asks for it, as the
    // UI's rects do): a change of such an object, of an object above one, or of a child of one. Objects coming and
    // going elsewhere (trash, customers) leave it be, and so the caches of the UI keep.
    uint64_t WatchedStructureRevision() const { return watchedStructureRevision; }

    // Frames.
    void Step();
    void RunFor(double seconds);
    // Steps until the predicate holds or the time runs out; true when it held.
    bool RunUntil(double maxSeconds, const std::function<bool()>& predicate);

    // The application's pause, resume and quit, as the window or a test reports them.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    void Quit();
    Event<bool> applicationPaused; // Raised after the components' OnApplicationPause.
    Event<> applicationQuitting;   // Raised after the components' OnApplicationQuit.

    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId id);

    // Scenes.
    void SetSceneSource(SceneSource* source) { sceneSource = source; }
    SceneSource* GetSceneSource() const { return sceneSource; }
    // Asks for a scene switch at the start of the next step, whoever asks and from wherever (a callback, a button
    // listener pressed from code, a routine): nothing is freed under its caller. An unknown scene is an error at
    // once. Single mode: everything not kept across scenes goes first. The last request of a step wins.
    Status LoadScene(int buildIndex);
    Status LoadScene(std::string_view sceneName);
    // The runner's own switch, at once: for the app's first scene and for tests, between steps. Refused with an
    // error (and reported) inside a step, a component callback, an event's handlers (a button clicked from code) or
    // a routine's first stretch, where it would free running code. Called from a method of a component between
    // steps, it switches, but what it frees stays in memory until the next step. It supersedes asynchronous loads.
    Status LoadSceneNow(int buildIndex);
    Status LoadSceneNow(std::string_view sceneName);
    // Loads over a few frames; a later load supersedes one still in flight (done, not loaded, with a reason).
    SceneLoad LoadSceneAsync(int buildIndex);
    const SceneInfo& ActiveScene() const { return activeScene; }
    Event<const SceneInfo&> sceneLoaded;
    // The last scene build error, for the runner to report.
    const std::string& LastSceneError() const { return lastSceneError; }
    // Scene loads that failed so far; the runner ends a run whose count grows.
    uint64_t SceneFailureCount() const { return sceneFailureCount; }

    RoutineScheduler& Routines() { return scheduler; }

    // Records the registered class name of a component made by name (the scene loader's factories).
    static void SetTypeName(Component& component, const char* typeName) { component.typeName = typeName; }

    // Time state (read through engine::Time).
    int64_t GameMicros() const { return gameMicros; }
    int64_t RealMicros() const { return realMicros; }
    int64_t FrameCount() const { return frameCount; }
    float TimeScale() const { return timeScale; }
    // Clamped to [0, 100]; anything that is not a number stops time.
    void SetTimeScale(float scale) { timeScale = scale > 0 ? (scale < kMaxTimeScale ? scale : kMaxTimeScale) : 0; }
    static constexpr float kMaxTimeScale = 100.0f;
    float DeltaTime() const { return deltaTime; }
    // When set, each step also moves the simulated wall clock by 0.01 s.
    bool advanceWallClock = false;

    // The one watcher of the world's objects (see ObjectWatcher), or none; a new one replaces the last.
    void SetObjectWatcher(ObjectWatcher* watcher) { objectWatcher = watcher; }
    ObjectWatcher* GetObjectWatcher() const { return objectWatcher; }

    // Delayed calls (used by Component::Invoke).
    void AddInvoke(Component& owner, std::string_view name, int64_t delayMicros, int64_t repeatMicros,
        std::function<void()> call);
    void CancelInvokes(const Component& owner, std::string_view name, bool allNames);
    bool HasInvoke(const Component& owner, std::string_view name) const;

private:
    friend class Object;
    friend class Component;
    friend class ChildList;

    struct Hook {
        uint64_t id;
        FramePhase phase;
        std::function<void()> fn;
        bool removed = false;
    };
    // Names are kept in the entry (up to kInvokeNameRoom characters; longer ones are told apart by those), so a
    // delayed call of a long name allocates nothing.
    static constexpr size_t kInvokeNameRoom = 64;
    static std::string_view InvokeName(std::string_view name) { return name.substr(0, kInvokeNameRoom); }
    struct InvokeEntry {
        HandleId owner;
        InlineText<kInvokeNameRoom> name;
        int64_t dueMicros;
        int64_t repeatMicros;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct PendingLoad {
        int buildIndex = -1;
        int framesLeft = 0;
        std::shared_ptr<AsyncLoad> progress;
    };

    void Register(Object& object);
    void OnComponentAttached(Object& object, Component& component);
    // Counts a change of the shape of the scene at that object.
    void NoteStructureChange(const Object& object)
    {
        ++structureRevision;
        if (object.TouchesWatchedStructure())
            ++watchedStructureRevision;
    }
    void ActivateTree(Object& object);
    void WakeObjects(const std::vector<HandleId>& order);
    void DeactivateTree(Object& object);
    void WakeComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component, bool stopRoutines);
    void AddToLists(Component& component);
    void RemoveFromLists(Component& component);
    void StopRoutinesOf(Component& component);
    enum class RootsToDestroy { All, NotKept };
    void DestroyRoots(RootsToDestroy which);
    void MarkDestroyed(Object& object);
    void MarkDestroyed(Component& component);
    void RunPendingStarts();
    void RunHooks(FramePhase phase);
    void DropRemovedHooks();
    void RunInvokes();
    void FlushDestroyed();
    void DetachFromParent(Object& object);
    void RunPass(std::vector<Component*>& list, int Component::*slot, void (Component::*call)(), size_t& holes);
    void Compact(std::vector<Component*>& list, int Component::*slot, size_t& holes);
    Status SwitchScene(int buildIndex);
    void SupersedeAsyncLoads();
    Status CheckSceneIndex(int buildIndex) const;
    void AdvanceLoads();
    void ForEachLiveComponent(const std::function<void(Component&)>& fn);

    template <typename Fn>
    bool VisitHierarchy(const Fn& fn) const
    {
        std::vector<const Object*> stack;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
            if (*it != nullptr)
                stack.push_back(*it);
        }
        while (!stack.empty()) {
            const Object* o = stack.back();
            stack.pop_back();
            if (fn(*o))
                return true;
            for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) {
                if (*it != nullptr)
                    stack.push_back(*it);
            }
        }
        return false;
    }

    std::vector<std::unique_ptr<Object>> storage;
    // May hold nullptr places while a ChildList of the roots lives (rootWalks > 0); every walk here skips them.
    std::vector<Object*> roots;
    size_t rootHoles = 0;
    int rootWalks = 0;
    std::vector<Component*> updateList;
    std::vector<Component*> lateUpdateList;
    std::vector<Component*> fixedUpdateList;
    size_t updateHoles = 0;
    size_t lateUpdateHoles = 0;
    size_t fixedUpdateHoles = 0;
    std::vector<HandleId> pendingStarts;
    std::vector<HandleId> startScratch;
    std::vector<Object*> destroyedObjects;
    std::vector<Component*> destroyedComponents;
    // Components added to destroyed objects: never attached, freed at the end of the frame.
    std::vector<std::unique_ptr<Component>> refusedComponents;
    std::vector<Object*> buildBatch;
    int buildDepth = 0;
    // Each hook on its own, so a hook that adds hooks never moves the one running; removed ones are dropped
    // once no pass is running.
    std::vector<std::unique_ptr<Hook>> hooks;
    uint64_t lastHookId = 0;
    int hookPassDepth = 0;
    bool hooksRemoved = false;
    std::vector<InvokeEntry> invokes;
    RoutineScheduler scheduler;
    SceneSource* sceneSource = nullptr;
    SceneInfo activeScene;
    int lastSceneId = 0;
    std::string lastSceneError;
    uint64_t sceneFailureCount = 0;
    int requestedScene = -1;
    std::vector<PendingLoad> loads;
    static constexpr const char* kRefusedSwitch = "LoadSceneNow inside a step or a callback; use LoadScene";
    // What an immediate switch freed, kept until the next step (see LoadSceneNow).
    bool holdFrees = false;
    std::vector<std::unique_ptr<Object>> heldObjects;
    std::vector<std::unique_ptr<Component>> heldComponents;
    bool inFrame = false;
    bool paused = false;
    // Component callbacks running now (outside frames too), so a scene load asked for by one of them waits.
    int callbackDepth = 0;
    struct CallbackScope {
        explicit CallbackScope(World& w)
            : world(w)
        {
            ++world.callbackDepth;
        }
        ~CallbackScope() { --world.callbackDepth; }
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
        World& world;
    };

    int64_t gameMicros = 0;
    int64_t realMicros = 0;
    int64_t frameCount = 0;
    uint64_t structureRevision = 0;
    uint64_t watchedStructureRevision = 0;
    ObjectWatcher* objectWatcher = nullptr;
    float timeScale = 1.0f;
    float deltaTime = 0.01f;
};

template <typename T>
T* World::FindFirst() const
{
    T* found = nullptr;
    VisitHierarchy([&](const Object& o) {
        if (!o.ActiveInHierarchy())
            return false;
        found = o.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> World::FindAll(bool includeInactive) const
{
    std::vector<T*> out;
    VisitHierarchy([&](const Object& o) {
        if (includeInactive || o.ActiveInHierarchy()) {
            for (const std::unique_ptr<Component>& c : o.Components()) {
                if (c->IsAlive()) {
                    if (T* t = dynamic_cast<T*>(c.get()))
                        out.push_back(t);
                }
            }
        }
        return false;
    });
    return out;
}

} // namespace engine
