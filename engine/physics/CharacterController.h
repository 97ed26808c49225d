#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

// The kinematic mover of a character: an upright capsule that Move slides along solid colliders (enabled, not
// triggers; the character's own children excepted), so that a walk into a wall runs along it and a solid door
// blocks until it is switched to a trigger or off. It is itself a solid collider, so trigger volumes report it.
// Gravity is the caller's: the game adds kGravity to its move and keeps its characters on the ground itself. Solids
// are found where the last physics step saw them and tested where they stand now.
class CharacterController final : public Collider {
public:
    static void Describe(ComponentType<CharacterController>& type);
    static constexpr float kGravity = kStandardGravity.y; // -9.81: units per second squared along y.

    // Moves by motion (world units) and reports which sides touched something. Long moves are taken in steps of
    // half the radius, so a fast character does not pass through a thin wall.
    CollisionFlags Move(Vec3 motion);

    // After the last Move: standing on ground level (the capsule's bottom at or below y = 0) or on a solid.
    bool IsGrounded() const { return isGrounded; }
    CollisionFlags LastCollisionFlags() const { return collisionFlags; }
    // The last Move's displacement over the frame's time (units per second).
    Vec3 Velocity() const { return velocity; }
    Vec3 Position() const;
    // Teleports the character; the next physics step reports what it now stands in.
    void SetPosition(Vec3 position);

    // The capsule's size; each may change at run time, and the next physics step sees it.
    float Height() const { return height; }
    void SetHeight(float value);
    float Radius() const { return radius; }
    void SetRadius(float value);

    float skinWidth = 0.08f;   // Units; recorded.
    float stepOffset = 0.3f;   // Units; recorded.
    float slopeLimit = 45.0f;  // Degrees; a surface steeper than this counts as a side.

protected:
    WorldShape ShapeAt(const Pose& pose) const override;
    ShapeKey Key() const override;

private:
    float height = 2.0f; // Units, end to end, before the object's y scale.
    float radius = 0.5f; // Units, before the larger of the object's x and z scales.
    bool isGrounded = false;
    CollisionFlags collisionFlags = CollisionFlags::None;
    Vec3 velocity;
    std::vector<WorldShape> solids; // Scratch of one Move, kept to avoid allocating every frame.
};

} // namespace engine
