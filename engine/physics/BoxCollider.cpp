#include "engine/physics/BoxCollider.h"

namespace engine {

WorldShape BoxCollider::ShapeAt(const Pose& pose) const
{
    Vec3 s = AbsScale(pose);
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = Place(pose, center);
    shape.rotation = pose.rotation;
    shape.halfExtents = Vec3 { Mathf::Abs(size.x) * s.x, Mathf::Abs(size.y) * s.y, Mathf::Abs(size.z) * s.z } * 0.5f;
    return shape;
}

} // namespace engine
