/*
 * Keeps a walkable grid up to date with the obstacles around it and answers nearest-point queries
 * over one area or all enabled ones. Enabling adds the area to a shared registry, which the static
 * queries and MarkAllDirty go through. Changes merely set a flag; Start or the next query then
 * rebuilds the grid and raises the revision by which agents recognise stale paths. Rebuilding
 * resets the grid, blocks the cells under each active obstacle and finishes it, in that order.
 * TakeRepathTurn spreads the searches that follow over several frames.
 */
#include "engine/nav/NavArea.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavObstacle.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavArea);

void NavArea::Describe(ComponentType<NavArea>& type)
{
    type.Field("origin", &NavArea::origin)
        .Field("cellSize", &NavArea::cellSize)
        .Field("width", &NavArea::width)
        .Field("depth", &NavArea::depth)
        .Field("agentRadius", &NavArea::agentRadius)
        .Field("snapDistance", &NavArea::snapDistance);
    type.Method("Rebuild", &NavArea::Rebuild);
}

std::vector<Ref<NavArea>>& NavArea::Registry()
{
    // Built on first use, so it exists whenever the first area is enabled, whatever the order of
    // static initialisation.
    static std::vector<Ref<NavArea>> areas;
    return areas;
}

void NavArea::OnEnable()
{
    Registry().push_back(Ref<NavArea>(this));
    // Obstacles may have changed while the area was disabled and out of the registry, where
    // MarkAllDirty could not reach it.
    isDirty = true;
}

void NavArea::Start()
{
    // A query that came before Start has already built the grid and cleared the flag.
    if (isDirty)
        Rebuild();
}

void NavArea::OnDisable()
{
    std::vector<Ref<NavArea>>& areas = Registry();
    // Also sweeps out references that no longer point to an area.
    areas.erase(std::remove_if(areas.begin(), areas.end(),
                    [this](const Ref<NavArea>& a) { return a.IsNull() || a.Get() == this; }),
        areas.end());
}

void NavArea::MarkAllDirty()
{
    for (const Ref<NavArea>& a : Registry()) {
        if (NavArea* area = a.Get())
            area->MarkDirty();
    }
}

bool NavArea::TakeRepathTurn(int64_t frame, uint64_t& ticket)
{
    // The first call in a new frame opens the next batch. With 20 agents waiting on a fresh area,
    // tickets 1 to 8 are served in the first frame, 9 to 16 in the second and 17 to 20 in the
    // third.
    if (frame != repathFrame) {
        repathFrame = frame;
        repathsInFrame = 0;
        // The turns of a frame go to the next tickets in line, however often the area is rebuilt; when nobody
        // waits, the line never runs ahead of the tickets handed out.
        servingBelow = std::min(servingBelow, nextTicket) + kRepathsPerFrame;
    }
    if (ticket == 0)
        ticket = nextTicket++;
    // The count caps the work of a frame, and the ticket limit keeps the order: a newcomer that
    // happens to update first cannot overtake agents already in line.
    if (repathsInFrame >= kRepathsPerFrame || ticket >= servingBelow)
        return false;
    ++repathsInFrame;
    ticket = 0;
    return true;
}

NavGrid& NavArea::Grid()
{
    // Moving the object sets no flag, so the position is compared here. Changes to cellSize,
    // width, depth or agentRadius are not noticed and need MarkDirty or Rebuild.
    if (isDirty || !(GetObject().Position() + origin == builtOrigin))
        Rebuild();
    return grid;
}

uint32_t NavArea::Revision()
{
    if (isDirty)
        Rebuild();
    return revision;
}

void NavArea::Rebuild()
{
    isDirty = false;
    // Paths found on the previous grid now carry an older number, which makes their agents ask for
    // a turn.
    ++revision;
    builtOrigin = GetObject().Position() + origin;
    grid.Reset(builtOrigin, cellSize, width, depth);
    for (NavObstacle* obstacle : GetWorld().FindAll<NavObstacle>(false)) {
        if (obstacle->IsActiveAndEnabled())
            Rasterize(*obstacle);
    }
    grid.Finish();
}

void NavArea::Rasterize(const NavObstacle& obstacle)
{
    const Object& o = obstacle.GetObject();
    const Vec3 centre = o.TransformPoint(obstacle.center);
    const Vec3 scale = o.LossyScale();
    // The box's own x and z axes laid on the ground; a tilted box is treated by its shadow on the plane.
    Vec3 axisX = o.Rotation() * Vec3::Right();
    Vec3 axisZ = o.Rotation() * Vec3::Forward();
    axisX = Vec3 { axisX.x, 0, axisX.z }.Normalized();
    axisZ = Vec3 { axisZ.x, 0, axisZ.z }.Normalized();
    // Half the scaled size plus the radius: size 2 at scale 1.5 with radius 0.25 gives 1.75. fabs
    // keeps a mirrored, negative scale from shrinking the box.
    const float halfX = std::fabs(obstacle.size.x * scale.x) * 0.5f + agentRadius;
    const float halfZ = std::fabs(obstacle.size.z * scale.z) * 0.5f + agentRadius;
    // Half extents of the upright rectangle around the turned box. A box with both halves 1,
    // turned by 45 degrees, reaches about 0.707 + 0.707 = 1.414 each way.
    const float reachX = std::fabs(axisX.x) * halfX + std::fabs(axisZ.x) * halfZ;
    const float reachZ = std::fabs(axisX.z) * halfX + std::fabs(axisZ.z) * halfZ;
    const float cs = grid.CellSize();
    const Vec3 g = grid.Origin();
    // An obstacle somewhere not a number (or infinitely far or large) blocks nothing; huge ones clamp to the grid.
    if (!centre.IsFinite() || !std::isfinite(reachX) || !std::isfinite(reachZ))
        return;
    auto cell = [](float f, int last) {
        // Clamping comes before the cast because converting a float beyond the range of int is
        // undefined. The limits lie one cell outside the grid, so an obstacle wholly off it leaves
        // an empty range: with width 20, one to the left gives x0 = 0 and x1 = -1.
        const float c = std::clamp(std::floor(f), -1.0f, static_cast<float>(last) + 1.0f);
        return static_cast<int>(c);
    };
    const int x0 = std::max(0, cell((centre.x - reachX - g.x) / cs, grid.Width() - 1));
    const int x1 = std::min(grid.Width() - 1, cell((centre.x + reachX - g.x) / cs, grid.Width() - 1));
    const int z0 = std::max(0, cell((centre.z - reachZ - g.z) / cs, grid.Depth() - 1));
    const int z1 = std::min(grid.Depth() - 1, cell((centre.z + reachZ - g.z) / cs, grid.Depth() - 1));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const Vec3 c = grid.CellCenter(x, z);
            const Vec3 d { c.x - centre.x, 0, c.z - centre.z };
            // The range covers the surrounding rectangle, so each cell centre is tested along the
            // box's own axes; otherwise a turned box would block its empty corners too.
            if (std::fabs(Vec3::Dot(d, axisX)) <= halfX && std::fabs(Vec3::Dot(d, axisZ)) <= halfZ)
                grid.SetBlocked(x, z, true);
        }
    }
}

bool NavArea::NearestWalkable(Vec3 p, float maxDistance, Vec3& hit)
{
    return Grid().NearestWalkable(p, maxDistance, hit);
}

NavArea* NavArea::FindNearest(Vec3 p, float maxDistance, Vec3& hit)
{
    NavArea* best = nullptr;
    float bestDistance = maxDistance;
    const std::vector<Ref<NavArea>>& areas = Registry();
    for (size_t i = 0; i < areas.size(); ++i) {
        NavArea* area = areas[i].Get();
        if (area == nullptr || !area->IsActiveAndEnabled())
            continue;
        Vec3 candidate;
        // Passing the best distance so far narrows the search with each area that succeeds.
        if (!area->NearestWalkable(p, bestDistance, candidate))
            continue;
        const float d = Vec3::Distance(Vec3 { p.x, 0, p.z }, Vec3 { candidate.x, 0, candidate.z });
        // The first hit is taken even at exactly maxDistance; after that an area must be strictly
        // nearer, so a tie stays with the one registered earlier. hit is written only here and
        // keeps its old value when nothing is found.
        if (best == nullptr || d < bestDistance) {
            best = area;
            bestDistance = d;
            hit = candidate;
        }
    }
    return best;
}

bool NavArea::SamplePosition(Vec3 p, float maxDistance, Vec3& hit)
{
    return FindNearest(p, maxDistance, hit) != nullptr;
}

} // namespace engine
