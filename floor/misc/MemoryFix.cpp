/*
 * Registers a component that describes no fields and has no behaviour.
 */
#include "floor/misc/MemoryFix.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MemoryFix);

void MemoryFix::Describe(engine::ComponentType<MemoryFix>& type)
{
    (void)type;
}

} // namespace game
