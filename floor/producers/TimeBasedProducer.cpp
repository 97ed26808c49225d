#include "floor/producers/TimeBasedProducer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TimeBasedProducer);

void TimeBasedProducer::Describe(engine::ComponentType<TimeBasedProducer>& type)
{
    DescribeTimed(type);
}

} // namespace game
