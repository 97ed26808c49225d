/*
 * Passes the player's presence in the trigger on to the customer manager at each stay callback,
 * for the burger line only. It keeps no state or timer of its own, so the pace is the manager's.
 */
#include "live/tutorial/ServiceCustomerManually.h"

#include "core/GameTypes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "floor/customers/CustomerManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ServiceCustomerManually);

void ServiceCustomerManually::Describe(engine::ComponentType<ServiceCustomerManually>& type)
{
    (void)type;
}

void ServiceCustomerManually::OnTriggerStay(engine::Collider& other)
{
    if (!other.CompareTag("Player"))
        return;
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->ProcessSingleCustomer(FoodType::Burger);
}

} // namespace game
