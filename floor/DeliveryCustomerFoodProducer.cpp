/*
 * Claims the shared producer instance in Awake if it is free and releases it in OnDestroy.
 */
#include "floor/DeliveryCustomerFoodProducer.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryCustomerFoodProducer);

void DeliveryCustomerFoodProducer::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void DeliveryCustomerFoodProducer::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
