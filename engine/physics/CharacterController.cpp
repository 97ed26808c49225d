/*
 * Moves a capsule through the world and slides it along solids. Move gathers nearby solids once,
 * advances in substeps, pushes the capsule out of what it overlaps, then writes the object's
 * position along with the flags, velocity and grounded state that the getters return.
 * CapsuleCollider's PlaceCapsule supplies the shape, so both components size a capsule alike.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CharacterController);

void CharacterController::Describe(ComponentType<CharacterController>& type)
{
    // Lists center itself instead of calling DescribeCommon, so isTrigger is not among the fields
    // described here.
    type.Field("center", &CharacterController::center)
        .Field("height", &CharacterController::height)
        .Field("radius", &CharacterController::radius)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit);
}

namespace {
constexpr int kMaxSubsteps = 64;
constexpr int kResolvePasses = 4;
// Pushed a hair further than the overlap, so that the next test starts clear rather than touching.
constexpr float kSeparation = 1e-4f;
constexpr float kGroundHeight = 0.0f;
} // namespace

WorldShape CharacterController::ShapeAt(const Pose& pose) const
{
    return CapsuleCollider::PlaceCapsule(pose, center, radius, height, 1);
}

void CharacterController::SetHeight(float value)
{
    height = value;
    SettingsChanged();
}

void CharacterController::SetRadius(float value)
{
    radius = value;
    SettingsChanged();
}

Vec3 CharacterController::Position() const
{
    return GetObject().Position();
}

void CharacterController::SetPosition(Vec3 position)
{
    GetObject().SetPosition(position);
}

CollisionFlags CharacterController::Move(Vec3 motion)
{
    collisionFlags = CollisionFlags::None;
    if (!IsActiveAndEnabled() || !motion.IsFinite())
        return collisionFlags;
    Object& object = GetObject();
    Pose pose = PoseOf(object);
    const Vec3 start = pose.position;
    WorldShape capsule = ShapeAt(pose);
    // The capsule's core relative to the object's position; a move only translates it.
    const Vec3 lowOffset = capsule.segmentA - start;
    const Vec3 highOffset = capsule.segmentB - start;
    const float r = capsule.radius;

    Aabb from = geometry::BoundsOf(capsule);
    Aabb swept { Vec3::Min(from.min, from.min + motion), Vec3::Max(from.max, from.max + motion) };
    Vec3 margin { r, r, r };
    // Collected once for the whole path, with a radius of spare room because pushes can carry the
    // capsule off the straight line.
    PhysicsWorld::Of(GetWorld()).CollectSolids({ swept.min - margin, swept.max + margin }, *this, solids);

    const float length = motion.Length();
    const float stride = std::max(r * 0.5f, 0.01f);
    // With radius 0.5 the stride is 0.25, so a move of 1 unit takes 4 steps. A zero motion still
    // takes one, which pushes the character out of a solid that has moved into it.
    const int steps = std::clamp(static_cast<int>(std::ceil(length / stride)), 1, kMaxSubsteps);
    const Vec3 step = motion / static_cast<float>(steps);
    // The smallest upward normal that still counts as floor: a 45 degree limit gives about 0.707.
    // Its negative marks a ceiling.
    const float floorNormalY = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * math::kDeg2Rad);
    Vec3 position = start;
    CollisionFlags flags = CollisionFlags::None;
    for (int s = 0; s < steps; ++s) {
        position += step;
        // Leaving one solid can press the capsule into another, as in a corner, so the list is
        // tested again until a pass finds nothing or the passes run out.
        for (int pass = 0; pass < kResolvePasses; ++pass) {
            bool isClear = true;
            for (const WorldShape& solid : solids) {
                Vec3 normal;
                float depth = 0.0f;
                if (!geometry::CapsulePenetration(position + lowOffset, position + highOffset, r, solid, normal, depth))
                    continue;
                // Pushing out along the contact normal removes only the part of the step that went into the solid,
                // which is what slides the character along it.
                position += normal * (depth + kSeparation);
                isClear = false;
                if (normal.y >= floorNormalY - 1e-4f)
                    flags = flags | CollisionFlags::Below;
                else if (normal.y <= -floorNormalY + 1e-4f)
                    flags = flags | CollisionFlags::Above;
                else
                    flags = flags | CollisionFlags::Sides;
            }
            if (isClear)
                break;
        }
    }
    float bottom = std::min(position.y + lowOffset.y, position.y + highOffset.y) - r;
    // Ground level only sets the flag here; it does not push the character up.
    if (bottom <= kGroundHeight + 1e-4f)
        flags = flags | CollisionFlags::Below;
    object.SetPosition(position);
    float seconds = GetWorld().DeltaTime();
    // Measured from the distance really covered, pushes included, so walking straight into a wall
    // gives about zero. A frame time of zero gives zero velocity instead of a division by zero.
    velocity = seconds > 0.0f ? (position - start) / seconds : Vec3 {};
    isGrounded = HasFlag(flags, CollisionFlags::Below);
    collisionFlags = flags;
    return flags;
}

Collider::ShapeKey CharacterController::Key() const
{
    return { center, radius, height, 0.0f, 0.0f };
}

} // namespace engine
