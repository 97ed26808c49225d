/*
 * Registers the BattlePassPanel component, which adds no behaviour of its own.
 */
#include "live/BattlePassPanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BattlePassPanel);

} // namespace game
