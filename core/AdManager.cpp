#include "core/AdManager.h"

#include "core/RemoteConfigManager.h"

namespace game {

void AdManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void AdManager::OnDestroy()
{
    Instance.ClearIf(this);
}

bool AdManager::RVCanShow() const
{
    return !RemoteConfigManager::LimitRV() || rvCounter < RemoteConfigManager::MaxRVsInARow();
}

} // namespace game
