/*
 * Gathers forces between physics steps and turns them into movement of the owning object. AddForce
 * keeps one running sum per mode, and Integrate drains the four sums into velocity, then position.
 * Position and rotation live in the Object itself, so MovePosition and MoveRotation write there
 * directly and leave velocity as it was.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Describe(ComponentType<Rigidbody>& type)
{
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::OnEnable()
{
    PhysicsWorld::Of(GetWorld()).Register(*this);
}

void Rigidbody::OnDisable()
{
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld()))
        physics->Unregister(*this);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode)
{
    // One NaN or infinity would spoil the whole sum for the step, so such a vector is dropped
    // before it is added.
    if (isKinematic || !force.IsFinite())
        return;
    switch (mode) {
    case ForceMode::Force:
        pendingForce += force;
        break;
    case ForceMode::Acceleration:
        pendingAcceleration += force;
        break;
    case ForceMode::Impulse:
        pendingImpulse += force;
        break;
    case ForceMode::VelocityChange:
        pendingVelocityChange += force;
        break;
    }
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode)
{
    AddForce(GetObject().Rotation() * force, mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode)
{
    if (!torque.IsFinite())
        return;
    appliedTorque += torque;
    lastTorqueMode = mode;
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode)
{
    AddTorque(GetObject().Rotation() * torque, mode);
}

Vec3 Rigidbody::Position() const
{
    return GetObject().Position();
}

void Rigidbody::MovePosition(Vec3 position)
{
    GetObject().SetPosition(position);
}

Quat Rigidbody::Rotation() const
{
    return GetObject().Rotation();
}

void Rigidbody::MoveRotation(Quat rotation)
{
    GetObject().SetRotation(rotation);
}

void Rigidbody::Integrate(float seconds, Vec3 gravity)
{
    Vec3 force = pendingForce;
    Vec3 acceleration = pendingAcceleration;
    Vec3 impulse = pendingImpulse;
    Vec3 change = pendingVelocityChange;
    // Cleared before the kinematic test, so input queued before a switch to kinematic cannot fire
    // once the body is dynamic again.
    pendingForce = pendingAcceleration = pendingImpulse = pendingVelocityChange = Vec3 {};
    if (isKinematic)
        return;
    float m = std::max(mass, 1e-7f);
    Vec3 a = force / m + acceleration + (useGravity ? gravity : Vec3 {});
    // With mass 2, a step of 0.02 and no gravity, a force of 10 adds 5 * 0.02 = 0.1 to the
    // velocity, while an impulse of 10 adds 5 whatever the step.
    velocity += impulse / m + change + a * seconds;
    // Drag 0.5 over a step of 0.02 keeps 0.99; the floor at 0 stops a large product from reversing
    // the motion.
    velocity *= std::max(0.0f, 1.0f - drag * seconds);
    if (!velocity.IsFinite())
        velocity = {}; // A broken value from outside must not fling the object to infinity.
    if (velocity.SqrLength() > 0.0f) {
        Object& object = GetObject();
        object.SetPosition(object.Position() + velocity * seconds);
    }
}

} // namespace engine
