#include "upgrades/UpgradeManager.h"

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {

// The price of the step from `level` to the next one; -10 where the list has no such step.
int NextLevelCost(const RemoteConfigManager::PriceList& prices, int level)
{
    if (!prices || level < 1 || static_cast<size_t>(level) > prices->size())
        return -10;
    return (*prices)[static_cast<size_t>(level - 1)];
}

} // namespace

ENGINE_REGISTER_COMPONENT(UpgradeManager);

void UpgradeManager::Describe(engine::ComponentType<UpgradeManager>& type)
{
    type.Field("stackLevel", &UpgradeManager::stackLevel)
        .Field("speedLevel", &UpgradeManager::speedLevel)
        .Field("profitLevel", &UpgradeManager::profitLevel);
}

int UpgradeManager::StackCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return NextLevelCost(RemoteConfigManager::GetPlayerUpgradeCost(Kind::Capacity), stackLevel);
}

int UpgradeManager::SpeedCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return NextLevelCost(RemoteConfigManager::GetPlayerUpgradeCost(Kind::Speed), speedLevel);
}

int UpgradeManager::ProfitCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return NextLevelCost(RemoteConfigManager::GetPlayerUpgradeCost(Kind::Profit), profitLevel);
}

} // namespace game
