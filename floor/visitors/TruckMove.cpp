/*
 * Steers straight at one waypoint at a time and, on arrival, takes the next as the target. A
 * marked waypoint pauses the drive and raises OnTakingTrash; a timed call to Play resumes it and
 * raises OnMove.
 */
#include "floor/visitors/TruckMove.h"

#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "floor/visitors/RoadPoint.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TruckMove);

void TruckMove::Describe(engine::ComponentType<TruckMove>& type)
{
    type.Field("speed", &TruckMove::speed)
        .Field("doRotate", &TruckMove::doRotate)
        .Field("smoothRotation", &TruckMove::smoothRotation)
        .Field("rotationSpeed", &TruckMove::rotationSpeed)
        .Field("road", &TruckMove::road);
}

engine::Vec3 TruckMove::WaypointPosition(int index) const
{
    if (road.empty())
        return GetObject().Position();
    // The index wraps, so callers just count up: on four waypoints index 5 reads waypoint 1.
    const engine::Object* point = road[static_cast<size_t>(index) % road.size()].Get();
    // An empty reference yields the truck's own position, so as a target it counts as reached on
    // the next step.
    return point != nullptr ? point->Position() : GetObject().Position();
}

void TruckMove::Start()
{
    if (road.size() < 2) {
        isPaused = true; // A loop needs two waypoints; the truck stands where the scene put it.
        return;
    }
    startPoint = WaypointPosition(0);
    targetIndex = 1;
    targetPoint = WaypointPosition(1);
    GetObject().SetPosition(startPoint);
}

void TruckMove::FixedUpdate()
{
    if (isPaused)
        return;
    engine::Object& truck = GetObject();
    const engine::Vec3 at = truck.Position();
    if (engine::Vec3::Distance(at, targetPoint) < kArrivalDistance) {
        const engine::Object* reached = road[static_cast<size_t>(targetIndex) % road.size()].Get();
        const RoadPoint* stop = reached != nullptr ? reached->GetComponent<RoadPoint>() : nullptr;
        if (stop != nullptr && stop->pause) {
            isPaused = true;
            // SetMoveSpeed can end a stop early and leave its timer pending; that timer would cut
            // this stop short.
            CancelInvoke("Play");
            Invoke("Play", stop->pauseTime, [this] { Play(); });
            OnTakingTrash.Raise();
        }
        // The target advances even at a stop; otherwise the truck would still be within reach
        // after Play and stop here again.
        startPoint = targetPoint;
        ++targetIndex;
        targetPoint = WaypointPosition(targetIndex);
    }
    const engine::Vec3 toTarget = targetPoint - truck.Position();
    const float distance = toTarget.Length();
    if (distance < 1e-5f)
        return;
    const engine::Vec3 direction = toTarget * (1.0f / distance);
    // The truck's right axis is turned toward the target; smoothing applies only part of the turn,
    // a fifth per step at 0.02 s and rotationSpeed 10.
    if (doRotate) {
        const engine::Quat turn = engine::Quat::FromToRotation(truck.Right(), direction);
        const engine::Quat applied = smoothRotation
            ? engine::Quat::Lerp(engine::Quat::Identity(), turn, engine::Time::fixedDeltaTime() * rotationSpeed)
            : turn;
        truck.SetRotation(applied * truck.Rotation());
    }
    truck.SetPosition(truck.Position() + direction * (speed * engine::Time::fixedDeltaTime()));
}

void TruckMove::Play()
{
    isPaused = false;
    OnMove.Raise();
}

void TruckMove::SetMoveSpeed(float value)
{
    // The speed field keeps its old value here, so a later Play drives on at it.
    if (value == 0.0f) {
        isPaused = true;
        return;
    }
    speed = value;
    startPoint = GetObject().Position();
    isPaused = false;
}

} // namespace game
