/*
 * Registers the UI enums' values under the names listed beside them, and does the geometry of an
 * element's parallelogram on the screen. Normalized solves for a point's place along the two edges
 * that leave corner 0 and Contains tests that answer, while Bounds works from the corners alone.
 */
#include "engine/ui/UITypes.h"

#include "engine/scene/EnumTable.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_ENUM(CanvasMode, { "ScreenSpace", CanvasMode::ScreenSpace }, { "WorldSpace", CanvasMode::WorldSpace });
ENGINE_REGISTER_ENUM(ScreenMatch, { "MatchWidthOrHeight", ScreenMatch::MatchWidthOrHeight },
    { "Expand", ScreenMatch::Expand }, { "Shrink", ScreenMatch::Shrink });
ENGINE_REGISTER_ENUM(TextAnchor, { "UpperLeft", TextAnchor::UpperLeft }, { "UpperCenter", TextAnchor::UpperCenter },
    { "UpperRight", TextAnchor::UpperRight }, { "MiddleLeft", TextAnchor::MiddleLeft },
    { "MiddleCenter", TextAnchor::MiddleCenter }, { "MiddleRight", TextAnchor::MiddleRight },
    { "LowerLeft", TextAnchor::LowerLeft }, { "LowerCenter", TextAnchor::LowerCenter },
    { "LowerRight", TextAnchor::LowerRight });
ENGINE_REGISTER_ENUM(ImageType, { "Simple", ImageType::Simple }, { "Filled", ImageType::Filled });
ENGINE_REGISTER_ENUM(FillMethod, { "Horizontal", FillMethod::Horizontal }, { "Vertical", FillMethod::Vertical },
    { "Radial360", FillMethod::Radial360 });
ENGINE_REGISTER_ENUM(FillOrigin, { "Left", FillOrigin::Left }, { "Right", FillOrigin::Right },
    { "Bottom", FillOrigin::Bottom }, { "Top", FillOrigin::Top });
ENGINE_REGISTER_ENUM(Transition, { "None", Transition::None }, { "ColorTint", Transition::ColorTint },
    { "SpriteSwap", Transition::SpriteSwap });
ENGINE_REGISTER_ENUM(SliderDirection, { "LeftToRight", SliderDirection::LeftToRight },
    { "RightToLeft", SliderDirection::RightToLeft }, { "BottomToTop", SliderDirection::BottomToTop },
    { "TopToBottom", SliderDirection::TopToBottom });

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
    // The determinant is the parallelogram's signed area. A quad squashed to a line or a point
    // leaves nothing to divide by, and the negative pair makes Contains answer false for it.
    if (std::fabs(det) < 1e-9f)
        return { -1.0f, -1.0f };
    Vec2 d = p - origin;
    // Solves d = across * x + up * y by Cramer's rule. With across (200, 0), up (0, 50) and d (50,
    // 25), det is 10000 and the result is (0.25, 0.5). A mirrored quad turns the sign of det and
    // of both numerators, so the fractions still hold.
    return { Cross(d, up) / det, Cross(across, d) / det };
}

bool ScreenQuad::Contains(Vec2 p) const
{
    Vec2 n = Normalized(p);
    return n.x >= 0.0f && n.x <= 1.0f && n.y >= 0.0f && n.y <= 1.0f;
}

Rect2 ScreenQuad::Bounds() const
{
    // Starting from a corner, not from zero, keeps the screen's origin out of the box.
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = { std::min(lo.x, c.x), std::min(lo.y, c.y) };
        hi = { std::max(hi.x, c.x), std::max(hi.y, c.y) };
    }
    return { lo, hi - lo };
}

} // namespace engine
