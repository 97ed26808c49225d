/*
 * Registers the hinge as a component type and ties its data members to field names; no joint
 * behaviour is implemented here.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HingeJoint);

void HingeJoint::Describe(ComponentType<HingeJoint>& type)
{
    // The names are separate strings, so renaming a member leaves its field name unchanged.
    type.Field("connectedBody", &HingeJoint::connectedBody)
        .Field("anchor", &HingeJoint::anchor)
        .Field("axis", &HingeJoint::axis)
        .Field("connectedAnchor", &HingeJoint::connectedAnchor)
        .Field("useSpring", &HingeJoint::useSpring)
        .Field("useLimits", &HingeJoint::useLimits);
}

} // namespace engine
