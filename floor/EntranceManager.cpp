#include "floor/EntranceManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/Customer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EntranceManager);

void EntranceManager::OnTriggerEnter(engine::Collider& other)
{
    // FIXME: the delivery customer ends its visit here too once it walks.
    if (!other.CompareTag("Customer"))
        return;
    if (Customer* customer = other.GetObject().GetComponent<Customer>()) {
        customer->ChangeStyle();
        customer->Act(StationType::Entrance);
    }
}

} // namespace game
