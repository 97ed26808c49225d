/*
 * Sets the vacuum flag and the player's speed multiplier once at Start. Each manager is looked up
 * on its own, so a scene lacking one still gets the other's setting.
 */
#include "promo_scenes/EnableVacuum.h"

#include "core/MetaManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "floor/stacks/StackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EnableVacuum);

void EnableVacuum::Describe(engine::ComponentType<EnableVacuum>&) { }

void EnableVacuum::Start()
{
    if (StackManager* stack = StackManager::Instance())
        stack->IsVacuumEnabled = true;
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->PlayerSpeedMultiplier = 1.5f;
}

} // namespace game
