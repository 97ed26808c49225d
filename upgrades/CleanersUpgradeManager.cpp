/*
 * Keeps five saved levels and turns them into the cleaners' stats, prices and purchases. A
 * purchase has two steps: the track first settles the payment, in coins, with a ticket or by a
 * video, and then the matching Upgrade method hands the track and its event to Apply. After a
 * video the second step comes later, through the AdReward callback. UpgradeLevel is a separate,
 * free path that moves the total, stack and speed levels together. Awake has to load the tracks
 * before levels, stats or prices are read.
 */
#include "upgrades/CleanersUpgradeManager.h"

#include <algorithm>
#include <string_view>

#include "core/ClampedMath.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanersUpgradeManager);

namespace {

using Kind = RemoteConfigManager::UpgradeTypeEnum;

// kTotalLevelTerms carries no names, so UpgradeLevel passes this suffix to the report itself.
constexpr std::string_view kTotalItemSuffix = ":Cleaners";

int CleanerPrice(Kind kind, int level)
{
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCleanerUpgradeCost(kind), level);
}

} // namespace

// The first string ends the save key, so changing it would leave levels already saved under the
// old key unread. The lambdas put off reading the remote configuration until a limit or a price is
// asked for; reading it here would depend on the order in which static objects are set up.
const UpgradeTrack::Terms CleanersUpgradeManager::kStackTerms {
    "_AllCln-STK",
    { "CleanersUpgradeStack", "CleanerUpgradeStack", ":CleanersStack" },
    [] { return RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Capacity); },
    [](int level) { return CleanerPrice(Kind::Capacity, level); },
};
const UpgradeTrack::Terms CleanersUpgradeManager::kSpeedTerms {
    "_AllCln-SPD",
    { "CleanersUpgradeSpeed", "CleanerUpgradeSpeed", ":CleanersSpeed" },
    [] { return RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Speed); },
    [](int level) { return CleanerPrice(Kind::Speed, level); },
};
// Bounded by the scene's maxTotalLevel and free.
const UpgradeTrack::Terms CleanersUpgradeManager::kTotalLevelTerms { "_AllCln-TL", {} };
const UpgradeTrack::Terms CleanersUpgradeManager::kProfitTerms {
    "_AllCln-PRF",
    { "CleanersUpgradeProfit", "CleanerUpgradeProfit", ":CleanersProfit" },
    [] { return RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Profit); },
    [](int level) { return CleanerPrice(Kind::Profit, level); },
};
// The names for washing do not follow one pattern (WashTime, Wash, WashSpeed), so copy them
// exactly instead of deriving one from another.
const UpgradeTrack::Terms CleanersUpgradeManager::kWashTerms {
    "_AllCln-Wash",
    { "CleanersUpgradeWashTime", "CleanerUpgradeWash", ":CleanersWashSpeed" },
    [] { return RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Wash); },
    [](int level) { return CleanerPrice(Kind::Wash, level); },
};

void CleanersUpgradeManager::Describe(engine::ComponentType<CleanersUpgradeManager>& type)
{
    type.Field("maxTotalLevel", &CleanersUpgradeManager::maxTotalLevel);
    // The scene invokes these by their string names, so renaming a method's string also means
    // changing the scene.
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
    // A later copy stops here, before it loads any track.
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    // Each cleaner level raises capacity and speed by one past what their price lists reach.
    const int cleanerLevels = std::max(0, maxTotalLevel - 1);
    // With maxTotalLevel 10 this adds 9 levels, the steps from total level 1 to 10. The lower
    // bound of 0 keeps a maxTotalLevel of 0 from giving -1.
    stackTrack.Load(cleanerLevels);
    speedTrack.Load(cleanerLevels);
    totalTrack.LoadWithin(maxTotalLevel);
    profitTrack.Load();
    washTrack.Load();
}

void CleanersUpgradeManager::OnDestroy()
{
    Instance.ClearIf(this);
}

// The setters take no payment and are given no event; a caller that wants listeners told must
// raise the event itself, as UpgradeLevel does.
void CleanersUpgradeManager::SetStackLevel(int value) { stackTrack.Set(value); }
void CleanersUpgradeManager::SetSpeedLevel(int value) { speedTrack.Set(value); }
void CleanersUpgradeManager::SetTotalLevel(int value) { totalTrack.Set(value); }
void CleanersUpgradeManager::SetProfitLevel(int value) { profitTrack.Set(value); }
void CleanersUpgradeManager::SetWashLevel(int value) { washTrack.Set(value); }

int CleanersUpgradeManager::StackCount() const
{
    // The clamped helpers replace plain int arithmetic, whose overflow is undefined, and the outer
    // max keeps a negative tuning value from giving a negative capacity. With base 2 and factor 1,
    // level 4 gives 2 + 4 x 1 = 6 pieces.
    return std::max(0, ClampedAdd(baseStackCount(), ClampedMul(stackTrack.level, stackFactor())));
}
float CleanersUpgradeManager::Speed() const
{
    return baseSpeed() + speedFactor() * static_cast<float>(speedTrack.level);
}
float CleanersUpgradeManager::Profit() const
{
    return baseProfit() + profitFactor() * static_cast<float>(profitTrack.level);
}
float CleanersUpgradeManager::WashingTime() const
{
    // The one stat that falls as its level rises. With a base of 4.0 and a factor of 0.2, for
    // example, level 1 gives 3.8 s and level 5 gives 3.0 s.
    return baseWashTime() - washFactor() * static_cast<float>(washTrack.level);
}
int CleanersUpgradeManager::baseStackCount() const { return RemoteConfigManager::CleanerBaseStack(); }
float CleanersUpgradeManager::baseSpeed() const { return RemoteConfigManager::CleanerBaseSpeed(); }
float CleanersUpgradeManager::baseProfit() const { return RemoteConfigManager::GetCleanerBaseProfit(); }
float CleanersUpgradeManager::baseWashTime() const { return RemoteConfigManager::CleanerBaseWashTime(); }
int CleanersUpgradeManager::stackFactor() const { return RemoteConfigManager::CleanerUpgradeStackFactor(); }
float CleanersUpgradeManager::speedFactor() const { return RemoteConfigManager::CleanerUpgradeSpeedFactor(); }
float CleanersUpgradeManager::profitFactor() const { return RemoteConfigManager::GetCleanerUpgradeProfitFactor(); }
float CleanersUpgradeManager::washFactor() const { return RemoteConfigManager::CleanerUpgradeWashTimeFactor(); }

int CleanersUpgradeManager::StackCost() const { return stackTrack.Price(); }
int CleanersUpgradeManager::SpeedCost() const { return speedTrack.Price(); }
int CleanersUpgradeManager::ProfitCost() const { return profitTrack.Price(); }
int CleanersUpgradeManager::WashCost() const { return washTrack.Price(); }
int CleanersUpgradeManager::maxStackLevel() const { return stackTrack.MaxLevel(); }
int CleanersUpgradeManager::maxSpeedLevel() const { return speedTrack.MaxLevel(); }
int CleanersUpgradeManager::maxProfitLevel() const { return profitTrack.MaxLevel(); }
int CleanersUpgradeManager::maxWashLevel() const { return washTrack.MaxLevel(); }

void CleanersUpgradeManager::UpgradeStackWithMoney()
{
    // The level rises only when the track reports the payment as made; on false it stays as it
    // was.
    if (stackTrack.PayWithCoins())
        UpgradeStack();
}

void CleanersUpgradeManager::UpgradeSpeedWithMoney()
{
    if (speedTrack.PayWithCoins())
        UpgradeSpeed();
}

void CleanersUpgradeManager::UpgradeProfitWithMoney()
{
    if (profitTrack.PayWithCoins())
        UpgradeProfit();
}

void CleanersUpgradeManager::UpgradeWashWithMoney()
{
    if (washTrack.PayWithCoins())
        UpgradeWash();
}

void CleanersUpgradeManager::UpgradeStackAd()
{
    // True means that the level is already paid for and rises now. Otherwise it is left to the
    // reward callback, so one request never raises the level both here and there.
    if (stackTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &CleanersUpgradeManager::UpgradeStackAdReward)))
        UpgradeStack();
}

void CleanersUpgradeManager::UpgradeSpeedAd()
{
    if (speedTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &CleanersUpgradeManager::UpgradeSpeedAdReward)))
        UpgradeSpeed();
}

void CleanersUpgradeManager::UpgradeProfitAd()
{
    if (profitTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &CleanersUpgradeManager::UpgradeProfitAdReward)))
        UpgradeProfit();
}

void CleanersUpgradeManager::UpgradeWashAd()
{
    if (washTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &CleanersUpgradeManager::UpgradeWashAdReward)))
        UpgradeWash();
}

void CleanersUpgradeManager::UpgradeStackAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    // Time passes between the request and the reward, and the track may have reached its highest
    // level with coins meanwhile, so the limit is checked again.
    if (stackTrack.CanRise())
        UpgradeStack();
}

void CleanersUpgradeManager::UpgradeSpeedAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (speedTrack.CanRise())
        UpgradeSpeed();
}

void CleanersUpgradeManager::UpgradeProfitAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (profitTrack.CanRise())
        UpgradeProfit();
}

void CleanersUpgradeManager::UpgradeWashAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (washTrack.CanRise())
        UpgradeWash();
}

// These four check neither payment nor limit; the caller must have done so, as the coin, ad and
// reward methods above do.
void CleanersUpgradeManager::UpgradeStack() { Apply(stackTrack, UpgradeStackEvent); }
void CleanersUpgradeManager::UpgradeSpeed() { Apply(speedTrack, UpgradeSpeedEvent); }
void CleanersUpgradeManager::UpgradeProfit() { Apply(profitTrack, UpgradeProfitEvent); }
void CleanersUpgradeManager::UpgradeWash() { Apply(washTrack, UpgradeWashEvent); }

void CleanersUpgradeManager::Apply(UpgradeTrack& track, engine::Event<>& event)
{
    // The flag is set after Rise returns, so code that runs inside Rise still sees its earlier
    // value.
    track.Rise(event);
    IsUpgraded = true;
}

void CleanersUpgradeManager::UpgradeLevel()
{
    // This one check guards all three levels: at the highest total level, stack and speed do not
    // move either. With maxTotalLevel 10, a call at 9 still goes through and the next one returns.
    if (totalTrack.level >= maxTotalLevel)
        return;
    // All three levels are stored before anything is reported or raised, so listeners that read
    // Speed or StackCount get the new values. From total 2, stack 3 and speed 5, the setters are
    // asked for 3, 4 and 6.
    SetTotalLevel(totalTrack.level + 1);
    SetStackLevel(stackTrack.level + 1);
    SetSpeedLevel(speedTrack.level + 1);
    upgrade_track::ReportLevel(kTotalItemSuffix, totalTrack.level);
    upgrade_track::RefreshUpgradePanel();
    // Apply is not used on this path, so the two events are raised here, once each; the total
    // level has no event of its own.
    upgrade_track::RaiseIfHeard(UpgradeStackEvent);
    upgrade_track::RaiseIfHeard(UpgradeSpeedEvent);
    upgrade_track::PlayUpgradeSound();
}

} // namespace game
