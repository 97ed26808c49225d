/*
 * Alternates the object's NavAgent between waiting and walking: an arrival moves the target on and
 * restarts the wait, and when that has run out the agent is sent to the next waypoint it accepts.
 * A wait comes before the first walk too.
 */
#include "engine/nav/NavPatrol.h"

#include "engine/nav/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavPatrol);

void NavPatrol::Describe(ComponentType<NavPatrol>& type)
{
    type.Field("waypoints", &NavPatrol::waypoints)
        .Field("waitSeconds", &NavPatrol::waitSeconds)
        .Field("loop", &NavPatrol::loop);
}

void NavPatrol::Update()
{
    NavAgent* agent = GetComponent<NavAgent>();
    if (agent == nullptr || !agent->IsOnNavMesh() || waypoints.empty() || finished)
        return;
    if (walking) {
        // Being close is not enough while a path remains: the agent must also have come to rest.
        const bool arrived = agent->RemainingDistance() <= agent->stoppingDistance
            && (!agent->HasPath() || agent->Velocity() == Vec3 {});
        if (!arrived)
            return;
        walking = false;
        waited = 0.0f;
        ++arrivals;
        ++target;
        if (target >= waypoints.size()) {
            if (!loop) {
                finished = true;
                return;
            }
            target = 0;
        }
    }
    // An arrival falls through to here, so with waitSeconds 0 the next walk starts in the same
    // frame.
    waited += Time::deltaTime();
    if (waited < waitSeconds)
        return;
    // Try each waypoint at most once per frame, so an unreachable one is passed over without stalling.
    for (size_t tries = 0; tries < waypoints.size(); ++tries) {
        if (agent->SetDestination(waypoints[target])) {
            walking = true;
            return;
        }
        target = (target + 1) % waypoints.size();
    }
}

} // namespace engine
