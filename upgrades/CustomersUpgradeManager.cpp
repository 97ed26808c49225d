#include "upgrades/CustomersUpgradeManager.h"

#include <cstdint>
#include <string>

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CustomersUpgradeManager);

namespace {

using Kind = RemoteConfigManager::UpgradeTypeEnum;
using upgrade_track::TrackNames;

constexpr std::string_view kSpeedSuffix = "_AllCust-SPD";
constexpr std::string_view kProfitSuffix = "_AllCust-PRF";
constexpr TrackNames kSpeed { "CustomersUpgradeSpeed", "CustomerUpgradeSpeed", ":CustomersSpeed" };
constexpr TrackNames kProfit { "CustomersUpgradeProfit", "CustomerUpgradeProfit", ":CustomersProfit" };

std::string KeyOf(std::string_view suffix)
{
    std::string key(MemberName(upgrade_track::CurrentRestaurant()));
    key += suffix;
    return key;
}

int CustomerPrice(Kind kind, int level)
{
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCustomerUpgradeCost(kind), level);
}

} // namespace

void CustomersUpgradeManager::Describe(engine::ComponentType<CustomersUpgradeManager>& type)
{
    type.Method("UpgradeSpeedWithMoney", &CustomersUpgradeManager::UpgradeSpeedWithMoney)
        .Method("UpgradeProfitWithMoney", &CustomersUpgradeManager::UpgradeProfitWithMoney)
        .Method("UpgradeSpeedAd", &CustomersUpgradeManager::UpgradeSpeedAd)
        .Method("UpgradeProfitAd", &CustomersUpgradeManager::UpgradeProfitAd);
}

void CustomersUpgradeManager::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    speedLevel = upgrade_track::LoadLevel(KeyOf(kSpeedSuffix), upgrade_track::LevelCeiling(maxSpeedLevel()));
    profitLevel = upgrade_track::LoadLevel(KeyOf(kProfitSuffix), upgrade_track::LevelCeiling(maxProfitLevel()));
}

void CustomersUpgradeManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void CustomersUpgradeManager::SetSpeedLevel(int value)
{
    speedLevel = value;
    upgrade_track::SaveLevel(KeyOf(kSpeedSuffix), value);
}

void CustomersUpgradeManager::SetProfitLevel(int value)
{
    profitLevel = value;
    upgrade_track::SaveLevel(KeyOf(kProfitSuffix), value);
}

float CustomersUpgradeManager::Speed() const { return baseSpeed() + speedFactor() * static_cast<float>(speedLevel); }
float CustomersUpgradeManager::Profit() const
{
    // Whole coins, summed in 64 bits so that a far-fetched level cannot overflow the sum.
    const int64_t coins = static_cast<int64_t>(baseProfit()) + static_cast<int64_t>(profitLevel) * profitFactor();
    return static_cast<float>(coins);
}
float CustomersUpgradeManager::DefaultSpeed()
{
    return RemoteConfigManager::CustomerBaseSpeed() + RemoteConfigManager::CustomerUpgradeSpeedFactor();
}
float CustomersUpgradeManager::DefaultProfit()
{
    const int64_t coins = static_cast<int64_t>(RemoteConfigManager::GetCustomerBaseProfit()) +
                          RemoteConfigManager::GetCustomerUpgradeProfitFactor();
    return static_cast<float>(coins);
}
float CustomersUpgradeManager::baseSpeed() const { return RemoteConfigManager::CustomerBaseSpeed(); }
float CustomersUpgradeManager::speedFactor() const { return RemoteConfigManager::CustomerUpgradeSpeedFactor(); }
int CustomersUpgradeManager::baseProfit() const { return RemoteConfigManager::GetCustomerBaseProfit(); }
int CustomersUpgradeManager::profitFactor() const { return RemoteConfigManager::GetCustomerUpgradeProfitFactor(); }

int CustomersUpgradeManager::SpeedCost() const { return CustomerPrice(Kind::Speed, speedLevel); }
int CustomersUpgradeManager::ProfitCost() const { return CustomerPrice(Kind::Profit, profitLevel); }
int CustomersUpgradeManager::maxSpeedLevel() const
{
    return RemoteConfigManager::GetCustomerMaxUpgradeLevel(Kind::Speed);
}
int CustomersUpgradeManager::maxProfitLevel() const
{
    return RemoteConfigManager::GetCustomerMaxUpgradeLevel(Kind::Profit);
}

void CustomersUpgradeManager::UpgradeSpeedWithMoney()
{
    if (upgrade_track::PayWithCoins(speedLevel, maxSpeedLevel(), SpeedCost(), kSpeed.sinkItemType))
        UpgradeSpeed();
}

void CustomersUpgradeManager::UpgradeProfitWithMoney()
{
    if (upgrade_track::PayWithCoins(profitLevel, maxProfitLevel(), ProfitCost(), kProfit.sinkItemType))
        UpgradeProfit();
}

void CustomersUpgradeManager::UpgradeSpeedAd()
{
    if (upgrade_track::SpendTicketOrShowAd(speedLevel, maxSpeedLevel(), kSpeed.adPlacement,
            upgrade_track::RewardOf(*this, &CustomersUpgradeManager::UpgradeSpeedAdReward)))
        UpgradeSpeed();
}

void CustomersUpgradeManager::UpgradeProfitAd()
{
    if (upgrade_track::SpendTicketOrShowAd(profitLevel, maxProfitLevel(), kProfit.adPlacement,
            upgrade_track::RewardOf(*this, &CustomersUpgradeManager::UpgradeProfitAdReward)))
        UpgradeProfit();
}

void CustomersUpgradeManager::UpgradeSpeedAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (speedLevel < maxSpeedLevel())
        UpgradeSpeed();
}

void CustomersUpgradeManager::UpgradeProfitAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (profitLevel < maxProfitLevel())
        UpgradeProfit();
}

void CustomersUpgradeManager::UpgradeSpeed()
{
    ApplyLevel(speedLevel, kSpeedSuffix, kSpeed.itemSuffix, UpgradeSpeedEvent);
}

void CustomersUpgradeManager::UpgradeProfit()
{
    ApplyLevel(profitLevel, kProfitSuffix, kProfit.itemSuffix, UpgradeProfitEvent);
}

void CustomersUpgradeManager::ApplyLevel(
    int& level, std::string_view keySuffix, std::string_view itemSuffix, engine::Event<>& event)
{
    upgrade_track::ApplyLevel(level, KeyOf(keySuffix), itemSuffix, event);
    IsUpgraded = true;
}

} // namespace game
