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

    // Each may change at run time; the next physics step sees it.
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    int Direction() const { return direction; }
    void SetDirection(int axis);

protected:
    WorldShape ShapeAt(const Pose& pose) const override;
    ShapeKey Key() const override;

private:
    float radius = 0.5f; // Units before scaling, by the larger scale of the two cross axes.
    float height = 2.0f; // Units before scaling, end to end.
    int direction = 1;   // The object axis it lies along: 0 = x, 1 = y (upright), 2 = z.
};

} // namespace engine
