/*
 * Places a capsule in world space as two end-cap centres and a radius. The setters store a value
 * and call SettingsChanged, Key lists what the shape depends on besides the pose, and the static
 * PlaceCapsule does the geometry, so CharacterController can share it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(ComponentType<CapsuleCollider>& type)
{
    DescribeCommon(type);
    type.Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::SetRadius(float value)
{
    radius = value;
    SettingsChanged();
}

void CapsuleCollider::SetHeight(float value)
{
    height = value;
    SettingsChanged();
}

void CapsuleCollider::SetDirection(int axis)
{
    direction = axis;
    SettingsChanged();
}

WorldShape CapsuleCollider::PlaceCapsule(const Pose& pose, Vec3 localCenter, float capRadius, float capHeight, int axis)
{
    Vec3 s = AbsScale(pose);
    float along = 1.0f;
    float across = 1.0f;
    Vec3 localAxis;
    // An axis other than 0 or 2 is taken as y. The larger cross scale sets the radius, since a
    // capsule's section stays round.
    switch (axis) {
    case 0:
        along = s.x;
        across = std::max(s.y, s.z);
        localAxis = Vec3::Right();
        break;
    case 2:
        along = s.z;
        across = std::max(s.x, s.y);
        localAxis = Vec3::Forward();
        break;
    default:
        along = s.y;
        across = std::max(s.x, s.z);
        localAxis = Vec3::Up();
        break;
    }
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.radius = Mathf::Abs(capRadius) * across;
    // Half the distance between the cap centres: height 2 and radius 0.5 give 1 - 0.5 = 0.5. At
    // scale (2, 1, 1) the upright capsule's radius becomes 1 and this 0, a ball; max keeps the
    // ends from crossing.
    float halfCore = std::max(0.0f, Mathf::Abs(capHeight) * along * 0.5f - shape.radius);
    shape.center = Collider::Place(pose, localCenter);
    Vec3 worldAxis = pose.rotation * localAxis;
    shape.segmentA = shape.center - worldAxis * halfCore;
    shape.segmentB = shape.center + worldAxis * halfCore;
    return shape;
}

WorldShape CapsuleCollider::ShapeAt(const Pose& pose) const
{
    return PlaceCapsule(pose, center, radius, height, direction);
}

Collider::ShapeKey CapsuleCollider::Key() const
{
    return { center, radius, height, static_cast<float>(direction), 0.0f };
}

} // namespace engine
