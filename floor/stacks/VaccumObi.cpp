/*
 * Records the local rest positions of nozzle and handle in Start, places a detached nozzle from
 * the hose's transform on physics steps, and restores the recorded pose on request.
 */
#include "floor/stacks/VaccumObi.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VaccumObi);

void VaccumObi::Describe(engine::ComponentType<VaccumObi>& type)
{
    type.Field("vacuumObject", &VaccumObi::vacuumObject).Field("vacuumHandle", &VaccumObi::vacuumHandle)
        .Field("nozzleReach", &VaccumObi::nozzleReach);
    type.Method("ResetPosition", &VaccumObi::ResetPosition);
}

void VaccumObi::Start()
{
    if (const engine::Object* nozzle = vacuumObject.Get())
        originalVaccumObjectPos = nozzle->LocalPosition();
    if (const engine::Object* grip = vacuumHandle.Get())
        originalVacuumHandlePos = grip->LocalPosition();
}

void VaccumObi::FixedUpdate()
{
    engine::Object* nozzle = vacuumObject.Get();
    const engine::Object& hose = GetObject();
    // A nozzle parented directly to the hose already follows it, and an inactive hose leaves the
    // nozzle where it is.
    if (nozzle == nullptr || nozzle->Parent() == &hose || !hose.ActiveInHierarchy())
        return;
    nozzle->SetPosition(hose.TransformPoint(nozzleReach));
    nozzle->SetRotation(hose.Rotation());
}

// The recorded positions are local, so each part should be back under the parent it had in Start;
// under another parent the same offset gives a different place.
void VaccumObi::ResetPosition()
{
    if (engine::Object* nozzle = vacuumObject.Get()) {
        nozzle->SetLocalPosition(originalVaccumObjectPos);
        nozzle->SetLocalRotation(engine::Quat::Identity());
    }
    if (engine::Object* grip = vacuumHandle.Get()) {
        grip->SetLocalPosition(originalVacuumHandlePos);
        grip->SetLocalRotation(engine::Quat::Identity());
    }
}

} // namespace game
