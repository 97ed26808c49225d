/*
 * Checks the cell grid beneath the navigation area by itself, with no world or agents: path
 * finding, line of sight, connectivity and the nearest walkable point. Each test resets a grid,
 * marks cells as blocked, calls Finish and then asks its questions; that order holds throughout,
 * open grids included. Cells are one metre wide, so cell (x, z) covers x to x + 1 and z to z + 1,
 * and a coordinate ending in .5 is a cell centre.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavGrid.h"

namespace {

using engine::NavGrid;
using engine::Vec3;

// Ten by ten cells of one metre, corner at the origin.
NavGrid OpenGrid()
{
    NavGrid g;
    g.Reset({ 0, 0, 0 }, 1.0f, 10, 10);
    return g;
}

// Starting at index 1 makes an empty list or a single corner give 0.
float Length(const std::vector<Vec3>& corners)
{
    float total = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        total += Vec3::Distance(corners[i - 1], corners[i]);
    return total;
}

TEST(NavGrid, OpenGroundGivesAStraightPath)
{
    NavGrid g = OpenGrid();
    g.Finish();
    std::vector<Vec3> corners;
    ASSERT_TRUE(g.FindPath({ 1.5f, 2, 1.5f }, { 8.5f, 0, 7.5f }, corners));
    const std::vector<Vec3> expected { { 1.5f, 0, 1.5f }, { 8.5f, 0, 7.5f } };
    EXPECT_EQ(corners, expected) << "corners lie on the ground";
}

TEST(NavGrid, PathGoesAroundAWallAndKeepsOnlyTheCornersItNeeds)
{
    NavGrid g = OpenGrid();
    // Blocks z 0 to 7 in column 5, which leaves cells 8 and 9 as the opening. Any path across must
    // therefore have a corner at z 8 or beyond.
    for (int z = 0; z <= 7; ++z)
        g.SetBlocked(5, z, true);
    g.Finish();
    std::vector<Vec3> corners;
    const Vec3 from { 1.5f, 0, 1.5f };
    const Vec3 to { 8.5f, 0, 1.5f };
    ASSERT_TRUE(g.FindPath(from, to, corners));
    ASSERT_GE(corners.size(), 3u);
    EXPECT_EQ(corners.front(), from);
    EXPECT_EQ(corners.back(), to);
    bool passesTheGap = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        EXPECT_TRUE(g.IsWalkable(corners[i])) << "corner " << i;
        if (i > 0) {
            EXPECT_TRUE(g.HasLineOfSight(corners[i - 1], corners[i])) << "leg " << i;
        }
        passesTheGap = passesTheGap || corners[i].z >= 8.0f;
    }
    EXPECT_TRUE(passesTheGap);
    // The shortest way round the wall's end at (5, 8) is 2 * sqrt(3.5^2 + 6.5^2) = 14.77 m; corners sit on cell
    // centres at least half a metre off it, and the unsmoothed grid walk is 18.5 m.
    EXPECT_GT(Length(corners), 14.76f);
    EXPECT_LT(Length(corners), 17.0f);
    EXPECT_LE(corners.size(), 5u) << "smoothing drops the corners a straight line can skip";
}

TEST(NavGrid, WalledOffTargetIsUnreachable)
{
    NavGrid g = OpenGrid();
    // Two arms meeting at cell (5, 5) close off cells 6 to 9 on both axes, with the grid's border
    // as the other two sides.
    for (int i = 5; i <= 9; ++i) {
        g.SetBlocked(i, 5, true);
        g.SetBlocked(5, i, true);
    }
    g.Finish();
    // Filled beforehand, so the check below proves that a failed search clears the list and leaves
    // no stale corner.
    std::vector<Vec3> corners { { 1, 1, 1 } };
    EXPECT_FALSE(g.AreConnected({ 1.5f, 0, 1.5f }, { 7.5f, 0, 7.5f }));
    EXPECT_FALSE(g.FindPath({ 1.5f, 0, 1.5f }, { 7.5f, 0, 7.5f }, corners));
    EXPECT_TRUE(corners.empty());
    EXPECT_TRUE(g.FindPath({ 6.5f, 0, 6.5f }, { 8.5f, 0, 8.5f }, corners)) << "inside the enclosure is fine";
}

TEST(NavGrid, PathsNeverSqueezeThroughABlockedCorner)
{
    NavGrid g = OpenGrid();
    // Cells (0, 0) and (1, 1) now touch at a single point, (1, 1), and the straight line between
    // their centres runs exactly through it.
    g.SetBlocked(1, 0, true);
    g.SetBlocked(0, 1, true);
    g.Finish();
    std::vector<Vec3> corners;
    EXPECT_FALSE(g.FindPath({ 0.5f, 0, 0.5f }, { 1.5f, 0, 1.5f }, corners));
    EXPECT_FALSE(g.HasLineOfSight({ 0.5f, 0, 0.5f }, { 1.5f, 0, 1.5f }));
}

TEST(NavGrid, LineOfSightStopsAtBlockedCells)
{
    NavGrid g = OpenGrid();
    g.SetBlocked(4, 4, true);
    g.Finish();
    EXPECT_FALSE(g.HasLineOfSight({ 0.5f, 0, 4.5f }, { 9.5f, 0, 4.5f }));
    // From z 3.5 to 3.9 the line stays in row 3, passing right beside the blocked cell without
    // entering it.
    EXPECT_TRUE(g.HasLineOfSight({ 0.5f, 0, 3.5f }, { 9.5f, 0, 3.9f }));
    EXPECT_FALSE(g.HasLineOfSight({ 0.5f, 0, 0.5f }, { 12, 0, 0.5f })) << "leaves the grid";
}

TEST(NavGrid, NearestWalkablePoint)
{
    NavGrid g = OpenGrid();
    for (int z = 3; z <= 5; ++z) {
        // The block covers 3 to 6 m on both axes. From (4.2, 4.5) the left edge is 1.2 m away, the
        // right 1.8 m and the other two 1.5 m, so a limit of 2 finds x = 3 and a limit of 1 finds
        // nothing. The answer lies just short of 3, because 3 itself belongs to a blocked cell.
        for (int x = 3; x <= 5; ++x)
            g.SetBlocked(x, z, true);
    }
    g.Finish();
    struct Case {
        const char* name;
        Vec3 p;
        float maxDistance;
        bool found;
        Vec3 expected;
    };
    const Case cases[] = {
        { "a walkable point is its own answer, on the ground", { 1.2f, 5, 1.7f }, 1.0f, true, { 1.2f, 0, 1.7f } },
        { "inside a block: the nearest edge", { 4.2f, 0, 4.5f }, 2.0f, true, { 2.999f, 0, 4.5f } },
        { "inside a block, too far from any edge", { 4.2f, 0, 4.5f }, 1.0f, false, {} },
        { "off the grid: onto its border", { -3, 0, 4.5f }, 5.0f, true, { 0.001f, 0, 4.5f } },
        { "off the grid and too far", { -3, 0, 4.5f }, 2.0f, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value no case expects, so an answer that was not written cannot pass.
        Vec3 out { 99, 99, 99 };
        ASSERT_EQ(g.NearestWalkable(c.p, c.maxDistance, out), c.found);
        if (c.found) {
            EXPECT_NEAR(out.x, c.expected.x, 1e-4f);
            EXPECT_EQ(out.y, c.expected.y);
            EXPECT_NEAR(out.z, c.expected.z, 1e-4f);
            EXPECT_TRUE(g.IsWalkable(out));
        }
    }
}

} // namespace
