/*
 * Claims and releases the shared instance; unlocking sets a member flag, so repeated calls change
 * nothing further.
 */
#include "live/QuestManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(QuestManager);

void QuestManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void QuestManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void QuestManager::UnlockAndActive()
{
    isUnlocked = true;
}

} // namespace game
