#include "upgrades/UpgradeManager.h"

#include "core/RemoteConfigManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradeManager);

void UpgradeManager::Describe(engine::ComponentType<UpgradeManager>& type)
{
    type.Field("stackLevel", &UpgradeManager::stackLevel)
        .Field("speedLevel", &UpgradeManager::speedLevel)
        .Field("profitLevel", &UpgradeManager::profitLevel)
        .Field("upgradeVFX", &UpgradeManager::upgradeVFX);
}

int UpgradeManager::StackCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetPlayerUpgradeCost(Kind::Capacity), stackLevel);
}

int UpgradeManager::SpeedCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetPlayerUpgradeCost(Kind::Speed), speedLevel);
}

int UpgradeManager::ProfitCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetPlayerUpgradeCost(Kind::Profit), profitLevel);
}

float UpgradeManager::Speed() const
{
    return RemoteConfigManager::PlayerBaseSpeed()
        + RemoteConfigManager::PlayerUpgradeSpeedFactor() * static_cast<float>(speedLevel);
}

} // namespace game
