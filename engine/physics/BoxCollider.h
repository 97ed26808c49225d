#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box turned with the object; its size is scaled by the object's scale on each axis.
class BoxCollider final : public Collider {
public:
    static void Describe(ComponentType<BoxCollider>& type);

    Vec3 Size() const { return size; }
    // May change at run time; the next physics step sees it.
    void SetSize(Vec3 value);

protected:
    WorldShape ShapeAt(const Pose& pose) const override;
    ShapeKey Key() const override;

private:
    Vec3 size { 1, 1, 1 }; // Full edge lengths in units before scaling.
};

} // namespace engine
