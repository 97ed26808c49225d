/*
 * Registers the spot as a scene component and describes its optional block reference as a field.
 */
#include "floor/visitors/RewardPosition.h"

#include "engine/scene/ComponentRegistry.h"
#include "floor/blocks/Block.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RewardPosition);

void RewardPosition::Describe(engine::ComponentType<RewardPosition>& type)
{
    type.Field("zoneBlock", &RewardPosition::zoneBlock);
}

} // namespace game
