/*
 * Flags the navigation areas as out of date when an obstacle is enabled or disabled, and registers
 * its two box fields by name.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavArea.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(NavObstacle);

void NavObstacle::Describe(ComponentType<NavObstacle>& type)
{
    type.Field("center", &NavObstacle::center).Field("size", &NavObstacle::size);
}

void NavObstacle::OnEnable()
{
    NavArea::MarkAllDirty();
}

void NavObstacle::OnDisable()
{
    NavArea::MarkAllDirty();
}

} // namespace engine
