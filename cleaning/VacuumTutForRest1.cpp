/*
 * Waits out a delay with the painter off, then moves the hint, shows its display and lets the
 * physics step paint.
 */
#include "cleaning/VacuumTutForRest1.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VacuumTutForRest1);

void VacuumTutForRest1::Describe(engine::ComponentType<VacuumTutForRest1>& type)
{
    type.Field("tutCanvas", &VacuumTutForRest1::tutCanvas).Field("newParent", &VacuumTutForRest1::newParent);
    type.Method("Init", &VacuumTutForRest1::Init);
}

void VacuumTutForRest1::Start()
{
    // FixedUpdate returns early while the painter is off, so nothing is painted before Init.
    heatNearby.SetActive(false);
    Invoke("Init", kInitDelay, [this] { Init(); });
}

void VacuumTutForRest1::Init()
{
    if (engine::Object* parent = newParent.Get())
        GetObject().SetParent(parent, engine::Object::Keep::World);
    heatNearby.SetActive(true);
    if (engine::Object* hint = tutCanvas.Get())
        hint->SetActive(true);
}

void VacuumTutForRest1::FixedUpdate()
{
    if (!heatNearby.IsActive())
        return;
    // The painter moves before it steps, so it paints at this step's position.
    heatNearby.MoveTo(GetObject().Position());
    heatNearby.Step();
}

} // namespace game
