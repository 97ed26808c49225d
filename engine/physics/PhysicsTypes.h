#pragma once

#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace engine {

class Collider;

// A set of layers as bits: layer n is bit (1 << n), layers 0..31. A plain int, as scene data writes masks; -1 is
// every layer.
using LayerMask = int32_t;
constexpr LayerMask kAllLayers = -1;
constexpr LayerMask LayerBit(int layer)
{
    return (layer >= 0 && layer < 32) ? static_cast<LayerMask>(1u << static_cast<unsigned>(layer)) : 0;
}

// Earth's pull in units per second squared, straight down.
constexpr Vec3 kStandardGravity { 0.0f, -9.81f, 0.0f };

// Whether a query reports trigger volumes as well as solid colliders.
enum class QueryTriggers : uint8_t { Collide, Ignore };

// How Rigidbody::AddForce reads its vector: a force (newtons, over the step) or acceleration, or an impulse or
// a velocity change applied whole at the next step.
enum class ForceMode : uint8_t { Force, Acceleration, Impulse, VelocityChange };

// Which sides of a character controller touched something during one Move. Combine with |.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b)
{
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag)
{
    return (static_cast<uint8_t>(flags) & static_cast<uint8_t>(flag)) != 0;
}

// An axis-aligned box in world space.
struct Aabb final {
    Vec3 min;
    Vec3 max;
    constexpr Vec3 Center() const { return (min + max) * 0.5f; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr bool Overlaps(const Aabb& o) const
    {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z
            && max.z >= o.min.z;
    }
    constexpr bool operator==(const Aabb&) const = default;
};

// One hit of a raycast. The collider pointer is for use within the current call; keep a Ref to hold on to it.
struct RaycastHit final {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

// A collider's shape placed in the world, as the narrow phase tests it.
enum class ShapeKind : uint8_t { Sphere, Box, Capsule };
struct WorldShape final {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 center;        // Sphere and box centre; capsule segment midpoint.
    Vec3 halfExtents;   // Box only.
    Quat rotation;      // Box only.
    Vec3 segmentA;      // Capsule only: the centres of the two end caps.
    Vec3 segmentB;
    float radius = 0.0f; // Sphere and capsule.
    bool operator==(const WorldShape&) const = default;
};

} // namespace engine
