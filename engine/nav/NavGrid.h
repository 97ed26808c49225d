#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// The walkable ground of a navigation area: a flat grid of square cells on the plane y = origin.y, each free or
// blocked. Paths are found with A* over the eight neighbours of a cell (a diagonal step needs both side cells free,
// so paths never cut a blocked corner) and then pulled tight: a corner is kept only where a straight line would
// cross a blocked cell. Distances are measured on the ground plane. Plain data, no world: NavArea fills one from
// the scene's obstacles.
class NavGrid final {
public:
    // Every cell free. Cell (0, 0) spans origin.x .. origin.x + cellSize on x and the same from origin.z on z.
    void Reset(Vec3 origin, float cellSize, int width, int depth);
    void SetBlocked(int x, int z, bool blocked);
    // Groups the free cells into connected regions; call after the last SetBlocked (paths and reachability use it).
    void Finish();

    int Width() const { return width; }
    int Depth() const { return depth; }
    float CellSize() const { return cellSize; }
    Vec3 Origin() const { return origin; }
    bool InBounds(int x, int z) const { return x >= 0 && z >= 0 && x < width && z < depth; }
    bool IsBlocked(int x, int z) const { return !InBounds(x, z) || blocked[Index(x, z)] != 0; }
    // The cell under a point; false when the point is outside the grid.
    bool CellOf(Vec3 p, int& x, int& z) const;
    Vec3 CellCenter(int x, int z) const;
    // Inside the grid on a free cell.
    bool IsWalkable(Vec3 p) const;
    // Both walkable and joined by free cells.
    bool AreConnected(Vec3 a, Vec3 b) const;

    // The walkable point nearest to p within maxDistance (on the plane), at the grid's height. A walkable p gives
    // itself. False when there is none that close.
    bool NearestWalkable(Vec3 p, float maxDistance, Vec3& out) const;
    // Whether the straight segment from a to b crosses only free cells (a segment through a cell corner needs both
    // cells beside the corner free).
    bool HasLineOfSight(Vec3 a, Vec3 b) const;
    // The corners of a shortest smoothed path from one walkable point to another, starting with `from` and ending
    // with `to`, at the grid's height. False (corners emptied) when either point is not walkable or no path joins
    // them. Reuses its scratch memory: no allocation once the buffers have grown.
    bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

private:
    struct OpenNode {
        float f;
        float h;
        int32_t cell;
    };

    int Index(int x, int z) const { return z * width + x; }
    Vec3 OnPlane(Vec3 p) const { return { p.x, origin.y, p.z }; }
    bool Search(int startCell, int goalCell);

    Vec3 origin;
    float cellSize = 1.0f;
    int width = 0;
    int depth = 0;
    std::vector<uint8_t> blocked;
    std::vector<int32_t> region; // -1 for blocked cells.

    // A* scratch, one record per cell, valid where a stamp equals the current search.
    struct SearchCell {
        float g = 0.0f;
        int32_t parent = -1;
        uint32_t seen = 0;
        uint32_t closed = 0;
    };
    std::vector<SearchCell> search;
    uint32_t searchStamp = 0;
    std::vector<OpenNode> open;
    std::vector<int32_t> cellPath;
    std::vector<Vec3> points;
};

} // namespace engine
