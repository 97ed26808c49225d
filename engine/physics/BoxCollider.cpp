/*
 * Turns a box's size and centre and the object's pose into a world-space box, and reports the
 * settings that box depends on.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(ComponentType<BoxCollider>& type)
{
    DescribeCommon(type);
    type.Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value)
{
    size = value;
    SettingsChanged();
}

WorldShape BoxCollider::ShapeAt(const Pose& pose) const
{
    Vec3 s = AbsScale(pose);
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = Place(pose, center);
    shape.rotation = pose.rotation;
    // Absolute values keep mirrored scales and negative sizes from giving negative extents: size 2
    // at scale -3 gives 3.
    shape.halfExtents = Vec3 { Mathf::Abs(size.x) * s.x, Mathf::Abs(size.y) * s.y, Mathf::Abs(size.z) * s.z } * 0.5f;
    return shape;
}

Collider::ShapeKey BoxCollider::Key() const
{
    return { center, size.x, size.y, size.z, 0.0f };
}

} // namespace engine
