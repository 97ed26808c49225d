#include "floor/producers/DeliveryCustomerFoodProducer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "floor/blocks/Block.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryCustomerFoodProducer);

void DeliveryCustomerFoodProducer::Describe(engine::ComponentType<DeliveryCustomerFoodProducer>& type)
{
    DescribeTimed(type);
}

void DeliveryCustomerFoodProducer::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
}

void DeliveryCustomerFoodProducer::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
