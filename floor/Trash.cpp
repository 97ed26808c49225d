/*
 * Registers the trash component, which has no fields or behaviour yet.
 */
#include "floor/Trash.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Trash);

} // namespace game
