#include "upgrades/OfflineEarningManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OfflineEarningManager);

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
