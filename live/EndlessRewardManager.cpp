/*
 * Claims and releases the shared instance, and remembers in a plain member flag that the feature
 * was unlocked.
 */
#include "live/EndlessRewardManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EndlessRewardManager);

void EndlessRewardManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void EndlessRewardManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void EndlessRewardManager::UnlockAndActive()
{
    isUnlocked = true;
}

} // namespace game
