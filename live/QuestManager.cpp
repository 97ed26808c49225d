#include "live/QuestManager.h"

#include <limits>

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

void QuestManager::CompleteQuest(Quest::QuestType type, int num)
{
    const auto index = static_cast<size_t>(type);
    if (index >= reported.size() || num <= 0)
        return;
    int& count = reported[index];
    count = count > std::numeric_limits<int>::max() - num ? std::numeric_limits<int>::max() : count + num;
}

int QuestManager::ReportedCount(Quest::QuestType type) const
{
    const auto index = static_cast<size_t>(type);
    return index < reported.size() ? reported[index] : 0;
}

} // namespace game
