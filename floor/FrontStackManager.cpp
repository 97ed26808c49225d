/*
 * Claims the shared instance in Awake if it is free and releases it in OnDestroy.
 */
#include "floor/FrontStackManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FrontStackManager);

void FrontStackManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void FrontStackManager::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
