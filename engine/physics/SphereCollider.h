#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball around the object's centre point; scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    static void Describe(ComponentType<SphereCollider>& type);

    float Radius() const { return radius; }
    // May change at run time; the next physics step sees it.
    void SetRadius(float value);

protected:
    WorldShape ShapeAt(const Pose& pose) const override;
    ShapeKey Key() const override;

private:
    float radius = 0.5f; // Units before scaling.
};

} // namespace engine
