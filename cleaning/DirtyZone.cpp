#include "cleaning/DirtyZone.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DirtyZone);

void DirtyZone::Describe(engine::ComponentType<DirtyZone>& type)
{
    type.Field("isDone", &DirtyZone::isDone);
}

} // namespace game
