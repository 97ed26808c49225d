/*
 * Starts a delayed hide at each enabling; the hide also clears a flag shared by all customers.
 */
#include "floor/misc/AutoDisable.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/customers/Customer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AutoDisable);

void AutoDisable::Describe(engine::ComponentType<AutoDisable>& type)
{
    type.Field("disableTime", &AutoDisable::disableTime);
}

void AutoDisable::OnEnable()
{
    // Drops a hide still pending from an earlier showing, which could cut this one short.
    CancelInvoke("Disable");
    Invoke("Disable", disableTime, [this] { Disable(); });
}

void AutoDisable::Disable()
{
    GetObject().SetActive(false);
    Customer::TextPopIsActive = false;
}

} // namespace game
