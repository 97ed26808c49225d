#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Object;
class World;
template <typename T>
class ComponentType;

// A behaviour attached to a scene object. Override only the callbacks you need: the world calls Update, LateUpdate
// and FixedUpdate only on components whose class overrides them.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Once, when the object first becomes active (or at once when added to an active object).
    virtual void Awake() { }
    // Each time the component becomes enabled and its object active in the hierarchy.
    virtual void OnEnable() { }
    // Once, before the first Update, after the scene that made it has been announced.
    virtual void Start() { }
    virtual void Update() { }
    virtual void LateUpdate() { }
    virtual void FixedUpdate() { }
    virtual void OnDisable() { }
    // At the end of the frame in which the component or its object was destroyed, if Awake had run.
    virtual void OnDestroy() { }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() { }

    Object& GetObject() const { return *owner; }
    // The object seen as a transform (the same object: transforms are part of objects).
    Object& Transform() const { return *owner; }
    World& GetWorld() const { return *ownerWorld; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    // False from the moment it or its object is destroyed.
    bool IsAlive() const { return !destroyed; }

    template <typename T>
    T* GetComponent() const;

    // Starts a routine owned by this component and runs it to its first wait. A routine cannot start on an inactive
    // object: it is dropped and a null handle comes back (debug builds note it once, see Misuse).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle routine) const;

    // Delayed calls by name. They survive deactivation and die with the component.
    void Invoke(std::string_view name, float seconds, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float seconds, float repeatSeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // For event subscriptions that should end with this component.
    LivenessCheck Liveness() const;
    // Subscribes a handler that ends with this component: skipped and dropped once it is destroyed, so a handler
    // capturing `this` never runs into freed memory. The form to reach for first.
    template <typename... Args, typename Handler>
    SubscriptionId Subscribe(Event<Args...>& event, Handler&& handler) const
    {
        return event.Subscribe(std::forward<Handler>(handler), Liveness());
    }
    template <typename... Args, typename Handler>
    void Subscribe(OneShotEvent<Args...>& event, Handler&& handler) const
    {
        event.Subscribe(std::forward<Handler>(handler), Liveness());
    }
    HandleId Handle() const { return handle; }

    // The registered type name (set by the world when made by name; empty otherwise).
    const char* TypeName() const { return typeName; }

    // Bits of the contact callbacks a component's class overrides, known when it is added: contacts reach only the
    // components that handle their phase.
    static constexpr uint8_t kHandlesTriggerEnter = 1;
    static constexpr uint8_t kHandlesTriggerStay = 2;
    static constexpr uint8_t kHandlesTriggerExit = 4;
    bool HandlesContact(uint8_t phaseBit) const { return (contactCallbacks & phaseBit) != 0; }

protected:
    // Called in the constructor of a component whose service keeps caches of the hierarchy around its object (the
    // UI around its rects): changes there then move World::WatchedStructureRevision.
    void WatchStructure() { watchesStructure = true; }

private:
    friend class World;
    friend class Object;

    Object* owner = nullptr;
    World* ownerWorld = nullptr; // The owner's, kept here for the many components that ask each frame.
    HandleId handle;
    const char* typeName = "";
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;
    bool destroyed = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool hasFixedUpdate = false;
    uint8_t contactCallbacks = 0; // kHandlesTrigger* bits.
    bool watchesStructure = false;
    bool pendingStart = false;
    int updateSlot = -1;
    int lateUpdateSlot = -1;
    int fixedUpdateSlot = -1;
    // The routines it started; finished ones are forgotten when the list reaches kRoutineRoom, the room it is given
    // when attached.
    static constexpr size_t kRoutineRoom = 8;
    std::vector<RoutineHandle> routines;
    // Bumped whenever every routine of the component is stopped (deactivation, destroy, StopAllRoutines), so a
    // routine whose first stretch caused that can be stopped too: its handle was not in the list yet.
    uint32_t routineStops = 0;
};

} // namespace engine
