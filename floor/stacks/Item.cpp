/*
 * Registers the Item component and exposes its serviceType field to the engine.
 */
#include "floor/stacks/Item.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Item);

void Item::Describe(engine::ComponentType<Item>& type)
{
    type.Field("serviceType", &Item::serviceType);
}

} // namespace game
