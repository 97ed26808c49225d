#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A half-line from origin along direction; the direction is kept normalised (zero stays zero).
struct Ray final {
    Vec3 origin;
    Vec3 direction { 0, 0, 1 };

    constexpr Ray() = default;
    Ray(Vec3 from, Vec3 along)
        : origin(from)
        , direction(along.Normalized())
    {
    }
    constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
