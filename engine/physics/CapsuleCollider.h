#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule (a cylinder with round ends) along one of the object's axes. Its height includes both end caps; a height
// below twice the radius makes it a ball.
class CapsuleCollider final : public Collider {
public:
    static void Describe(ComponentType<CapsuleCollider>& type);
    // The capsule's placed end-cap centres and radius for a capsule of this size on an object with this pose.
    static WorldShape PlaceCapsule(const Pose& pose, Vec3 localCenter, float capRadius, float capHeight, int axis);

    float radius = 0.5f; // Units before scaling, by the larger scale of the two cross axes; may change at run time.
    float height = 2.0f; // Units before scaling, end to end; may change at run time.
    int direction = 1;   // The object axis it lies along: 0 = x, 1 = y (upright), 2 = z.

protected:
    WorldShape ShapeAt(const Pose& pose) const override;
    ShapeKey Key() const override;
};

} // namespace engine
