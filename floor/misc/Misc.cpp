/*
 * Registers a component type that describes no fields or methods.
 */
#include "floor/misc/Misc.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Misc);

void Misc::Describe(engine::ComponentType<Misc>& type)
{
    (void)type;
}

} // namespace game
