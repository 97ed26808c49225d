#include "engine/physics/Collider.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine {

void Collider::OnEnable()
{
    PhysicsWorld::Of(GetWorld()).Register(*this);
}

void Collider::OnDisable()
{
    // At world teardown the physics world may already be gone; then there is nothing to leave.
    // Leaving with the object (deactivated or destroyed), or destroyed itself, tells the partners inside; a collider
    // only switched off leaves its pairs without a word.
    const Object& object = GetObject();
    const bool isGone = !IsAlive() || object.IsDestroyed() || !object.ActiveInHierarchy();
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld()))
        physics->Unregister(*this, isGone ? PhysicsWorld::Leave::WithExit : PhysicsWorld::Leave::Silently);
}

void Collider::SetTrigger(bool value)
{
    isTrigger = value;
    SettingsChanged();
}

void Collider::SetCenter(Vec3 value)
{
    center = value;
    SettingsChanged();
}

void Collider::SettingsChanged()
{
    // A collider not registered now reads its settings afresh when it registers.
    if (proxy == kNoProxy)
        return;
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld()))
        physics->Touch(*this);
}

const std::string& Collider::Tag() const
{
    return GetObject().Tag();
}

bool Collider::CompareTag(std::string_view tag) const
{
    return GetObject().CompareTag(tag);
}

int Collider::Layer() const
{
    return GetObject().Layer();
}

Rigidbody* Collider::AttachedRigidbody() const
{
    return GetObject().GetComponentInParent<Rigidbody>();
}

Aabb Collider::Bounds() const
{
    return geometry::BoundsOf(Shape());
}

Vec3 Collider::ClosestPoint(Vec3 p) const
{
    return geometry::ClosestPoint(Shape(), p);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    float distance = 0.0f;
    Vec3 normal;
    if (!geometry::Raycast(Shape(), ray.origin, ray.direction, maxDistance, distance, normal))
        return false;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

Collider::Pose Collider::PoseOf(const Object& object)
{
    const Object::WorldPose world = object.Pose();
    return { world.position, world.rotation, world.scale };
}

} // namespace engine
