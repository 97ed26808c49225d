/*
 * Registers the LevelUpPanel component, which adds no behaviour of its own.
 */
#include "live/LevelUpPanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelUpPanel);

} // namespace game
