/*
 * Turns two saved upgrade levels, one for customer speed and one for customer profit, into the
 * stats the game reads. A Terms record gives each track its save suffix, names, top level and
 * price, so both tracks share the same buying steps. A coin purchase or a spent ticket raises the
 * level at once, while a watched ad raises it later through a reward callback. Each of these paths
 * ends in Apply, which lifts the track and marks the manager as upgraded.
 */
#include "upgrades/CustomersUpgradeManager.h"

#include <cstdint>

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CustomersUpgradeManager);

namespace {

using Kind = RemoteConfigManager::UpgradeTypeEnum;

// The cost data is fetched from the remote config on every call and nothing is cached here, so a
// price follows whatever tuning is loaded when it is asked for.
int CustomerPrice(Kind kind, int level)
{
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCustomerUpgradeCost(kind), level);
}

} // namespace

// The entries are positional and must keep the order of the Terms fields. The lambdas capture
// nothing and ask for the top level and price at call time.
const UpgradeTrack::Terms CustomersUpgradeManager::kSpeedTerms {
    "_AllCust-SPD",
    { "CustomersUpgradeSpeed", "CustomerUpgradeSpeed", ":CustomersSpeed" },
    [] { return RemoteConfigManager::GetCustomerMaxUpgradeLevel(Kind::Speed); },
    [](int level) { return CustomerPrice(Kind::Speed, level); },
};
const UpgradeTrack::Terms CustomersUpgradeManager::kProfitTerms {
    "_AllCust-PRF",
    { "CustomersUpgradeProfit", "CustomerUpgradeProfit", ":CustomersProfit" },
    [] { return RemoteConfigManager::GetCustomerMaxUpgradeLevel(Kind::Profit); },
    [](int level) { return CustomerPrice(Kind::Profit, level); },
};

void CustomersUpgradeManager::Describe(engine::ComponentType<CustomersUpgradeManager>& type)
{
    type.Method("UpgradeSpeedWithMoney", &CustomersUpgradeManager::UpgradeSpeedWithMoney)
        .Method("UpgradeProfitWithMoney", &CustomersUpgradeManager::UpgradeProfitWithMoney)
        .Method("UpgradeSpeedAd", &CustomersUpgradeManager::UpgradeSpeedAd)
        .Method("UpgradeProfitAd", &CustomersUpgradeManager::UpgradeProfitAd);
}

void CustomersUpgradeManager::Awake()
{
    // A copy that loses the claim returns before loading, so only the instance in use fills its
    // tracks from the save.
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    speedTrack.Load();
    profitTrack.Load();
}

void CustomersUpgradeManager::OnDestroy()
{
    // Passing this matters: a rejected copy is destroyed too, and it must not clear the instance
    // that won the claim.
    Instance.ClearIf(this);
}

void CustomersUpgradeManager::SetSpeedLevel(int value) { speedTrack.Set(value); }
void CustomersUpgradeManager::SetProfitLevel(int value) { profitTrack.Set(value); }

float CustomersUpgradeManager::Speed() const
{
    // Linear in the level: with the built-in 2.8 and 0.2, level 3 gives 2.8 + 0.2 x 3 = 3.4.
    return baseSpeed() + speedFactor() * static_cast<float>(speedTrack.level);
}
float CustomersUpgradeManager::Profit() const
{
    // Whole coins, summed in 64 bits so that a far-fetched level cannot overflow the sum.
    const int64_t coins = static_cast<int64_t>(baseProfit()) + static_cast<int64_t>(profitTrack.level) * profitFactor();
    // A float holds every whole number exactly only up to 16,777,216, so a larger sum may be
    // rounded here.
    return static_cast<float>(coins);
}
// Matches Speed() at level 1, which is why the factor is added exactly once. A change to that
// formula must be repeated here, and the same goes for the profit pair.
float CustomersUpgradeManager::DefaultSpeed()
{
    return RemoteConfigManager::CustomerBaseSpeed() + RemoteConfigManager::CustomerUpgradeSpeedFactor();
}
float CustomersUpgradeManager::DefaultProfit()
{
    // Widening the first operand makes the whole addition run in 64 bits.
    const int64_t coins = static_cast<int64_t>(RemoteConfigManager::GetCustomerBaseProfit()) +
                          RemoteConfigManager::GetCustomerUpgradeProfitFactor();
    return static_cast<float>(coins);
}
float CustomersUpgradeManager::baseSpeed() const { return RemoteConfigManager::CustomerBaseSpeed(); }
float CustomersUpgradeManager::speedFactor() const { return RemoteConfigManager::CustomerUpgradeSpeedFactor(); }
int CustomersUpgradeManager::baseProfit() const { return RemoteConfigManager::GetCustomerBaseProfit(); }
int CustomersUpgradeManager::profitFactor() const { return RemoteConfigManager::GetCustomerUpgradeProfitFactor(); }

int CustomersUpgradeManager::SpeedCost() const { return speedTrack.Price(); }
int CustomersUpgradeManager::ProfitCost() const { return profitTrack.Price(); }
int CustomersUpgradeManager::maxSpeedLevel() const { return speedTrack.MaxLevel(); }
int CustomersUpgradeManager::maxProfitLevel() const { return profitTrack.MaxLevel(); }

void CustomersUpgradeManager::UpgradeSpeedWithMoney()
{
    if (speedTrack.PayWithCoins())
        UpgradeSpeed();
}

void CustomersUpgradeManager::UpgradeProfitWithMoney()
{
    if (profitTrack.PayWithCoins())
        UpgradeProfit();
}

void CustomersUpgradeManager::UpgradeSpeedAd()
{
    // A true result raises the level now. Otherwise the level waits for the reward callback handed
    // over here.
    if (speedTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &CustomersUpgradeManager::UpgradeSpeedAdReward)))
        UpgradeSpeed();
}

void CustomersUpgradeManager::UpgradeProfitAd()
{
    if (profitTrack.SpendTicketOrShowAd(
            upgrade_track::RewardOf(*this, &CustomersUpgradeManager::UpgradeProfitAdReward)))
        UpgradeProfit();
}

void CustomersUpgradeManager::UpgradeSpeedAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    // The level may have changed while the ad was playing, so the limit is checked again before
    // the reward is applied.
    if (speedTrack.CanRise())
        UpgradeSpeed();
}

void CustomersUpgradeManager::UpgradeProfitAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (profitTrack.CanRise())
        UpgradeProfit();
}

// Takes no payment and makes no CanRise check of its own; the callers above do that first.
void CustomersUpgradeManager::UpgradeSpeed() { Apply(speedTrack, UpgradeSpeedEvent); }
void CustomersUpgradeManager::UpgradeProfit() { Apply(profitTrack, UpgradeProfitEvent); }

void CustomersUpgradeManager::Apply(UpgradeTrack& track, engine::Event<>& event)
{
    // The flag is set after Rise returns, so code run from inside Rise still sees its previous
    // value.
    track.Rise(event);
    IsUpgraded = true;
}

} // namespace game
