/*
 * Moves an object along a grid path on a navigation area, one step per Update. Enabling or warping
 * binds the agent to the nearest area, SetDestination asks that area's grid for corners, and
 * Update uses up those corners by distance until the stopping point. The path is valid for one
 * revision of the area; when the revision changes, the agent waits for a turn and searches again
 * from where it stands. Distances are measured on the ground plane, and each way of standing still
 * also clears velocity and currentSpeed.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/nav/NavArea.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Leaves out height, so (0, 5, 0) and (3, 0, 4) are 5 apart. Path lengths, snapping and steps must
// all use this same measure to agree with each other.
float GroundDistance(Vec3 a, Vec3 b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The farthest any area is searched when placing an agent.
constexpr float kPlacementSearch = 1e4f;
// A step that would end this close to the stopping point ends on it, so rounding never adds a crawl of one frame.
constexpr float kArrivalSlack = 1e-4f;

} // namespace

ENGINE_REGISTER_COMPONENT(NavAgent);

void NavAgent::Describe(ComponentType<NavAgent>& type)
{
    type.Field("speed", &NavAgent::speed)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("updateRotation", &NavAgent::updateRotation);
    type.Method("ResetPath", &NavAgent::ResetPath).Method("SetStopped", &NavAgent::SetStopped);
}

void NavAgent::OnEnable()
{
    Place(GetObject().Position());
}

void NavAgent::OnDisable()
{
    ResetPath();
    isOnArea = false;
    area.Reset();
}

bool NavAgent::Place(Vec3 position)
{
    Vec3 hit;
    NavArea* found = NavArea::FindNearest(position, kPlacementSearch, hit);
    // The search reaches far, but the area found decides by its own snapDistance whether the agent
    // is close enough to be moved onto it.
    if (found == nullptr || GroundDistance(position, hit) > found->snapDistance) {
        isOnArea = false;
        area.Reset();
        return false;
    }
    area = Ref<NavArea>(found);
    isOnArea = true;
    GetObject().SetPosition(hit);
    return true;
}

bool NavAgent::IsOnNavMesh() const
{
    // The flag alone is not enough: the area can be destroyed before Update notices and clears it.
    return isOnArea && IsActiveAndEnabled() && area.Get() != nullptr;
}

// Letting the agent go again does not restore its pace; with an acceleration set it speeds up from
// zero.
void NavAgent::SetStopped(bool stopped)
{
    isStopped = stopped;
    if (stopped) {
        velocity = {};
        currentSpeed = 0.0f;
    }
}

void NavAgent::ResetPath()
{
    hasPath = false;
    // Gives up the place in the area's line, so a later rebuild makes the agent queue afresh.
    repathTicket = 0;
    corners.clear();
    nextCorner = 0;
    lengthAfterNext = 0.0f;
    velocity = {};
    currentSpeed = 0.0f;
}

bool NavAgent::Warp(Vec3 position)
{
    if (!IsActiveAndEnabled())
        return false;
    Vec3 hit;
    NavArea* found = NavArea::FindNearest(position, kPlacementSearch, hit);
    if (found == nullptr || GroundDistance(position, hit) > found->snapDistance)
        return false;
    // The old path is dropped only once a landing point is known, so a refused warp leaves the
    // agent walking as before.
    ResetPath();
    area = Ref<NavArea>(found);
    isOnArea = true;
    GetObject().SetPosition(hit);
    return true;
}

bool NavAgent::SetDestination(Vec3 target)
{
    NavArea* a = area.Get();
    if (!IsOnNavMesh() || a == nullptr) {
        ResetPath();
        return false;
    }
    NavGrid& grid = a->Grid();
    Vec3 start;
    Vec3 goal;
    // The order matters: both ends are moved onto walkable cells before the search runs between
    // them. Any failure ends in ResetPath, which also clears whatever corners held.
    if (!grid.NearestWalkable(GetObject().Position(), a->snapDistance, start)
        || !grid.NearestWalkable(target, a->snapDistance, goal) || !grid.FindPath(start, goal, corners)) {
        ResetPath();
        return false;
    }
    // Corner 0 is the point the path starts from, so walking aims at corner 1.
    nextCorner = 1;
    MeasureRest();
    hasPath = true;
    destination = goal;
    // Read after Grid() has done any pending rebuild, so the number belongs to the grid that was
    // searched.
    pathRevision = a->Revision();
    return true;
}

void NavAgent::MeasureRest()
{
    float rest = 0.0f;
    // Skips the leg the agent is on, which RemainingDistance measures live. With legs of 3, 4 and
    // 5 and nextCorner 1, the sum is 4 + 5 = 9.
    for (size_t i = nextCorner + 1; i < corners.size(); ++i)
        rest += GroundDistance(corners[i - 1], corners[i]);
    lengthAfterNext = rest;
}

float NavAgent::RemainingDistance() const
{
    if (!hasPath || nextCorner >= corners.size())
        return 0.0f;
    return GroundDistance(GetObject().Position(), corners[nextCorner]) + lengthAfterNext;
}

void NavAgent::Update()
{
    const float dt = Time::deltaTime();
    // The dt test also protects the division by dt that yields velocity.
    if (!hasPath || isStopped || !isOnArea || dt <= 0.0f) {
        velocity = {};
        currentSpeed = 0.0f;
        return;
    }
    NavArea* a = area.Get();
    if (a == nullptr) {
        // The area went away under the agent.
        ResetPath();
        isOnArea = false;
        return;
    }
    if (a->Revision() != pathRevision) {
        if (!a->TakeRepathTurn(GetWorld().FrameCount(), repathTicket)) {
            // Its turn comes in a later frame; the old path may cross what changed, so it stands meanwhile.
            velocity = {};
            currentSpeed = 0.0f;
            return;
        }
        // A failed search has already reset the path, so there is nothing left to walk.
        if (!SetDestination(destination))
            return;
    }
    Object& self = GetObject();
    const Vec3 before = self.Position();
    const float remaining = RemainingDistance();
    if (remaining <= stoppingDistance) {
        velocity = {};
        currentSpeed = 0.0f;
        return;
    }
    // With speed 3.5, acceleration 7 and dt 0.1 the pace grows by 0.7 a frame and is full after
    // five frames.
    currentSpeed = acceleration > 0.0f ? std::min(speed, currentSpeed + acceleration * dt) : speed;
    const float toStop = remaining - stoppingDistance;
    // With 0.55 remaining, a stopping distance of 0.5 and a step of 0.07, toStop is 0.05, so the
    // agent travels just 0.05 and arrives.
    const bool arrives = currentSpeed * dt >= toStop - kArrivalSlack;
    float travel = arrives ? toStop : currentSpeed * dt;
    Vec3 pos = before;
    // One step may pass several corners: with travel 1 and a corner 0.4 away, the other 0.6 goes
    // into the next leg, so corners cost no speed.
    while (travel > 0.0f && nextCorner < corners.size()) {
        const Vec3 corner = corners[nextCorner];
        const float leg = GroundDistance(pos, corner);
        if (leg <= travel) {
            pos = corner;
            travel -= leg;
            // The last corner is the destination: stay on it even when the stopping distance is 0.
            if (nextCorner + 1 < corners.size()) {
                ++nextCorner;
                MeasureRest();
            } else
                break;
        } else {
            const float k = travel / leg;
            // Height comes straight from the corner because the leg was measured without it.
            pos = Vec3 { pos.x + (corner.x - pos.x) * k, corner.y, pos.z + (corner.z - pos.z) * k };
            travel = 0.0f;
        }
    }
    self.SetPosition(pos);
    const Vec3 moved { pos.x - before.x, 0.0f, pos.z - before.z };
    // Arrival reports zero velocity at once, even though the object still moved in this frame.
    velocity = arrives ? Vec3 {} : moved / dt;
    if (arrives)
        currentSpeed = 0.0f;
    // A step shorter than about 1e-6 has no usable direction, and a zero one would turn the agent
    // towards the identity rotation.
    if (updateRotation && moved.SqrLength() > 1e-12f) {
        const Quat facing = Quat::LookRotation(moved);
        self.SetRotation(Quat::RotateTowards(self.Rotation(), facing, angularSpeed * dt));
    }
}

} // namespace engine
