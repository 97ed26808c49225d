#include "cleaning/CleanZoneInstantlyPanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanZoneInstantlyPanel);

} // namespace game
