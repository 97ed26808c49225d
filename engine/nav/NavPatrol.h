#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class ComponentType;

// Walks the NavAgent on its object from waypoint to waypoint, waiting a while at each: demo scenes and staged scenes
// use it to keep walkers busy without game code. A waypoint that cannot be reached is skipped.
class NavPatrol final : public Component {
public:
    static void Describe(ComponentType<NavPatrol>& type);
    void Update() override;

    // The waypoint walked to now (an index into waypoints).
    size_t Target() const { return target; }
    int Arrivals() const { return arrivals; }

    std::vector<Vec3> waypoints; // World points, visited in order.
    float waitSeconds = 0.5f;    // Time spent at each waypoint before walking on.
    bool loop = true;            // After the last waypoint, start again from the first; otherwise stay.

private:
    size_t target = 0;
    bool walking = false;
    bool finished = false;
    float waited = 0.0f;
    int arrivals = 0;
};

} // namespace engine
