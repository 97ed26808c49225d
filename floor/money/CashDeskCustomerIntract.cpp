/*
 * Passes customers that enter the trigger on to the cash desk found among its parents, first into
 * the queue and then into their cash desk action.
 */
#include "floor/money/CashDeskCustomerIntract.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/money/CashDeskManager.h"
#include "floor/customers/Customer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CashDeskCustomerIntract);

void CashDeskCustomerIntract::Describe(engine::ComponentType<CashDeskCustomerIntract>&) { }

void CashDeskCustomerIntract::Awake()
{
    manager = engine::Ref<CashDeskManager>(GetObject().GetComponentInParent<CashDeskManager>());
}

void CashDeskCustomerIntract::OnTriggerEnter(engine::Collider& other)
{
    // Other colliders are ignored by tag before the component lookup.
    if (!other.CompareTag("Customer"))
        return;
    Customer* customer = other.GetObject().GetComponent<Customer>();
    CashDeskManager* desk = manager.Get();
    if (customer == nullptr || desk == nullptr)
        return;
    // A customer brushing the volume again keeps its one place in the queue.
    desk->Enqueue(*customer);
    // The customer is in the queue by now, newly or from before; Act runs on either kind of touch.
    customer->Act(StationType::CashDesk);
}

} // namespace game
