#include "upgrades/CleanersUpgradeManager.h"

#include <algorithm>
#include <string>

#include "core/ClampedMath.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanersUpgradeManager);

namespace {

using Kind = RemoteConfigManager::UpgradeTypeEnum;
using upgrade_track::TrackNames;

constexpr std::string_view kStackSuffix = "_AllCln-STK";
constexpr std::string_view kSpeedSuffix = "_AllCln-SPD";
constexpr std::string_view kTotalLevelSuffix = "_AllCln-TL";
constexpr std::string_view kProfitSuffix = "_AllCln-PRF";
constexpr std::string_view kWashSuffix = "_AllCln-Wash";

constexpr TrackNames kStack { "CleanersUpgradeStack", "CleanerUpgradeStack", ":CleanersStack" };
constexpr TrackNames kSpeed { "CleanersUpgradeSpeed", "CleanerUpgradeSpeed", ":CleanersSpeed" };
constexpr TrackNames kProfit { "CleanersUpgradeProfit", "CleanerUpgradeProfit", ":CleanersProfit" };
constexpr TrackNames kWash { "CleanersUpgradeWashTime", "CleanerUpgradeWash", ":CleanersWashSpeed" };
constexpr std::string_view kTotalItemSuffix = ":Cleaners";

std::string KeyOf(std::string_view suffix)
{
    std::string key(MemberName(upgrade_track::CurrentRestaurant()));
    key += suffix;
    return key;
}

int CleanerPrice(Kind kind, int level)
{
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCleanerUpgradeCost(kind), level);
}

} // namespace

void CleanersUpgradeManager::Describe(engine::ComponentType<CleanersUpgradeManager>& type)
{
    type.Field("maxTotalLevel", &CleanersUpgradeManager::maxTotalLevel);
    type.Method("UpgradeStackWithMoney", &CleanersUpgradeManager::UpgradeStackWithMoney)
        .Method("UpgradeSpeedWithMoney", &CleanersUpgradeManager::UpgradeSpeedWithMoney)
        .Method("UpgradeProfitWithMoney", &CleanersUpgradeManager::UpgradeProfitWithMoney)
        .Method("UpgradeWashWithMoney", &CleanersUpgradeManager::UpgradeWashWithMoney)
        .Method("UpgradeStackAd", &CleanersUpgradeManager::UpgradeStackAd)
        .Method("UpgradeSpeedAd", &CleanersUpgradeManager::UpgradeSpeedAd)
        .Method("UpgradeProfitAd", &CleanersUpgradeManager::UpgradeProfitAd)
        .Method("UpgradeWashAd", &CleanersUpgradeManager::UpgradeWashAd)
        .Method("UpgradeLevel", &CleanersUpgradeManager::UpgradeLevel);
}

void CleanersUpgradeManager::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    // Each cleaner level raises capacity and speed by one past what their price lists reach.
    const int cleanerLevels = std::max(0, maxTotalLevel - 1);
    stackLevel = upgrade_track::LoadLevel(
        KeyOf(kStackSuffix), upgrade_track::LevelCeiling(ClampedAdd(maxStackLevel(), cleanerLevels)));
    speedLevel = upgrade_track::LoadLevel(
        KeyOf(kSpeedSuffix), upgrade_track::LevelCeiling(ClampedAdd(maxSpeedLevel(), cleanerLevels)));
    totalLevel = upgrade_track::LoadLevel(KeyOf(kTotalLevelSuffix), maxTotalLevel);
    profitLevel = upgrade_track::LoadLevel(KeyOf(kProfitSuffix), upgrade_track::LevelCeiling(maxProfitLevel()));
    washLevel = upgrade_track::LoadLevel(KeyOf(kWashSuffix), upgrade_track::LevelCeiling(maxWashLevel()));
}

void CleanersUpgradeManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void CleanersUpgradeManager::SaveUnder(std::string_view suffix, int level) const
{
    upgrade_track::SaveLevel(KeyOf(suffix), level);
}

void CleanersUpgradeManager::SetStackLevel(int value)
{
    stackLevel = value;
    SaveUnder(kStackSuffix, value);
}

void CleanersUpgradeManager::SetSpeedLevel(int value)
{
    speedLevel = value;
    SaveUnder(kSpeedSuffix, value);
}

void CleanersUpgradeManager::SetTotalLevel(int value)
{
    totalLevel = value;
    SaveUnder(kTotalLevelSuffix, value);
}

void CleanersUpgradeManager::SetProfitLevel(int value)
{
    profitLevel = value;
    SaveUnder(kProfitSuffix, value);
}

void CleanersUpgradeManager::SetWashLevel(int value)
{
    washLevel = value;
    SaveUnder(kWashSuffix, value);
}

int CleanersUpgradeManager::StackCount() const
{
    return std::max(0, ClampedAdd(baseStackCount(), ClampedMul(stackLevel, stackFactor())));
}
float CleanersUpgradeManager::Speed() const { return baseSpeed() + speedFactor() * static_cast<float>(speedLevel); }
float CleanersUpgradeManager::Profit() const
{
    return baseProfit() + profitFactor() * static_cast<float>(profitLevel);
}
float CleanersUpgradeManager::WashingTime() const
{
    return baseWashTime() - washFactor() * static_cast<float>(washLevel);
}
int CleanersUpgradeManager::baseStackCount() const { return RemoteConfigManager::CleanerBaseStack(); }
float CleanersUpgradeManager::baseSpeed() const { return RemoteConfigManager::CleanerBaseSpeed(); }
float CleanersUpgradeManager::baseProfit() const { return RemoteConfigManager::GetCleanerBaseProfit(); }
float CleanersUpgradeManager::baseWashTime() const { return RemoteConfigManager::CleanerBaseWashTime(); }
int CleanersUpgradeManager::stackFactor() const { return RemoteConfigManager::CleanerUpgradeStackFactor(); }
float CleanersUpgradeManager::speedFactor() const { return RemoteConfigManager::CleanerUpgradeSpeedFactor(); }
float CleanersUpgradeManager::profitFactor() const { return RemoteConfigManager::GetCleanerUpgradeProfitFactor(); }
float CleanersUpgradeManager::washFactor() const { return RemoteConfigManager::CleanerUpgradeWashTimeFactor(); }

int CleanersUpgradeManager::StackCost() const { return CleanerPrice(Kind::Capacity, stackLevel); }
int CleanersUpgradeManager::SpeedCost() const { return CleanerPrice(Kind::Speed, speedLevel); }
int CleanersUpgradeManager::ProfitCost() const { return CleanerPrice(Kind::Profit, profitLevel); }
int CleanersUpgradeManager::WashCost() const { return CleanerPrice(Kind::Wash, washLevel); }
int CleanersUpgradeManager::maxStackLevel() const
{
    return RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Capacity);
}
int CleanersUpgradeManager::maxSpeedLevel() const { return RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Speed); }
int CleanersUpgradeManager::maxProfitLevel() const
{
    return RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Profit);
}
int CleanersUpgradeManager::maxWashLevel() const { return RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Wash); }

void CleanersUpgradeManager::UpgradeStackWithMoney()
{
    if (upgrade_track::PayWithCoins(stackLevel, maxStackLevel(), StackCost(), kStack.sinkItemType))
        UpgradeStack();
}

void CleanersUpgradeManager::UpgradeSpeedWithMoney()
{
    if (upgrade_track::PayWithCoins(speedLevel, maxSpeedLevel(), SpeedCost(), kSpeed.sinkItemType))
        UpgradeSpeed();
}

void CleanersUpgradeManager::UpgradeProfitWithMoney()
{
    if (upgrade_track::PayWithCoins(profitLevel, maxProfitLevel(), ProfitCost(), kProfit.sinkItemType))
        UpgradeProfit();
}

void CleanersUpgradeManager::UpgradeWashWithMoney()
{
    if (upgrade_track::PayWithCoins(washLevel, maxWashLevel(), WashCost(), kWash.sinkItemType))
        UpgradeWash();
}

void CleanersUpgradeManager::UpgradeStackAd()
{
    if (upgrade_track::SpendTicketOrShowAd(stackLevel, maxStackLevel(), kStack.adPlacement,
            upgrade_track::RewardOf(*this, &CleanersUpgradeManager::UpgradeStackAdReward)))
        UpgradeStack();
}

void CleanersUpgradeManager::UpgradeSpeedAd()
{
    if (upgrade_track::SpendTicketOrShowAd(speedLevel, maxSpeedLevel(), kSpeed.adPlacement,
            upgrade_track::RewardOf(*this, &CleanersUpgradeManager::UpgradeSpeedAdReward)))
        UpgradeSpeed();
}

void CleanersUpgradeManager::UpgradeProfitAd()
{
    if (upgrade_track::SpendTicketOrShowAd(profitLevel, maxProfitLevel(), kProfit.adPlacement,
            upgrade_track::RewardOf(*this, &CleanersUpgradeManager::UpgradeProfitAdReward)))
        UpgradeProfit();
}

void CleanersUpgradeManager::UpgradeWashAd()
{
    if (upgrade_track::SpendTicketOrShowAd(washLevel, maxWashLevel(), kWash.adPlacement,
            upgrade_track::RewardOf(*this, &CleanersUpgradeManager::UpgradeWashAdReward)))
        UpgradeWash();
}

void CleanersUpgradeManager::UpgradeStackAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (stackLevel < maxStackLevel())
        UpgradeStack();
}

void CleanersUpgradeManager::UpgradeSpeedAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (speedLevel < maxSpeedLevel())
        UpgradeSpeed();
}

void CleanersUpgradeManager::UpgradeProfitAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (profitLevel < maxProfitLevel())
        UpgradeProfit();
}

void CleanersUpgradeManager::UpgradeWashAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (washLevel < maxWashLevel())
        UpgradeWash();
}

void CleanersUpgradeManager::UpgradeStack()
{
    ApplyLevel(stackLevel, kStackSuffix, kStack.itemSuffix, UpgradeStackEvent);
}
void CleanersUpgradeManager::UpgradeSpeed()
{
    ApplyLevel(speedLevel, kSpeedSuffix, kSpeed.itemSuffix, UpgradeSpeedEvent);
}
void CleanersUpgradeManager::UpgradeProfit()
{
    ApplyLevel(profitLevel, kProfitSuffix, kProfit.itemSuffix, UpgradeProfitEvent);
}
void CleanersUpgradeManager::UpgradeWash() { ApplyLevel(washLevel, kWashSuffix, kWash.itemSuffix, UpgradeWashEvent); }

void CleanersUpgradeManager::ApplyLevel(
    int& level, std::string_view keySuffix, std::string_view itemSuffix, engine::Event<>& event)
{
    upgrade_track::ApplyLevel(level, KeyOf(keySuffix), itemSuffix, event);
    IsUpgraded = true;
}

void CleanersUpgradeManager::UpgradeLevel()
{
    if (totalLevel >= maxTotalLevel)
        return;
    SetTotalLevel(totalLevel + 1);
    SetStackLevel(stackLevel + 1);
    SetSpeedLevel(speedLevel + 1);
    upgrade_track::ReportLevel(kTotalItemSuffix, totalLevel);
    upgrade_track::RefreshUpgradePanel();
    upgrade_track::RaiseIfHeard(UpgradeStackEvent);
    upgrade_track::RaiseIfHeard(UpgradeSpeedEvent);
    upgrade_track::PlayUpgradeSound();
}

} // namespace game
