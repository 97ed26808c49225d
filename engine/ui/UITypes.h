#pragma once

#include <array>

#include "engine/math/Vector.h"

namespace engine {

enum class CanvasMode {
    ScreenSpace, // Drawn over the world, scaled from its reference resolution to the screen.
    WorldSpace,  // Placed in the world by its object's transform, seen through the main camera.
};

// How a screen-space canvas scales its reference resolution to a screen of another shape.
enum class ScreenMatch {
    MatchWidthOrHeight, // A blend of the width and height ratios (see Canvas::matchWidthOrHeight).
    Expand,             // The smaller ratio: the whole reference resolution fits, with room to spare along one side.
    Shrink,             // The larger ratio: the screen lies inside the reference resolution.
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class ImageType {
    Simple, // The whole rectangle.
    Filled, // A part of it, by fill method, origin and amount.
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: Left/Right for horizontal fills, Bottom/Top for vertical ones; for radial fills the
// direction from the centre where the sweep begins.
enum class FillOrigin { Left, Right, Bottom, Top };

// How a selectable shows that it is pressed or switched off.
enum class Transition { None, ColorTint, SpriteSwap };

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A rectangle in a plane: min corner and size.
struct Rect2 final {
    Vec2 min;
    Vec2 size;
    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const
    {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool Overlaps(const Rect2& o) const
    {
        return min.x < o.min.x + o.size.x && o.min.x < min.x + size.x && min.y < o.min.y + o.size.y
            && o.min.y < min.y + size.y;
    }
};

// An element's rectangle as it lies on the screen (pixels, origin bottom-left): a parallelogram, since elements may
// be rotated and scaled. Corners in order bottom-left, top-left, top-right, bottom-right of the element.
struct ScreenQuad final {
    std::array<Vec2, 4> corners {};

    bool Contains(Vec2 p) const;
    Rect2 Bounds() const;
    Vec2 Center() const { return (corners[0] + corners[2]) * 0.5f; }
    // Where p lies inside, as fractions (0..1 across the width, 0..1 up the height); outside values when outside.
    Vec2 Normalized(Vec2 p) const;
};

} // namespace engine
