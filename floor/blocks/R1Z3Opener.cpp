/*
 * Puts the zone3 block on sale during Awake if the block on this same object is already bought and
 * the two-zone setting is off.
 */
#include "floor/blocks/R1Z3Opener.h"

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"

namespace game {

ENGINE_REGISTER_COMPONENT(R1Z3Opener);

void R1Z3Opener::Describe(engine::ComponentType<R1Z3Opener>& type)
{
    type.Field("zone3", &R1Z3Opener::zone3);
}

void R1Z3Opener::Awake()
{
    const Block* own = GetObject().GetComponent<Block>();
    Block* target = zone3.Get();
    // A target whose buy point is already unlocked is left alone, so the unlock is not repeated.
    if (own != nullptr && own->IsBuildingUnlocked() && !RemoteConfigManager::Rest1HasOnly2Zones() && target != nullptr
        && !target->IsBuilderUnlocked())
        target->UnlockBuilder(true);
}

} // namespace game
