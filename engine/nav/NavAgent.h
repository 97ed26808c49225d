#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class NavArea;
template <typename T>
class ComponentType;

// Walks its object over a navigation area: give it a destination and each Update it moves along a smoothed grid
// path at its speed, turning to face the way it goes, and stops once the rest of the path is no longer than its
// stopping distance. Paths are computed at once inside SetDestination, so a path is never pending. Velocity is
// exactly zero whenever the agent does not move (no path, stopped, arrived, disabled). Enabling the agent places it
// on the area (on its ground, moved onto the nearest walkable point if it stands a little off it); an agent too far
// from any area is not on the area and refuses destinations until warped or re-enabled over one. When the area is
// rebuilt (an obstacle appeared or went) a walking agent finds a new path to its destination, or stands if there is
// none; a crowd takes turns over a few frames (see NavArea::TakeRepathTurn), each standing until its turn.
class NavAgent final : public Component {
public:
    static void Describe(ComponentType<NavAgent>& type);
    // Room for the corners of any walk through a room full of furniture, taken with the agent (a longer walk takes
    // more once).
    NavAgent() { corners.reserve(32); }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Finds a path to the walkable point nearest to target (within the area's snap distance) and starts walking.
    // False, with any old path dropped, when the agent is disabled or not on an area, or the target is off the area
    // or cannot be reached from where the agent stands.
    bool SetDestination(Vec3 target);
    // The point the current path ends at (the target moved onto the area).
    Vec3 Destination() const { return destination; }
    // Drops the path; the agent stands.
    void ResetPath();
    // Moves the agent to the nearest walkable point of any area near position, dropping its path. False (and no
    // move) when disabled or when no area is that close.
    bool Warp(Vec3 position);

    bool IsPathPending() const { return false; }
    bool HasPath() const { return hasPath; }
    // A stopped agent keeps its path and stands until un-stopped.
    bool IsStopped() const { return isStopped; }
    void SetStopped(bool stopped);
    // Metres left along the path (0 without one).
    float RemainingDistance() const;
    // Metres per second of the last move; exactly zero when standing.
    Vec3 Velocity() const { return velocity; }
    bool IsOnNavMesh() const;
    // The path's corners, first the point it started from, last the destination.
    const std::vector<Vec3>& PathCorners() const { return corners; }

    float speed = 3.5f;            // Metres per second at full pace.
    float angularSpeed = 120.0f;   // Degrees per second of turning towards the walking direction.
    float acceleration = 0.0f;     // Metres per second squared to reach full pace; 0 starts at full pace at once.
    float stoppingDistance = 0.0f; // Metres before the end of the path at which the agent stops.
    bool updateRotation = true;    // Turn the object to face the way it walks.

private:
    bool Place(Vec3 position);
    // Sums the legs after the next corner again (a new path, or the next corner moved on).
    void MeasureRest();

    Ref<NavArea> area;
    uint32_t pathRevision = 0; // The area's build the path was found on.
    uint64_t repathTicket = 0; // Its place in the area's line for a new path; 0 when not waiting.
    std::vector<Vec3> corners;
    size_t nextCorner = 0;
    float lengthAfterNext = 0.0f; // Metres along the path from corners[nextCorner] to its end.
    Vec3 destination;
    Vec3 velocity;
    float currentSpeed = 0.0f;
    bool hasPath = false;
    bool isStopped = false;
    bool isOnArea = false;
};

} // namespace engine
