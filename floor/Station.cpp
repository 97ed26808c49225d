/*
 * Registers the station component and names its kind, seats and worker position as fields; Block
 * takes its seat count from customerDestinations.
 */
#include "floor/Station.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Station);

void Station::Describe(engine::ComponentType<Station>& type)
{
    type.Field("stationType", &Station::stationType)
        .Field("customerDestinations", &Station::customerDestinations)
        .Field("assistantDestination", &Station::assistantDestination);
}

} // namespace game
