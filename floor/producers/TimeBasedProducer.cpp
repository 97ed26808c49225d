#include "floor/producers/TimeBasedProducer.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TimeBasedProducer);

void TimeBasedProducer::Describe(engine::ComponentType<TimeBasedProducer>& type)
{
    DescribeTimed(type);
}

} // namespace game
