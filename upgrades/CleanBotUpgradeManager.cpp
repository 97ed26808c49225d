/*
 * Keeps the cleaning robot's three upgrades, range, speed and active time, for the current
 * restaurant and turns their levels into working values. Each upgrade is an UpgradeTrack that
 * handles level, price and payment; this class supplies its terms and decides when it rises. Awake
 * loads the levels, and Start then decides whether the upgrade stand is shown. Coins, tickets and
 * ads are different ways in, but all of them reach Apply, which raises the track with its event.
 * Base values and factors come from remote config.
 */
#include "upgrades/CleanBotUpgradeManager.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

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

constexpr std::string_view kKeyInfix = "_CleanBot";

// Looks up the cost settings for the kind of upgrade and lets the shared cost rule work out the
// price for the given level.
int BotPrice(Kind kind, int level)
{
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetCleanBotUpgradeCost(kind), level);
}

} // namespace

// The limit and the price are functions, not stored numbers, so remote config is asked when a
// track needs them and not while static objects are being set up. The three sets of terms differ
// only in their names and in the Kind they pass, which must match within a set.
const UpgradeTrack::Terms CleanBotUpgradeManager::kRangeTerms {
    "-Range",
    { "CleanBotUpgradeRange", "CleanBotUpgradeRange", ":CleanBotRange" },
    [] { return RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::Range); },
    [](int level) { return BotPrice(Kind::Range, level); },
};
const UpgradeTrack::Terms CleanBotUpgradeManager::kSpeedTerms {
    "-SPD",
    { "CleanBotUpgradeSpeed", "CleanBotUpgradeSpeed", ":CleanBotSpeed" },
    [] { return RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::Speed); },
    [](int level) { return BotPrice(Kind::Speed, level); },
};
const UpgradeTrack::Terms CleanBotUpgradeManager::kActiveTimeTerms {
    "-ACTIM",
    { "CleanBotUpgradeActiveTime", "CleanBotUpgradeActiveTime", ":CleanBotActiveTime" },
    [] { return RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::ActiveTime); },
    [](int level) { return BotPrice(Kind::ActiveTime, level); },
};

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
    // A second manager stops here, before it touches any track, so only the one holding Instance
    // loads levels.
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    // The prefix joins the area's name and the infix, as in Restaurant1_CleanBot, which gives each
    // restaurant robot levels of its own.
    std::string prefix(MemberName(Loader::CurrentArea()));
    prefix += kKeyInfix;
    for (UpgradeTrack* track : { &rangeTrack, &speedTrack, &activeTimeTrack }) {
        // The prefix has to be fixed before Load, since the saved level is looked up under it.
        track->FixKeyPrefix(prefix);
        track->Load();
    }
}

void CleanBotUpgradeManager::Start()
{
    // Left until Start because the answer depends on the levels that Awake loads.
    UpdateUIForUpgradePos();
}

void CleanBotUpgradeManager::OnDestroy()
{
    // Clears Instance only if it points at this object, so a duplicate being destroyed does not
    // unregister the manager in use.
    Instance.ClearIf(this);
}

void CleanBotUpgradeManager::SetRangeLevel(int value) { rangeTrack.Set(value); }
void CleanBotUpgradeManager::SetSpeedLevel(int value) { speedTrack.Set(value); }
void CleanBotUpgradeManager::SetActiveTimeLevel(int value) { activeTimeTrack.Set(value); }

// Each level adds one factor to the base: a base of 2 with a factor of 0.5 gives 3.5 at level 3.
// Level 0 gives the plain base. The two speed values below are built the same way.
float CleanBotUpgradeManager::Range() const
{
    return baseRange() + rangeFactor() * static_cast<float>(rangeTrack.level);
}
float CleanBotUpgradeManager::AutoSpeed() const
{
    return baseAutoSpeed() + autoSpeedFactor() * static_cast<float>(speedTrack.level);
}
// Uses the same speed level as AutoSpeed, so a single speed upgrade improves both automatic and
// manual driving, each by its own factor.
float CleanBotUpgradeManager::ManualSpeedMultiplier() const
{
    return baseManualSpeedMultiplier() + manualSpeedFactor() * static_cast<float>(speedTrack.level);
}
// Worked out in whole numbers: a base of 30 with a factor of 10 gives 70 at level 4. The clamped
// helpers handle sums too large for an int, and a negative result becomes 0.
int CleanBotUpgradeManager::ActiveTime() const
{
    return std::max(0, ClampedAdd(baseActiveTime(), ClampedMul(activeTimeTrack.level, activeTimeFactor())));
}
// These getters ask remote config on each call and keep nothing, so a changed setting shows up in
// the next value computed.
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

int CleanBotUpgradeManager::RangeCost() const { return rangeTrack.Price(); }
int CleanBotUpgradeManager::SpeedCost() const { return speedTrack.Price(); }
int CleanBotUpgradeManager::ActiveTimeCost() const { return activeTimeTrack.Price(); }
int CleanBotUpgradeManager::maxRangeLevel() const { return rangeTrack.MaxLevel(); }
int CleanBotUpgradeManager::maxSpeedLevel() const { return speedTrack.MaxLevel(); }
int CleanBotUpgradeManager::maxActiveTimeLevel() const { return activeTimeTrack.MaxLevel(); }

// The level rises only after PayWithCoins reports success; a refused payment leaves everything as
// it was. The speed and active time versions follow the same pattern.
void CleanBotUpgradeManager::UpgradeRangeWithMoney()
{
    if (rangeTrack.PayWithCoins())
        UpgradeRange();
}

void CleanBotUpgradeManager::UpgradeSpeedWithMoney()
{
    if (speedTrack.PayWithCoins())
        UpgradeSpeed();
}

void CleanBotUpgradeManager::UpgradeActiveTimeWithMoney()
{
    if (activeTimeTrack.PayWithCoins())
        UpgradeActiveTime();
}

// A true result means the upgrade can be given right away, so it is applied here. Otherwise it is
// left to the ad's reward, which arrives through the callback built from the matching AdReward
// method.
void CleanBotUpgradeManager::UpgradeRangeAd()
{
    if (rangeTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &CleanBotUpgradeManager::UpgradeRangeAdReward)))
        UpgradeRange();
}

void CleanBotUpgradeManager::UpgradeSpeedAd()
{
    if (speedTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &CleanBotUpgradeManager::UpgradeSpeedAdReward)))
        UpgradeSpeed();
}

void CleanBotUpgradeManager::UpgradeActiveTimeAd()
{
    if (activeTimeTrack.SpendTicketOrShowAd(
            upgrade_track::RewardOf(*this, &CleanBotUpgradeManager::UpgradeActiveTimeAdReward)))
        UpgradeActiveTime();
}

// Checked again because time passes while an ad runs: if the level has reached its limit in
// between, the reward raises nothing.
void CleanBotUpgradeManager::UpgradeRangeAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (rangeTrack.CanRise())
        UpgradeRange();
}

void CleanBotUpgradeManager::UpgradeSpeedAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (speedTrack.CanRise())
        UpgradeSpeed();
}

void CleanBotUpgradeManager::UpgradeActiveTimeAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (activeTimeTrack.CanRise())
        UpgradeActiveTime();
}

// These three pair each track with its own event, and both must belong to the same upgrade or
// listeners would hear about the wrong one.
void CleanBotUpgradeManager::UpgradeRange() { Apply(rangeTrack, UpgradeRangeEvent); }
void CleanBotUpgradeManager::UpgradeSpeed() { Apply(speedTrack, UpgradeSpeedEvent); }
void CleanBotUpgradeManager::UpgradeActiveTime() { Apply(activeTimeTrack, UpgradeActiveTimeEvent); }

// The common end of every upgrade path. The track does the raising and receives the event and the
// panel view to use; afterwards IsUpgraded records that an upgrade has happened.
void CleanBotUpgradeManager::Apply(UpgradeTrack& track, engine::Event<>& event)
{
    track.Rise(event, upgrade_track::LevelView::CleanBotPanel);
    IsUpgraded = true;
}

void CleanBotUpgradeManager::UpdateUIForUpgradePos()
{
    engine::Object* stand = upgradePos.Get();
    if (stand == nullptr)
        return;
    // One track with room left is enough: with range and speed at their limits and active time
    // below its own, this is still true.
    const bool canRise = rangeTrack.CanRise() || speedTrack.CanRise() || activeTimeTrack.CanRise();
    // The stand also stays hidden while FirstDustyFloor holds, whatever the levels are.
    stand->SetActive(!DustyFloorManager::FirstDustyFloor() && canRise);
}

} // namespace game
