#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

template <typename T>
class ComponentType;

// A hinge between this object's body and another: a record that the game connects and reads. Nothing is simulated.
class HingeJoint final : public Component {
public:
    static void Describe(ComponentType<HingeJoint>& type);
    Ref<Rigidbody> connectedBody; // The body this one hangs from; null hangs it from a fixed point in the world.
    Vec3 anchor;                  // Pivot in this object's space.
    Vec3 axis { 1, 0, 0 };        // Hinge axis in this object's space.
    Vec3 connectedAnchor;         // Pivot in the connected body's space.
    bool useSpring = false;
    bool useLimits = false;
};

} // namespace engine
