#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class Rigidbody;
} // namespace engine

namespace game {

// Chains collected bodies with hinges into a swinging column: each added object hangs from the last one. The
// player's trash column is the back stack, which piles its pieces without physics, so no shipped scene carries it.
class CurvedStack final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CurvedStack>& type);

    void Start() override;
    // An object with a body and a hinge is hinged to the chain's last body and given a torque of curveForce about
    // the world up axis; either way its body (none without one) becomes the chain's last.
    void AddToStack(engine::Object& collectedObject);

    float curveForce = 10.0f;                       // Torque on each added body.
    engine::Ref<engine::Rigidbody> connectedRigidbody; // The chain's last body. May be null.
};

} // namespace game
