#include "upgrades/CustomersUpgradeManager.h"

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CustomersUpgradeManager);

void CustomersUpgradeManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void CustomersUpgradeManager::OnDestroy()
{
    Instance.ClearIf(this);
}

float CustomersUpgradeManager::Speed() const
{
    return RemoteConfigManager::CustomerBaseSpeed()
        + RemoteConfigManager::CustomerUpgradeSpeedFactor() * static_cast<float>(speedLevel);
}

float CustomersUpgradeManager::Profit() const
{
    return static_cast<float>(RemoteConfigManager::GetCustomerBaseProfit()
        + profitLevel * RemoteConfigManager::GetCustomerUpgradeProfitFactor());
}

float CustomersUpgradeManager::DefaultSpeed()
{
    return RemoteConfigManager::CustomerBaseSpeed() + RemoteConfigManager::CustomerUpgradeSpeedFactor();
}

float CustomersUpgradeManager::DefaultProfit()
{
    return static_cast<float>(
        RemoteConfigManager::GetCustomerBaseProfit() + RemoteConfigManager::GetCustomerUpgradeProfitFactor());
}

} // namespace game
