#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the object's centre point; scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    static void Describe(ComponentType<SphereCollider>& type);
    float radius = 0.5f; // Units before scaling; may change at run time.

protected:
    WorldShape ShapeAt(const Pose& pose) const override;
    ShapeKey Key() const override;
};

} // namespace engine
