#include "upgrades/UpgradeManager.h"

#include "core/MetaManager.h"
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
        .Field("washLevel", &UpgradeManager::washLevel)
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

int UpgradeManager::StackCount() const
{
    return RemoteConfigManager::PlayerBaseStack() + stackLevel * RemoteConfigManager::PlayerUpgradeStackFactor();
}

float UpgradeManager::Profit() const
{
    const MetaManager* meta = MetaManager::Instance.Get();
    const int money2x = meta != nullptr ? meta->Money2x : 1;
    const float perLevel = static_cast<float>(RemoteConfigManager::GetPlayerUpgradeProfitFactor());
    return (static_cast<float>(RemoteConfigManager::GetPlayerBaseProfit()) + perLevel * static_cast<float>(profitLevel))
        * static_cast<float>(money2x);
}

float UpgradeManager::WashingTime() const
{
    return RemoteConfigManager::PlayerBaseWashTime()
        - RemoteConfigManager::PlayerUpgradeWashTimeFactor() * static_cast<float>(washLevel);
}

} // namespace game
