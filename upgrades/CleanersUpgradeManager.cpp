#include "upgrades/CleanersUpgradeManager.h"

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanersUpgradeManager);

void CleanersUpgradeManager::Describe(engine::ComponentType<CleanersUpgradeManager>& type)
{
    type.Field("stackLevel", &CleanersUpgradeManager::stackLevel)
        .Field("speedLevel", &CleanersUpgradeManager::speedLevel)
        .Field("washLevel", &CleanersUpgradeManager::washLevel);
}

void CleanersUpgradeManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void CleanersUpgradeManager::OnDestroy()
{
    Instance.ClearIf(this);
}

int CleanersUpgradeManager::StackCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCleanerUpgradeCost(Kind::Capacity), stackLevel);
}

int CleanersUpgradeManager::SpeedCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCleanerUpgradeCost(Kind::Speed), speedLevel);
}

int CleanersUpgradeManager::WashCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCleanerUpgradeCost(Kind::Wash), washLevel);
}

} // namespace game
