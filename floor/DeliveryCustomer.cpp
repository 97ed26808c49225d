/*
 * Claims the shared instance in Awake if it is free and releases it in OnDestroy.
 */
#include "floor/DeliveryCustomer.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryCustomer);

void DeliveryCustomer::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void DeliveryCustomer::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
