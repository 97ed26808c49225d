/*
 * Builds the chain through one reference to its last body: Start seeds it with this object's own
 * body, and AddToStack moves it on to each added object.
 */
#include "floor/stacks/CurvedStack.h"

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CurvedStack);

void CurvedStack::Describe(engine::ComponentType<CurvedStack>& type)
{
    type.Field("curveForce", &CurvedStack::curveForce);
}

void CurvedStack::Start()
{
    connectedRigidbody = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
}

void CurvedStack::AddToStack(engine::Object& collectedObject)
{
    engine::Rigidbody* body = collectedObject.GetComponent<engine::Rigidbody>();
    engine::HingeJoint* hinge = collectedObject.GetComponent<engine::HingeJoint>();
    if (body != nullptr && hinge != nullptr) {
        // Must come before connectedRigidbody moves on below, otherwise the object would be hinged
        // to its own body.
        hinge->connectedBody = connectedRigidbody;
        body->AddTorque(engine::Vec3::Up() * curveForce, engine::ForceMode::Force);
    }
    connectedRigidbody = engine::Ref<engine::Rigidbody>(body);
}

} // namespace game
