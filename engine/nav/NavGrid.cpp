#include "engine/nav/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kDiagonal = 1.41421356f;

// Min-heap order on f, then on h so that ties go to the node nearer the goal (fewer expansions).
bool Later(const auto& a, const auto& b)
{
    return a.f > b.f || (a.f == b.f && a.h > b.h);
}

float Octile(int dx, int dz)
{
    dx = std::abs(dx);
    dz = std::abs(dz);
    return static_cast<float>(dx + dz) + (kDiagonal - 2.0f) * static_cast<float>(std::min(dx, dz));
}

} // namespace

void NavGrid::Reset(Vec3 gridOrigin, float size, int cellsX, int cellsZ)
{
    origin = gridOrigin;
    cellSize = size > 0.0f ? size : 1.0f;
    width = std::max(0, cellsX);
    depth = std::max(0, cellsZ);
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(depth);
    blocked.assign(n, 0);
    region.assign(n, 0);
    search.assign(n, SearchCell {});
    searchStamp = 0;
    // A search's lists take their room with the grid, so the longest walk of a day is no allocation: a path crosses
    // each cell at most once, and the open list rarely holds more entries than there are cells.
    open.reserve(n);
    cellPath.reserve(n);
    points.reserve(n + 2);
}

void NavGrid::SetBlocked(int x, int z, bool value)
{
    if (InBounds(x, z))
        blocked[Index(x, z)] = value ? 1 : 0;
}

void NavGrid::Finish()
{
    std::fill(region.begin(), region.end(), -1);
    // Diagonal steps need both side cells free, so four-way flooding finds exactly the regions A* can cross.
    std::vector<int32_t> queue;
    queue.reserve(region.size());
    int32_t next = 0;
    for (int start = 0; start < static_cast<int>(region.size()); ++start) {
        if (blocked[start] != 0 || region[start] >= 0)
            continue;
        queue.clear();
        queue.push_back(start);
        region[start] = next;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int cell = queue[head];
            const int x = cell % width;
            const int z = cell / width;
            const int nx[4] = { x + 1, x - 1, x, x };
            const int nz[4] = { z, z, z + 1, z - 1 };
            for (int k = 0; k < 4; ++k) {
                if (IsBlocked(nx[k], nz[k]))
                    continue;
                const int ni = Index(nx[k], nz[k]);
                if (region[ni] < 0) {
                    region[ni] = next;
                    queue.push_back(ni);
                }
            }
        }
        ++next;
    }
}

bool NavGrid::CellOf(Vec3 p, int& x, int& z) const
{
    const float fx = (p.x - origin.x) / cellSize;
    const float fz = (p.z - origin.z) / cellSize;
    // Checked as floats first: a NaN, an infinity or a huge coordinate has no int to become.
    if (!(fx >= 0.0f) || !(fz >= 0.0f) || !(fx < static_cast<float>(width)) || !(fz < static_cast<float>(depth)))
        return false;
    x = std::min(static_cast<int>(fx), width - 1);
    z = std::min(static_cast<int>(fz), depth - 1);
    return true;
}

Vec3 NavGrid::CellCenter(int x, int z) const
{
    return { origin.x + (static_cast<float>(x) + 0.5f) * cellSize, origin.y,
        origin.z + (static_cast<float>(z) + 0.5f) * cellSize };
}

bool NavGrid::IsWalkable(Vec3 p) const
{
    int x = 0;
    int z = 0;
    return CellOf(p, x, z) && !IsBlocked(x, z);
}

bool NavGrid::AreConnected(Vec3 a, Vec3 b) const
{
    int ax = 0, az = 0, bx = 0, bz = 0;
    if (!CellOf(a, ax, az) || !CellOf(b, bx, bz) || IsBlocked(ax, az) || IsBlocked(bx, bz))
        return false;
    return region[Index(ax, az)] == region[Index(bx, bz)];
}

bool NavGrid::NearestWalkable(Vec3 p, float maxDistance, Vec3& out) const
{
    // A point that is not a number, or infinitely far, is nowhere near the area.
    if (width == 0 || depth == 0 || !(maxDistance >= 0.0f) || !p.IsFinite())
        return false;
    if (IsWalkable(p)) {
        out = OnPlane(p);
        return true;
    }
    const float fx = (p.x - origin.x) / cellSize;
    const float fz = (p.z - origin.z) / cellSize;
    if (!std::isfinite(fx) || !std::isfinite(fz))
        return false;
    const int cx = static_cast<int>(std::clamp(std::floor(fx), 0.0f, static_cast<float>(width - 1)));
    const int cz = static_cast<int>(std::clamp(std::floor(fz), 0.0f, static_cast<float>(depth - 1)));
    // A point on a cell's edge is kept a hair inside, so that it reads as that cell and not its blocked neighbour.
    const float inset = cellSize * 1e-3f;
    float best = std::numeric_limits<float>::infinity();
    const int maxRing = std::max(width, depth);
    for (int ring = 0; ring <= maxRing; ++ring) {
        const float nearestPossible = static_cast<float>(std::max(0, ring - 1)) * cellSize;
        if (nearestPossible > best || nearestPossible > maxDistance)
            break;
        for (int z = cz - ring; z <= cz + ring; ++z) {
            const bool edgeRow = z == cz - ring || z == cz + ring;
            const int stepX = edgeRow ? 1 : std::max(1, 2 * ring);
            for (int x = cx - ring; x <= cx + ring; x += stepX) {
                if (IsBlocked(x, z))
                    continue;
                const float minX = origin.x + static_cast<float>(x) * cellSize;
                const float minZ = origin.z + static_cast<float>(z) * cellSize;
                const Vec3 q { std::clamp(p.x, minX + inset, minX + cellSize - inset), origin.y,
                    std::clamp(p.z, minZ + inset, minZ + cellSize - inset) };
                const float dx = q.x - p.x;
                const float dz = q.z - p.z;
                const float d = std::sqrt(dx * dx + dz * dz);
                if (d < best && d <= maxDistance) {
                    best = d;
                    out = q;
                }
            }
        }
    }
    return best != std::numeric_limits<float>::infinity();
}

bool NavGrid::HasLineOfSight(Vec3 a, Vec3 b) const
{
    int x = 0, z = 0, endX = 0, endZ = 0;
    if (!CellOf(a, x, z) || !CellOf(b, endX, endZ) || IsBlocked(x, z) || IsBlocked(endX, endZ))
        return false;
    const float ax = (a.x - origin.x) / cellSize;
    const float az = (a.z - origin.z) / cellSize;
    const float dx = (b.x - origin.x) / cellSize - ax;
    const float dz = (b.z - origin.z) / cellSize - az;
    const int stepX = dx > 0 ? 1 : -1;
    const int stepZ = dz > 0 ? 1 : -1;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const float deltaX = dx != 0.0f ? 1.0f / std::fabs(dx) : kNever;
    const float deltaZ = dz != 0.0f ? 1.0f / std::fabs(dz) : kNever;
    float nextX = dx != 0.0f
        ? (stepX > 0 ? static_cast<float>(x + 1) - ax : ax - static_cast<float>(x)) * deltaX
        : kNever;
    float nextZ = dz != 0.0f
        ? (stepZ > 0 ? static_cast<float>(z + 1) - az : az - static_cast<float>(z)) * deltaZ
        : kNever;
    // Walk the cells the segment passes through; bounded so that rounding can never loop forever.
    const int limit = std::abs(endX - x) + std::abs(endZ - z) + 2;
    for (int i = 0; i < limit && (x != endX || z != endZ); ++i) {
        if (std::fabs(nextX - nextZ) < 1e-6f) {
            if (IsBlocked(x + stepX, z) || IsBlocked(x, z + stepZ))
                return false;
            x += stepX;
            z += stepZ;
            nextX += deltaX;
            nextZ += deltaZ;
        } else if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
        if (IsBlocked(x, z))
            return false;
    }
    return x == endX && z == endZ;
}

bool NavGrid::Search(int startCell, int goalCell)
{
    if (++searchStamp == 0) {
        // The stamp wrapped: forget every old search once.
        std::fill(search.begin(), search.end(), SearchCell {});
        searchStamp = 1;
    }
    const int goalX = goalCell % width;
    const int goalZ = goalCell / width;
    open.clear();
    search[startCell] = SearchCell { 0.0f, -1, searchStamp, 0 };
    const float h0 = Octile(startCell % width - goalX, startCell / width - goalZ);
    open.push_back({ h0, h0, startCell });
    static constexpr int kDx[8] = { 1, -1, 0, 0, 1, 1, -1, -1 };
    static constexpr int kDz[8] = { 0, 0, 1, -1, 1, -1, 1, -1 };
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), [](const OpenNode& l, const OpenNode& r) { return Later(l, r); });
        const OpenNode node = open.back();
        open.pop_back();
        const int cell = node.cell;
        SearchCell& current = search[cell];
        if (current.closed == searchStamp)
            continue;
        current.closed = searchStamp;
        if (cell == goalCell)
            return true;
        const int x = cell % width;
        const int z = cell / width;
        for (int k = 0; k < 8; ++k) {
            const int nx = x + kDx[k];
            const int nz = z + kDz[k];
            if (IsBlocked(nx, nz))
                continue;
            const bool diagonal = k >= 4;
            if (diagonal && (IsBlocked(nx, z) || IsBlocked(x, nz)))
                continue;
            SearchCell& next = search[Index(nx, nz)];
            if (next.closed == searchStamp)
                continue;
            const float g = current.g + (diagonal ? kDiagonal : 1.0f);
            if (next.seen == searchStamp && g >= next.g)
                continue;
            next.seen = searchStamp;
            next.g = g;
            next.parent = cell;
            const int ni = Index(nx, nz);
            const float h = Octile(nx - goalX, nz - goalZ);
            open.push_back({ g + h, h, ni });
            std::push_heap(open.begin(), open.end(), [](const OpenNode& l, const OpenNode& r) { return Later(l, r); });
        }
    }
    return false;
}

bool NavGrid::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners)
{
    corners.clear();
    if (!AreConnected(from, to))
        return false;
    from = OnPlane(from);
    to = OnPlane(to);
    // Open ground needs no search.
    if (HasLineOfSight(from, to)) {
        corners.push_back(from);
        corners.push_back(to);
        return true;
    }
    int sx = 0, sz = 0, gx = 0, gz = 0;
    CellOf(from, sx, sz);
    CellOf(to, gx, gz);
    const int startCell = Index(sx, sz);
    const int goalCell = Index(gx, gz);
    if (!Search(startCell, goalCell))
        return false;
    cellPath.clear();
    for (int c = goalCell; c >= 0; c = search[c].parent)
        cellPath.push_back(c);
    std::reverse(cellPath.begin(), cellPath.end());

    // Only the cells where the walk turns can become corners: between two turns the cells run in a straight line.
    points.clear();
    points.push_back(from);
    for (size_t i = 1; i + 1 < cellPath.size(); ++i) {
        const int in = cellPath[i] - cellPath[i - 1];
        const int out = cellPath[i + 1] - cellPath[i];
        // The cells next to the end points stay too: `from` and `to` are off their cells' centres, and only the
        // step to a neighbouring cell is sure to stay on free ground.
        if (in != out || i == 1 || i + 2 == cellPath.size())
            points.push_back(CellCenter(cellPath[i] % width, cellPath[i] / width));
    }
    points.push_back(to);

    // Pull the path tight: from each kept corner, go on to the farthest point still in straight sight.
    corners.push_back(from);
    size_t anchor = 0;
    for (size_t j = 2; j < points.size(); ++j) {
        if (!HasLineOfSight(points[anchor], points[j])) {
            corners.push_back(points[j - 1]);
            anchor = j - 1;
        }
    }
    corners.push_back(to);
    return true;
}

} // namespace engine
