#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/nav/NavGrid.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class NavObstacle;
template <typename T>
class ComponentType;

// The ground that navigation agents walk in one scene: a grid laid flat at the object's position plus `origin`,
// with the cells under every active NavObstacle (grown by the agents' radius) blocked. It builds at its start and
// again on the first query after an obstacle was enabled or disabled or the area's object moved; walking agents
// then find their way again.
class NavArea final : public Component {
public:
    static void Describe(ComponentType<NavArea>& type);
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // The nearest walkable point of this area within maxDistance of p (measured on the ground); false if none.
    bool NearestWalkable(Vec3 p, float maxDistance, Vec3& hit);
    // The nearest walkable point over every enabled area, within maxDistance; false if none.
    static bool SamplePosition(Vec3 p, float maxDistance, Vec3& hit);
    // Like SamplePosition, also naming the area the point lies on.
    static NavArea* FindNearest(Vec3 p, float maxDistance, Vec3& hit);
    // Every area rebuilds before its next query (obstacles call it when they appear or go).
    static void MarkAllDirty();

    void MarkDirty() { isDirty = true; }
    void Rebuild();
    // Counts the builds (rebuilding first if something changed), so agents can tell that their path is stale.
    uint32_t Revision();
    // The built grid (rebuilt first if something changed).
    NavGrid& Grid();
    // After a rebuild every walking agent needs a new path; at most kRepathsPerFrame of them get one in a frame, so
    // that a crowd does not search in one frame. An agent without a turn stands that frame and asks again. Turns go
    // in the order agents first asked (the ticket, 0 before the first ask, is kept by the agent until it is
    // served), so with N agents waiting each gets a turn within N / kRepathsPerFrame frames, whatever the rebuild
    // rate.
    static constexpr int kRepathsPerFrame = 8;
    bool TakeRepathTurn(int64_t frame, uint64_t& ticket);

    Vec3 origin { 0, 0, 0 };    // Corner of cell (0, 0) from the object's position; its height is the ground's.
    float cellSize = 0.5f;      // Metres per cell side.
    int width = 20;             // Cells along x.
    int depth = 20;             // Cells along z.
    float agentRadius = 0.25f;  // Metres added around every obstacle, so agents keep their body clear of it.
    float snapDistance = 1.0f;  // Metres an agent or a destination may be off the walkable cells and still be
                                // moved onto them; farther is "not on the area".

private:
    static std::vector<Ref<NavArea>>& Registry();
    void Rasterize(const NavObstacle& obstacle);

    NavGrid grid;
    Vec3 builtOrigin;
    uint32_t revision = 0;
    int64_t repathFrame = -1;
    int repathsInFrame = 0;
    uint64_t nextTicket = 1;   // The ticket the next agent to ask gets.
    uint64_t servingBelow = 1; // Tickets below this may take a turn in the current frame.
    bool isDirty = true;
};

} // namespace engine
