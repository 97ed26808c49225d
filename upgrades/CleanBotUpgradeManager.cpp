#include "upgrades/CleanBotUpgradeManager.h"

#include <algorithm>

#include "cleaning/DustyFloorManager.h"
#include "core/ClampedMath.h"
#include "core/Loader.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "upgrades/CleanBotUpgradePanel.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanBotUpgradeManager);

namespace {

using Kind = RemoteConfigManager::UpgradeTypeEnum;
using upgrade_track::TrackNames;

constexpr std::string_view kKeyInfix = "_CleanBot";
constexpr std::string_view kRangeSuffix = "-Range";
constexpr std::string_view kSpeedSuffix = "-SPD";
constexpr std::string_view kActiveTimeSuffix = "-ACTIM";
constexpr TrackNames kRange { "CleanBotUpgradeRange", "CleanBotUpgradeRange", ":CleanBotRange" };
constexpr TrackNames kSpeed { "CleanBotUpgradeSpeed", "CleanBotUpgradeSpeed", ":CleanBotSpeed" };
constexpr TrackNames kActiveTime { "CleanBotUpgradeActiveTime", "CleanBotUpgradeActiveTime", ":CleanBotActiveTime" };

int BotPrice(Kind kind, int level)
{
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCleanBotUpgradeCost(kind), level);
}

} // namespace

void CleanBotUpgradeManager::Describe(engine::ComponentType<CleanBotUpgradeManager>& type)
{
    type.Field("upgradePos", &CleanBotUpgradeManager::upgradePos);
    type.Method("UpgradeRangeWithMoney", &CleanBotUpgradeManager::UpgradeRangeWithMoney)
        .Method("UpgradeSpeedWithMoney", &CleanBotUpgradeManager::UpgradeSpeedWithMoney)
        .Method("UpgradeActiveTimeWithMoney", &CleanBotUpgradeManager::UpgradeActiveTimeWithMoney)
        .Method("UpgradeRangeAd", &CleanBotUpgradeManager::UpgradeRangeAd)
        .Method("UpgradeSpeedAd", &CleanBotUpgradeManager::UpgradeSpeedAd)
        .Method("UpgradeActiveTimeAd", &CleanBotUpgradeManager::UpgradeActiveTimeAd)
        .Method("UpdateUIForUpgradePos", &CleanBotUpgradeManager::UpdateUIForUpgradePos);
}

void CleanBotUpgradeManager::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    std::string prefix(MemberName(Loader::CurrentArea()));
    prefix += kKeyInfix;
    rangeKey = prefix + std::string(kRangeSuffix);
    speedKey = prefix + std::string(kSpeedSuffix);
    activeTimeKey = prefix + std::string(kActiveTimeSuffix);
    rangeLevel = upgrade_track::LoadLevel(rangeKey, upgrade_track::LevelCeiling(maxRangeLevel()));
    speedLevel = upgrade_track::LoadLevel(speedKey, upgrade_track::LevelCeiling(maxSpeedLevel()));
    activeTimeLevel = upgrade_track::LoadLevel(activeTimeKey, upgrade_track::LevelCeiling(maxActiveTimeLevel()));
}

void CleanBotUpgradeManager::Start()
{
    UpdateUIForUpgradePos();
}

void CleanBotUpgradeManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void CleanBotUpgradeManager::SetRangeLevel(int value)
{
    rangeLevel = value;
    upgrade_track::SaveLevel(rangeKey, value);
}

void CleanBotUpgradeManager::SetSpeedLevel(int value)
{
    speedLevel = value;
    upgrade_track::SaveLevel(speedKey, value);
}

void CleanBotUpgradeManager::SetActiveTimeLevel(int value)
{
    activeTimeLevel = value;
    upgrade_track::SaveLevel(activeTimeKey, value);
}

float CleanBotUpgradeManager::Range() const { return baseRange() + rangeFactor() * static_cast<float>(rangeLevel); }
float CleanBotUpgradeManager::AutoSpeed() const
{
    return baseAutoSpeed() + autoSpeedFactor() * static_cast<float>(speedLevel);
}
float CleanBotUpgradeManager::ManualSpeedMultiplier() const
{
    return baseManualSpeedMultiplier() + manualSpeedFactor() * static_cast<float>(speedLevel);
}
int CleanBotUpgradeManager::ActiveTime() const
{
    return std::max(0, ClampedAdd(baseActiveTime(), ClampedMul(activeTimeLevel, activeTimeFactor())));
}
float CleanBotUpgradeManager::baseRange() const { return RemoteConfigManager::CleanBotBaseRange(); }
float CleanBotUpgradeManager::baseAutoSpeed() const { return RemoteConfigManager::CleanBotAutoBaseSpeed(); }
float CleanBotUpgradeManager::baseManualSpeedMultiplier() const
{
    return RemoteConfigManager::CleanBotManualBaseSpeedMultiplier();
}
int CleanBotUpgradeManager::baseActiveTime() const { return RemoteConfigManager::CleanBotBaseActiveTime(); }
float CleanBotUpgradeManager::rangeFactor() const { return RemoteConfigManager::CleanBotRangeFactor(); }
float CleanBotUpgradeManager::autoSpeedFactor() const { return RemoteConfigManager::CleanBotAutoSpeedFactor(); }
float CleanBotUpgradeManager::manualSpeedFactor() const { return RemoteConfigManager::CleanBotManualSpeedFactor(); }
int CleanBotUpgradeManager::activeTimeFactor() const { return RemoteConfigManager::CleanBotActiveTimeFactor(); }

int CleanBotUpgradeManager::RangeCost() const { return BotPrice(Kind::Range, rangeLevel); }
int CleanBotUpgradeManager::SpeedCost() const { return BotPrice(Kind::Speed, speedLevel); }
int CleanBotUpgradeManager::ActiveTimeCost() const { return BotPrice(Kind::ActiveTime, activeTimeLevel); }
int CleanBotUpgradeManager::maxRangeLevel() const
{
    return RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::Range);
}
int CleanBotUpgradeManager::maxSpeedLevel() const
{
    return RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::Speed);
}
int CleanBotUpgradeManager::maxActiveTimeLevel() const
{
    return RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::ActiveTime);
}

void CleanBotUpgradeManager::UpgradeRangeWithMoney()
{
    if (upgrade_track::PayWithCoins(rangeLevel, maxRangeLevel(), RangeCost(), kRange.sinkItemType))
        UpgradeRange();
}

void CleanBotUpgradeManager::UpgradeSpeedWithMoney()
{
    if (upgrade_track::PayWithCoins(speedLevel, maxSpeedLevel(), SpeedCost(), kSpeed.sinkItemType))
        UpgradeSpeed();
}

void CleanBotUpgradeManager::UpgradeActiveTimeWithMoney()
{
    if (upgrade_track::PayWithCoins(
            activeTimeLevel, maxActiveTimeLevel(), ActiveTimeCost(), kActiveTime.sinkItemType))
        UpgradeActiveTime();
}

void CleanBotUpgradeManager::UpgradeRangeAd()
{
    if (upgrade_track::SpendTicketOrShowAd(rangeLevel, maxRangeLevel(), kRange.adPlacement,
            upgrade_track::RewardOf(*this, &CleanBotUpgradeManager::UpgradeRangeAdReward)))
        UpgradeRange();
}

void CleanBotUpgradeManager::UpgradeSpeedAd()
{
    if (upgrade_track::SpendTicketOrShowAd(speedLevel, maxSpeedLevel(), kSpeed.adPlacement,
            upgrade_track::RewardOf(*this, &CleanBotUpgradeManager::UpgradeSpeedAdReward)))
        UpgradeSpeed();
}

void CleanBotUpgradeManager::UpgradeActiveTimeAd()
{
    if (upgrade_track::SpendTicketOrShowAd(activeTimeLevel, maxActiveTimeLevel(), kActiveTime.adPlacement,
            upgrade_track::RewardOf(*this, &CleanBotUpgradeManager::UpgradeActiveTimeAdReward)))
        UpgradeActiveTime();
}

void CleanBotUpgradeManager::UpgradeRangeAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (rangeLevel < maxRangeLevel())
        UpgradeRange();
}

void CleanBotUpgradeManager::UpgradeSpeedAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (speedLevel < maxSpeedLevel())
        UpgradeSpeed();
}

void CleanBotUpgradeManager::UpgradeActiveTimeAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (activeTimeLevel < maxActiveTimeLevel())
        UpgradeActiveTime();
}

void CleanBotUpgradeManager::UpgradeRange()
{
    ApplyLevel(rangeLevel, rangeKey, kRange.itemSuffix, UpgradeRangeEvent);
}

void CleanBotUpgradeManager::UpgradeSpeed()
{
    ApplyLevel(speedLevel, speedKey, kSpeed.itemSuffix, UpgradeSpeedEvent);
}

void CleanBotUpgradeManager::UpgradeActiveTime()
{
    ApplyLevel(activeTimeLevel, activeTimeKey, kActiveTime.itemSuffix, UpgradeActiveTimeEvent);
}

void CleanBotUpgradeManager::ApplyLevel(
    int& level, const std::string& key, std::string_view itemSuffix, engine::Event<>& event)
{
    upgrade_track::ApplyLevel(level, key, itemSuffix, event, upgrade_track::LevelView::CleanBotPanel);
    IsUpgraded = true;
}

void CleanBotUpgradeManager::UpdateUIForUpgradePos()
{
    engine::Object* stand = upgradePos.Get();
    if (stand == nullptr)
        return;
    const bool canRise
        = rangeLevel < maxRangeLevel() || speedLevel < maxSpeedLevel() || activeTimeLevel < maxActiveTimeLevel();
    stand->SetActive(!DustyFloorManager::FirstDustyFloor() && canRise);
}

} // namespace game
