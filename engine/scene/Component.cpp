#include "engine/scene/Component.h"

#include <cmath>

#include "engine/core/Misuse.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
int64_t Micros(float seconds)
{
    return Time::SecondsToMicros(static_cast<double>(seconds));
}
} // namespace

Component::~Component() = default;

bool Component::IsActiveAndEnabled() const
{
    return !destroyed && enabled && owner != nullptr && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value)
{
    if (enabled == value || destroyed)
        return;
    enabled = value;
    World& w = owner->GetWorld();
    if (!owner->ActiveInHierarchy() || !awoken)
        return;
    if (value)
        w.EnableComponent(*this);
    else
        w.DisableComponent(*this, false);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (destroyed || owner == nullptr || !owner->ActiveInHierarchy()) {
#ifndef NDEBUG
        // Usually a routine meant to run while hidden: start it on an active object instead.
        Misuse::Report("StartRoutine on an inactive or destroyed object: the routine was dropped");
#endif
        return {};
    }
    // Forget routines that have finished so the list stays short.
    if (routines.size() >= kRoutineRoom) {
        RoutineScheduler& s = owner->GetWorld().Routines();
        std::erase_if(routines, [&](RoutineHandle h) { return !s.IsRunning(h); });
    }
    RoutineScheduler& scheduler = owner->GetWorld().Routines();
    const uint32_t stopsBefore = routineStops;
    RoutineHandle begun = scheduler.Start(std::move(routine), this);
    if (!begun)
        return {};
    // The first stretch may have deactivated or destroyed the object, or stopped every routine here: this one
    // stops at the wait it has reached, like the others.
    if (routineStops != stopsBefore || destroyed || !owner->ActiveInHierarchy()) {
        scheduler.Stop(begun);
        return {};
    }
    routines.push_back(begun);
    return begun;
}

void Component::StopRoutine(RoutineHandle& routine)
{
    if (owner != nullptr && routine)
        owner->GetWorld().Routines().Stop(routine);
    routine = {};
}

void Component::StopAllRoutines()
{
    if (owner == nullptr)
        return;
    RoutineScheduler& s = owner->GetWorld().Routines();
    ++routineStops;
    std::vector<RoutineHandle> all;
    all.swap(routines);
    for (RoutineHandle h : all)
        s.Stop(h);
    // The list keeps its room for the routines started next, unless stopping started some already.
    if (routines.empty()) {
        all.clear();
        routines.swap(all);
    }
    s.ReleaseAwaitsOf(handle);
}

bool Component::IsRoutineRunning(RoutineHandle routine) const
{
    return owner != nullptr && owner->GetWorld().Routines().IsRunning(routine);
}

void Component::Invoke(std::string_view name, float seconds, std::function<void()> call)
{
    if (!destroyed)
        owner->GetWorld().AddInvoke(*this, name, Micros(seconds), -1, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float seconds, float repeatSeconds, std::function<void()> call)
{
    if (!destroyed)
        owner->GetWorld().AddInvoke(*this, name, Micros(seconds), std::max<int64_t>(Micros(repeatSeconds), 1),
            std::move(call));
}

void Component::CancelInvoke(std::string_view name)
{
    if (owner != nullptr)
        owner->GetWorld().CancelInvokes(*this, name, false);
}

void Component::CancelInvoke()
{
    if (owner != nullptr)
        owner->GetWorld().CancelInvokes(*this, {}, true);
}

bool Component::IsInvoking(std::string_view name) const
{
    return owner != nullptr && owner->GetWorld().HasInvoke(*this, name);
}

LivenessCheck Component::Liveness() const
{
    // The handle outlives the component's memory, so the check reads the table, never the component.
    static_assert(sizeof(HandleId) <= sizeof(void*));
    LivenessCheck check;
    uint64_t packed = (static_cast<uint64_t>(handle.index) << 32) | handle.serial;
    check.context = reinterpret_cast<const void*>(static_cast<uintptr_t>(packed));
    check.isAlive = [](const void* context) {
        uint64_t p = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(context));
        HandleId id { static_cast<uint32_t>(p >> 32), static_cast<uint32_t>(p & 0xffffffffu) };
        return detail::ResolveComponent(id) != nullptr;
    };
    return check;
}

} // namespace engine
