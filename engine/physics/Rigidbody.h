#pragma once

#include <cstdint>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class ComponentType;

// A minimal rigid body: its object moves with a velocity that forces, impulses and gravity change, integrated once
// per physics step before contacts are found. There is no collision response; torque is recorded for the game to
// read, not turned into rotation. A kinematic body is moved only by code.
class Rigidbody final : public Component {
public:
    static void Describe(ComponentType<Rigidbody>& type);
    static constexpr uint32_t kNoSlot = 0xffffffffu;

    void OnEnable() override;
    void OnDisable() override;

    // Applied at the next physics step: a force or an acceleration over the step's time, an impulse or a velocity
    // change whole. Ignored by a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // The same with the vector given in the object's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Recorded only: the sum of every torque applied shows in AppliedTorque.
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    Vec3 AppliedTorque() const { return appliedTorque; }
    ForceMode LastTorqueMode() const { return lastTorqueMode; }

    Vec3 Position() const;
    // Teleports the object (also a kinematic one) to a world position.
    void MovePosition(Vec3 position);
    Quat Rotation() const;
    void MoveRotation(Quat rotation);

    float mass = 1.0f;          // Kilograms; values below 1e-7 count as 1e-7.
    float drag = 0.0f;          // Damping: each step keeps (1 - drag x step seconds) of the velocity; 0 keeps it all.
    float angularDrag = 0.05f;  // Recorded with the angular velocity; nothing turns.
    bool useGravity = true;     // Falls with the world's gravity.
    bool isKinematic = false;   // Moved only by code: forces, impulses and gravity are ignored.
    Vec3 velocity;              // Units per second, world axes.
    Vec3 angularVelocity;       // Degrees per second about world axes; recorded only.

private:
    friend class PhysicsWorld;
    void Integrate(float seconds, Vec3 gravity);

    Vec3 pendingForce;
    Vec3 pendingAcceleration;
    Vec3 pendingImpulse;
    Vec3 pendingVelocityChange;
    Vec3 appliedTorque;
    ForceMode lastTorqueMode = ForceMode::Force;
    uint32_t bodySlot = kNoSlot;
};

} // namespace engine
