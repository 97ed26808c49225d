/*
 * Sorts what enters the door's volume by its tag: a delivery customer runs its own entrance step,
 * a regular customer changes style and then acts for the Entrance station type, and anything else
 * is ignored.
 */
#include "floor/customers/EntranceManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/customers/Customer.h"
#include "floor/visitors/DeliveryCustomer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EntranceManager);

void EntranceManager::OnTriggerEnter(engine::Collider& other)
{
    if (other.CompareTag("DeliveryCustomer")) {
        if (DeliveryCustomer* delivery = other.GetObject().GetComponent<DeliveryCustomer>())
            delivery->EntranceAct();
        return;
    }
    if (!other.CompareTag("Customer"))
        return;
    if (Customer* customer = other.GetObject().GetComponent<Customer>()) {
        customer->ChangeStyle();
        customer->Act(StationType::Entrance);
    }
}

} // namespace game
