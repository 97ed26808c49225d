#include "upgrades/TrashBinsUpgradeManager.h"

#include <algorithm>
#include <string>

#include "core/ClampedMath.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashBinsUpgradeManager);

namespace {

using Kind = RemoteConfigManager::UpgradeTypeEnum;
using upgrade_track::TrackNames;

constexpr std::string_view kCapacitySuffix = "_AllTrBin-Cap";
constexpr std::string_view kDisposeTimeSuffix = "_AllTrBin-DPT";
constexpr TrackNames kCapacity { "TrashBinUpgradeCapacity", "TrashBinUpgradeCapacity", ":TrashBinCapacity" };
constexpr TrackNames kDisposeTime { "TrashBinUpgradeSpeed", "TrashBinUpgradeDisposeTime", ":TrashBinDisposeTime" };

std::string KeyOf(std::string_view suffix)
{
    std::string key(MemberName(upgrade_track::CurrentRestaurant()));
    key += suffix;
    return key;
}

// The list entry is read only below the highest level, so never past the list's end.
int BinPrice(Kind kind, int level)
{
    if (level < 1 || level >= RemoteConfigManager::GetTrashBinMaxUpgradeLevel(kind))
        return upgrade_track::kMaxedPrice;
    return RemoteConfigManager::GetTrashBinUpgradeCost(kind, level - 1);
}

} // namespace

void TrashBinsUpgradeManager::Describe(engine::ComponentType<TrashBinsUpgradeManager>& type)
{
    type.Method("UpgradeCapacityWithMoney", &TrashBinsUpgradeManager::UpgradeCapacityWithMoney)
        .Method("UpgradeDisposeTimeWithMoney", &TrashBinsUpgradeManager::UpgradeDisposeTimeWithMoney)
        .Method("UpgradeCapacityAd", &TrashBinsUpgradeManager::UpgradeCapacityAd)
        .Method("UpgradeDisposeTimeAd", &TrashBinsUpgradeManager::UpgradeDisposeTimeAd);
}

void TrashBinsUpgradeManager::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    capacityLevel = upgrade_track::LoadLevel(KeyOf(kCapacitySuffix), upgrade_track::LevelCeiling(maxCapacityLevel()));
    disposeTimeLevel = upgrade_track::LoadLevel(
        KeyOf(kDisposeTimeSuffix), upgrade_track::LevelCeiling(maxDisposeTimeLevel()));
}

void TrashBinsUpgradeManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void TrashBinsUpgradeManager::SetCapacityLevel(int value)
{
    capacityLevel = value;
    upgrade_track::SaveLevel(KeyOf(kCapacitySuffix), value);
}

void TrashBinsUpgradeManager::SetDisposeTimeLevel(int value)
{
    disposeTimeLevel = value;
    upgrade_track::SaveLevel(KeyOf(kDisposeTimeSuffix), value);
}

int TrashBinsUpgradeManager::Capacity() const
{
    return std::max(0, ClampedAdd(baseCapacityCount(), ClampedMul(capacityFactor(), capacityLevel - 1)));
}
float TrashBinsUpgradeManager::DisposeTime() const
{
    return baseDisposeTime() + disposeTimeFactor() * static_cast<float>(disposeTimeLevel - 1);
}
int TrashBinsUpgradeManager::baseCapacityCount() const { return RemoteConfigManager::TrashBinInitialCapacity(); }
int TrashBinsUpgradeManager::capacityFactor() const { return RemoteConfigManager::TrashBinCapacityUpgradeFactor(); }
float TrashBinsUpgradeManager::baseDisposeTime() const { return RemoteConfigManager::TrashBinInitialDisposeTime(); }
float TrashBinsUpgradeManager::disposeTimeFactor() const
{
    return RemoteConfigManager::TrashBinDisposeUpgradeFactor();
}

int TrashBinsUpgradeManager::CapacityCost() const { return BinPrice(Kind::Capacity, capacityLevel); }
int TrashBinsUpgradeManager::DisposeTimeCost() const { return BinPrice(Kind::Speed, disposeTimeLevel); }
int TrashBinsUpgradeManager::maxCapacityLevel() const
{
    return RemoteConfigManager::GetTrashBinMaxUpgradeLevel(Kind::Capacity);
}
int TrashBinsUpgradeManager::maxDisposeTimeLevel() const
{
    return RemoteConfigManager::GetTrashBinMaxUpgradeLevel(Kind::Speed);
}

void TrashBinsUpgradeManager::UpgradeCapacityWithMoney()
{
    if (upgrade_track::PayWithCoins(capacityLevel, maxCapacityLevel(), CapacityCost(), kCapacity.sinkItemType))
        UpgradeCapacity();
}

void TrashBinsUpgradeManager::UpgradeDisposeTimeWithMoney()
{
    if (upgrade_track::PayWithCoins(
            disposeTimeLevel, maxDisposeTimeLevel(), DisposeTimeCost(), kDisposeTime.sinkItemType))
        UpgradeDisposeTime();
}

void TrashBinsUpgradeManager::UpgradeCapacityAd()
{
    if (upgrade_track::SpendTicketOrShowAd(capacityLevel, maxCapacityLevel(), kCapacity.adPlacement,
            upgrade_track::RewardOf(*this, &TrashBinsUpgradeManager::UpgradeCapacityAdReward)))
        UpgradeCapacity();
}

void TrashBinsUpgradeManager::UpgradeDisposeTimeAd()
{
    if (upgrade_track::SpendTicketOrShowAd(disposeTimeLevel, maxDisposeTimeLevel(), kDisposeTime.adPlacement,
            upgrade_track::RewardOf(*this, &TrashBinsUpgradeManager::UpgradeDisposeTimeAdReward)))
        UpgradeDisposeTime();
}

void TrashBinsUpgradeManager::UpgradeCapacityAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (capacityLevel < maxCapacityLevel())
        UpgradeCapacity();
}

void TrashBinsUpgradeManager::UpgradeDisposeTimeAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (disposeTimeLevel < maxDisposeTimeLevel())
        UpgradeDisposeTime();
}

void TrashBinsUpgradeManager::UpgradeCapacity()
{
    ApplyLevel(capacityLevel, kCapacitySuffix, kCapacity.itemSuffix, UpgradeCapacityEvent);
}

void TrashBinsUpgradeManager::UpgradeDisposeTime()
{
    ApplyLevel(disposeTimeLevel, kDisposeTimeSuffix, kDisposeTime.itemSuffix, UpgradeDisposeTimeEvent);
}

void TrashBinsUpgradeManager::ApplyLevel(
    int& level, std::string_view keySuffix, std::string_view itemSuffix, engine::Event<>& event)
{
    upgrade_track::ApplyLevel(level, KeyOf(keySuffix), itemSuffix, event);
    IsUpgraded = true;
}

} // namespace game
