#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace engine {

class Object;
class PhysicsWorld;
class Rigidbody;
template <typename T>
class ComponentType;

// The base of every collider: a shape placed by its object's world transform, solid or a trigger volume. While it is
// enabled on an active object it takes part in contacts and queries. Contact callbacks (OnTriggerEnter, Stay, Exit)
// go to every component of both objects; the handler reads the other side through the collider it is given.
class Collider : public Component {
public:
    // The world transform of an object, read in one walk up the hierarchy.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale { 1, 1, 1 };
        bool operator==(const Pose&) const = default;
    };
    // A collider's own shape settings (centre and sizes), compared to tell whether a shape needs placing anew.
    struct ShapeKey {
        Vec3 center;
        float a = 0.0f;
        float b = 0.0f;
        float c = 0.0f;
        float d = 0.0f;
        bool operator==(const ShapeKey&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;
    int Layer() const;
    // The rigid body on this object or the nearest one above it; null when there is none.
    Rigidbody* AttachedRigidbody() const;

    // The shape where the object stands now (not where the last physics step saw it).
    WorldShape Shape() const { return ShapeAt(PoseOf(GetObject())); }
    Aabb Bounds() const;
    // The point of the collider nearest to p; p itself when inside.
    Vec3 ClosestPoint(Vec3 p) const;
    // A ray against this collider alone; a ray that starts inside does not hit.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    static Pose PoseOf(const Object& object);
    // The scene fields every collider shares, for the leaf classes' Describe.
    template <typename T>
    static void DescribeCommon(ComponentType<T>& type)
    {
        type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
    }

    // The shape settings are set through these (the scene sets the fields below by name), so that the physics
    // world hears of a change and the next step sees it; a collider nobody touches costs a step nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

protected:
    // A shape setting changed: the next step places the shape anew and tests it. Leaf classes call it from their
    // setters.
    void SettingsChanged();

    // The shape placed by the given world transform.
    virtual WorldShape ShapeAt(const Pose& pose) const = 0;
    // Every setting ShapeAt reads besides the pose.
    virtual ShapeKey Key() const = 0;
    // The object-space point p placed by the pose.
    static Vec3 Place(const Pose& pose, Vec3 p) { return pose.position + pose.rotation * Vec3::Scale(pose.scale, p); }
    static Vec3 AbsScale(const Pose& pose)
    {
        return { Mathf::Abs(pose.scale.x), Mathf::Abs(pose.scale.y), Mathf::Abs(pose.scale.z) };
    }

    bool isTrigger = false; // A trigger volume reports contacts and never blocks; a solid blocks character movement.
    Vec3 center;            // Local offset of the shape from the object, scaled and turned with it.

private:
    friend class PhysicsWorld;
    static constexpr uint32_t kNoProxy = 0xffffffffu;
    uint32_t proxy = kNoProxy; // Slot in the physics world while registered.
};

} // namespace engine
