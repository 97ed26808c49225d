#include "engine/physics/SphereCollider.h"

namespace engine {

WorldShape SphereCollider::ShapeAt(const Pose& pose) const
{
    Vec3 s = AbsScale(pose);
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = Place(pose, center);
    shape.radius = Mathf::Abs(radius) * Mathf::Max(s.x, Mathf::Max(s.y, s.z));
    return shape;
}

} // namespace engine
