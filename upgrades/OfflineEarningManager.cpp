#include "upgrades/OfflineEarningManager.h"

namespace game {

void OfflineEarningManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void OfflineEarningManager::OnDestroy()
{
    Instance.ClearIf(this);
}

engine::Routine OfflineEarningManager::_ShowOfflineEarningPanel()
{
    co_return;
}

} // namespace game
