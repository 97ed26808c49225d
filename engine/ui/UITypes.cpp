#include "engine/ui/UITypes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
} // namespace

Vec2 ScreenQuad::Normalized(Vec2 p) const
{
    Vec2 origin = corners[0];
    Vec2 across = corners[3] - corners[0];
    Vec2 up = corners[1] - corners[0];
    float det = Cross(across, up);
    if (std::fabs(det) < 1e-9f)
        return { -1.0f, -1.0f };
    Vec2 d = p - origin;
    return { Cross(d, up) / det, Cross(across, d) / det };
}

bool ScreenQuad::Contains(Vec2 p) const
{
    Vec2 n = Normalized(p);
    return n.x >= 0.0f && n.x <= 1.0f && n.y >= 0.0f && n.y <= 1.0f;
}

Rect2 ScreenQuad::Bounds() const
{
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = { std::min(lo.x, c.x), std::min(lo.y, c.y) };
        hi = { std::max(hi.x, c.x), std::max(hi.y, c.y) };
    }
    return { lo, hi - lo };
}

} // namespace engine
