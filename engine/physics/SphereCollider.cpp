/*
 * Turns a local centre and radius into a world sphere for the Collider base, and reports radius
 * changes through SettingsChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(ComponentType<SphereCollider>& type)
{
    DescribeCommon(type);
    type.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value)
{
    radius = value;
    SettingsChanged();
}

WorldShape SphereCollider::ShapeAt(const Pose& pose) const
{
    Vec3 s = AbsScale(pose);
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = Place(pose, center);
    // A radius of -0.5 with scale factors 1, 3 and 2 gives 0.5 * 3 = 1.5.
    shape.radius = Mathf::Abs(radius) * Mathf::Max(s.x, Mathf::Max(s.y, s.z));
    return shape;
}

Collider::ShapeKey SphereCollider::Key() const
{
    return { center, radius, 0.0f, 0.0f, 0.0f };
}

} // namespace engine
