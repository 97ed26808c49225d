#include "upgrades/CleanersUpgradeManager.h"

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
    return NextLevelCost(RemoteConfigManager::GetCleanerUpgradeCost(Kind::Capacity), stackLevel);
}

int CleanersUpgradeManager::SpeedCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return NextLevelCost(RemoteConfigManager::GetCleanerUpgradeCost(Kind::Speed), speedLevel);
}

int CleanersUpgradeManager::WashCost() const
{
    using Kind = RemoteConfigManager::UpgradeTypeEnum;
    return NextLevelCost(RemoteConfigManager::GetCleanerUpgradeCost(Kind::Wash), washLevel);
}

} // namespace game
