#include "upgrades/BoosterPanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BoosterPanel);

} // namespace game
