/*
 * Keeps two upgrade tracks for the trash bins, capacity and dispose time, and works out the bins'
 * values from the track levels. A purchase asks its track for payment, by coins or by ticket or
 * video, and on success goes through Apply, which raises the level and sets IsUpgraded. Top
 * levels, prices, base values and factors come from RemoteConfigManager, so the levels are the
 * only part of the result held here. Awake loads both tracks before their levels can be relied on.
 */
#include "upgrades/TrashBinsUpgradeManager.h"

#include <algorithm>

#include "core/ClampedMath.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashBinsUpgradeManager);

namespace {

using Kind = RemoteConfigManager::UpgradeTypeEnum;

// The list entry is read only below the highest level, so never past the list's end.
int BinPrice(Kind kind, int level)
{
    // A level below 1 is refused too, since level - 1 would be a negative index. Level 1 reads
    // entry 0 and level 3 reads entry 2.
    if (level < 1 || level >= RemoteConfigManager::GetTrashBinMaxUpgradeLevel(kind))
        return upgrade_track::kMaxedPrice;
    return RemoteConfigManager::GetTrashBinUpgradeCost(kind, level - 1);
}

} // namespace

// The maximum and the price are functions, not numbers, so the config is read when the track asks
// and not during static initialization.
const UpgradeTrack::Terms TrashBinsUpgradeManager::kCapacityTerms {
    "_AllTrBin-Cap",
    { "TrashBinUpgradeCapacity", "TrashBinUpgradeCapacity", ":TrashBinCapacity" },
    [] { return RemoteConfigManager::GetTrashBinMaxUpgradeLevel(Kind::Capacity); },
    [](int level) { return BinPrice(Kind::Capacity, level); },
};
// The config files dispose time under Kind::Speed. Both functions must name the same kind, or the
// price would be checked against the other track's maximum.
const UpgradeTrack::Terms TrashBinsUpgradeManager::kDisposeTimeTerms {
    "_AllTrBin-DPT",
    { "TrashBinUpgradeSpeed", "TrashBinUpgradeDisposeTime", ":TrashBinDisposeTime" },
    [] { return RemoteConfigManager::GetTrashBinMaxUpgradeLevel(Kind::Speed); },
    [](int level) { return BinPrice(Kind::Speed, level); },
};

void TrashBinsUpgradeManager::Describe(engine::ComponentType<TrashBinsUpgradeManager>& type)
{
    type.Method("UpgradeCapacityWithMoney", &TrashBinsUpgradeManager::UpgradeCapacityWithMoney)
        .Method("UpgradeDisposeTimeWithMoney", &TrashBinsUpgradeManager::UpgradeDisposeTimeWithMoney)
        .Method("UpgradeCapacityAd", &TrashBinsUpgradeManager::UpgradeCapacityAd)
        .Method("UpgradeDisposeTimeAd", &TrashBinsUpgradeManager::UpgradeDisposeTimeAd);
}

void TrashBinsUpgradeManager::Awake()
{
    // A copy that fails to claim the instance leaves before loading anything.
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    capacityTrack.Load();
    disposeTimeTrack.Load();
}

void TrashBinsUpgradeManager::OnDestroy()
{
    // ClearIf compares with this object, so a discarded copy does not unset the instance that
    // stays in use.
    Instance.ClearIf(this);
}

// The setters change a level without any payment and leave IsUpgraded alone.
void TrashBinsUpgradeManager::SetCapacityLevel(int value) { capacityTrack.Set(value); }
void TrashBinsUpgradeManager::SetDisposeTimeLevel(int value) { disposeTimeTrack.Set(value); }

int TrashBinsUpgradeManager::Capacity() const
{
    // Level 1 gives the plain base; with a base of 5 and a factor of 2, level 4 gives 5 + 2 * 3 =
    // 11. The clamped arithmetic keeps extreme config values from overflowing, and max keeps a
    // negative factor from giving a negative capacity.
    return std::max(0, ClampedAdd(baseCapacityCount(), ClampedMul(capacityFactor(), capacityTrack.level - 1)));
}
float TrashBinsUpgradeManager::DisposeTime() const
{
    // Levels shorten the time only if the factor is negative: a base of 3.0 and a factor of -0.5
    // give 2.0 at level 3.
    return baseDisposeTime() + disposeTimeFactor() * static_cast<float>(disposeTimeTrack.level - 1);
}
int TrashBinsUpgradeManager::baseCapacityCount() const { return RemoteConfigManager::TrashBinInitialCapacity(); }
int TrashBinsUpgradeManager::capacityFactor() const { return RemoteConfigManager::TrashBinCapacityUpgradeFactor(); }
float TrashBinsUpgradeManager::baseDisposeTime() const { return RemoteConfigManager::TrashBinInitialDisposeTime(); }
float TrashBinsUpgradeManager::disposeTimeFactor() const
{
    return RemoteConfigManager::TrashBinDisposeUpgradeFactor();
}

int TrashBinsUpgradeManager::CapacityCost() const { return capacityTrack.Price(); }
int TrashBinsUpgradeManager::DisposeTimeCost() const { return disposeTimeTrack.Price(); }
int TrashBinsUpgradeManager::maxCapacityLevel() const { return capacityTrack.MaxLevel(); }
int TrashBinsUpgradeManager::maxDisposeTimeLevel() const { return disposeTimeTrack.MaxLevel(); }

void TrashBinsUpgradeManager::UpgradeCapacityWithMoney()
{
    if (capacityTrack.PayWithCoins())
        UpgradeCapacity();
}

void TrashBinsUpgradeManager::UpgradeDisposeTimeWithMoney()
{
    if (disposeTimeTrack.PayWithCoins())
        UpgradeDisposeTime();
}

void TrashBinsUpgradeManager::UpgradeCapacityAd()
{
    // True means the level is due at once; a video's reward comes later through
    // UpgradeCapacityAdReward.
    if (capacityTrack.SpendTicketOrShowAd(
            upgrade_track::RewardOf(*this, &TrashBinsUpgradeManager::UpgradeCapacityAdReward)))
        UpgradeCapacity();
}

void TrashBinsUpgradeManager::UpgradeDisposeTimeAd()
{
    if (disposeTimeTrack.SpendTicketOrShowAd(
            upgrade_track::RewardOf(*this, &TrashBinsUpgradeManager::UpgradeDisposeTimeAdReward)))
        UpgradeDisposeTime();
}

void TrashBinsUpgradeManager::UpgradeCapacityAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    // Checked again because the track may have reached its top while the video ran.
    if (capacityTrack.CanRise())
        UpgradeCapacity();
}

void TrashBinsUpgradeManager::UpgradeDisposeTimeAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (disposeTimeTrack.CanRise())
        UpgradeDisposeTime();
}

void TrashBinsUpgradeManager::UpgradeCapacity() { Apply(capacityTrack, UpgradeCapacityEvent); }
void TrashBinsUpgradeManager::UpgradeDisposeTime() { Apply(disposeTimeTrack, UpgradeDisposeTimeEvent); }

void TrashBinsUpgradeManager::Apply(UpgradeTrack& track, engine::Event<>& event)
{
    // Each track raises its own event, whereas IsUpgraded is shared and does not tell which of the
    // two rose.
    track.Rise(event);
    IsUpgraded = true;
}

} // namespace game
