/*
 * Registers the waypoint component and describes its stop flag and stop length as fields.
 */
#include "floor/visitors/RoadPoint.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RoadPoint);

void RoadPoint::Describe(engine::ComponentType<RoadPoint>& type)
{
    type.Field("pause", &RoadPoint::pause).Field("pauseTime", &RoadPoint::pauseTime);
}

} // namespace game
