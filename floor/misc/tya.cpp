/*
 * Registers a component type that describes no fields or methods.
 */
#include "floor/misc/tya.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(tya);

void tya::Describe(engine::ComponentType<tya>& type)
{
    (void)type;
}

} // namespace game
