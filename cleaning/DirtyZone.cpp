#include "cleaning/DirtyZone.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DirtyZone);

} // namespace game
