/*
 * Keeps one character's saved levels in upgrade tracks and turns them into stats with
 * straight-line formulas over the remote tuning. Awake has to run before anything reads a level,
 * because it gives the tracks their key prefix and loads them. A purchase passes through payment
 * on the track, then the unpaid Upgrade step, then Apply, which raises the level and sets
 * IsUpgraded. The character level goes another way: UpgradeLevel writes three levels through the
 * setters, raises the events itself and leaves the visible part to OnZoomEnd, run at the end of
 * the camera tour or at once.
 */
#include "upgrades/UpgradeManager.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/ClampedMath.h"
#include "core/Loader.h"
#include "core/MetaManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/player/ZoomManager.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradeManager);

namespace {

using Kind = RemoteConfigManager::UpgradeTypeEnum;

constexpr std::string_view kUpgradeTrigger = "Upgrade";
// The camera rests this long at a character whose level rose, instead of the tour's usual 1.5 s.
constexpr float kLevelUpPauseSeconds = 2.5f;
// A worker stands still this long after the camera arrived.
constexpr float kResumeAgentDelay = 2.0f;

// The four paid tracks share this lookup. The price list is asked for at each call, so a price
// follows the tuning instead of a copy held here.
int PlayerPrice(Kind kind, int level)
{
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetPlayerUpgradeCost(kind), level);
}

} // namespace

// The first entry is the suffix of the saved key, so changing it would leave levels stored under
// the old suffix unread. The two functions give the highest level and the price.
const UpgradeTrack::Terms UpgradeManager::kStackTerms {
    "-STK",
    { "PlayerUpgradeStack", "PlayerUpgradeStack", ":PlayerStack" },
    [] { return RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Capacity); },
    [](int level) { return PlayerPrice(Kind::Capacity, level); },
};
const UpgradeTrack::Terms UpgradeManager::kSpeedTerms {
    "-SPD",
    { "PlayerUpgradeSpeed", "PlayerUpgradeSpeed", ":PlayerSpeed" },
    [] { return RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Speed); },
    [](int level) { return PlayerPrice(Kind::Speed, level); },
};
// Bounded by the scene's maxTotalLevel and free.
const UpgradeTrack::Terms UpgradeManager::kTotalLevelTerms { "-TotalLevel", {} };
const UpgradeTrack::Terms UpgradeManager::kProfitTerms {
    "-PRF",
    { "PlayerUpgradeProfit", "PlayerUpgradeProfit", ":PlayerProfit" },
    [] { return RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Profit); },
    [](int level) { return PlayerPrice(Kind::Profit, level); },
};
// The second name equals the placement "PlayerUpgradeWash" that UpgradePanel::SuggestAds reports
// for washing, while the first one differs from it. Change that placement in both files together.
const UpgradeTrack::Terms UpgradeManager::kWashTerms {
    "-Wash",
    { "PlayerUpgradeWashTime", "PlayerUpgradeWash", ":PlayerWashSpeed" },
    [] { return RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Wash); },
    [](int level) { return PlayerPrice(Kind::Wash, level); },
};

void UpgradeManager::Describe(engine::ComponentType<UpgradeManager>& type)
{
    // The names are plain text, so renaming a member in code does not rename its entry here.
    type.Field("maxTotalLevel", &UpgradeManager::maxTotalLevel)
        .Field("upgradeVFX", &UpgradeManager::upgradeVFX)
        .Field("movingObject", &UpgradeManager::movingObject)
        .Field("isMainCharacter", &UpgradeManager::isMainCharacter);
    type.Method("UpgradeStackWithMoney", &UpgradeManager::UpgradeStackWithMoney)
        .Method("UpgradeSpeedWithMoney", &UpgradeManager::UpgradeSpeedWithMoney)
        .Method("UpgradeProfitWithMoney", &UpgradeManager::UpgradeProfitWithMoney)
        .Method("UpgradeWashTimeWithMoney", &UpgradeManager::UpgradeWashTimeWithMoney)
        .Method("UpgradeStackAd", &UpgradeManager::UpgradeStackAd)
        .Method("UpgradeSpeedAd", &UpgradeManager::UpgradeSpeedAd)
        .Method("UpgradeProfitAd", &UpgradeManager::UpgradeProfitAd)
        .Method("UpgradeWashAd", &UpgradeManager::UpgradeWashAd)
        .Method("UpgradeLevel", &UpgradeManager::UpgradeLevel);
}

void UpgradeManager::Awake()
{
    // For an object named "Player" in Restaurant1 this gives "Restaurant1Player". The prefix has
    // to be fixed before the loads below, which look up keys built from it; renaming the object
    // therefore changes its keys.
    std::string prefix(MemberName(Loader::CurrentArea()));
    prefix += GetObject().Name();
    for (UpgradeTrack* track : { &stackTrack, &speedTrack, &totalTrack, &profitTrack, &washTrack })
        track->FixKeyPrefix(prefix);
    // Each character level raises capacity and speed by one past what their price lists reach.
    const int characterLevels = std::max(0, maxTotalLevel - 1);
    // With maxTotalLevel 4 the allowance is 3, one for each step from character level 1 to 4.
    // Without it a saved level that character levels had lifted past the price list would not fit
    // the list's limit.
    stackTrack.Load(characterLevels);
    speedTrack.Load(characterLevels);
    totalTrack.LoadWithin(maxTotalLevel);
    // Character levels leave profit and washing alone, so these two tracks load without an
    // allowance.
    profitTrack.Load();
    washTrack.Load();
    // Either lookup may find nothing; OnZoomEnd and ResumeAgent test the references before each
    // use.
    agent = engine::Ref<engine::NavAgent>(GetObject().GetComponentInChildren<engine::NavAgent>(true));
    // The worker's animator sits on its model below the position's object.
    workerAnimator = engine::Ref<engine::Animator>(GetObject().GetComponentInChildren<engine::Animator>(true));
}

// The setters leave IsUpgraded alone, and raising the stat's event is left to the caller, as
// UpgradeLevel does.
void UpgradeManager::SetStackLevel(int value) { stackTrack.Set(value); }
void UpgradeManager::SetSpeedLevel(int value) { speedTrack.Set(value); }
void UpgradeManager::SetTotalLevel(int value) { totalTrack.Set(value); }
void UpgradeManager::SetProfitLevel(int value) { profitTrack.Set(value); }
void UpgradeManager::SetWashLevel(int value) { washTrack.Set(value); }

// Stats.

int UpgradeManager::StackCount() const
{
    // The clamped arithmetic keeps a huge tuned factor from overflowing the int, and the floor of
    // 0 covers a negative one: base 3 and factor -2 at level 2 would give -1, which becomes 0.
    return std::max(0, ClampedAdd(baseStackCount(), ClampedMul(stackTrack.level, stackFactor())));
}
float UpgradeManager::Speed() const { return baseSpeed() + speedFactor() * static_cast<float>(speedTrack.level); }

float UpgradeManager::Profit() const
{
    const MetaManager* meta = MetaManager::Instance.Get();
    // Without a MetaManager the multiplier is 1, so profit stays at its plain value.
    const int money2x = meta != nullptr ? meta->Money2x : 1;
    const float level = static_cast<float>(profitTrack.level);
    // The ints become floats before they are multiplied, so large values lose precision instead of
    // overflowing. For example, base 1, factor 2, level 3 and Money2x 2 give (1 + 6) x 2 = 14.
    return (static_cast<float>(baseProfit()) + static_cast<float>(profitFactor()) * level)
        * static_cast<float>(money2x);
}

float UpgradeManager::WashingTime() const
{
    // The factor is subtracted here, unlike in the other stats, so a positive factor shortens
    // washing: 3 - 0.4 x 3 = 1.8 s at level 3.
    return baseWashTime() - washFactor() * static_cast<float>(washTrack.level);
}
int UpgradeManager::baseStackCount() const { return RemoteConfigManager::PlayerBaseStack(); }
float UpgradeManager::baseSpeed() const { return RemoteConfigManager::PlayerBaseSpeed(); }
int UpgradeManager::baseProfit() const { return RemoteConfigManager::GetPlayerBaseProfit(); }
float UpgradeManager::baseWashTime() const { return RemoteConfigManager::PlayerBaseWashTime(); }
int UpgradeManager::stackFactor() const { return RemoteConfigManager::PlayerUpgradeStackFactor(); }
float UpgradeManager::speedFactor() const { return RemoteConfigManager::PlayerUpgradeSpeedFactor(); }
int UpgradeManager::profitFactor() const { return RemoteConfigManager::GetPlayerUpgradeProfitFactor(); }
float UpgradeManager::washFactor() const { return RemoteConfigManager::PlayerUpgradeWashTimeFactor(); }

// Prices and maxima.

int UpgradeManager::StackCost() const { return stackTrack.Price(); }
int UpgradeManager::SpeedCost() const { return speedTrack.Price(); }
int UpgradeManager::ProfitCost() const { return profitTrack.Price(); }
int UpgradeManager::WashCost() const { return washTrack.Price(); }
int UpgradeManager::maxStackLevel() const { return stackTrack.MaxLevel(); }
int UpgradeManager::maxSpeedLevel() const { return speedTrack.MaxLevel(); }
int UpgradeManager::maxProfitLevel() const { return profitTrack.MaxLevel(); }
int UpgradeManager::maxWashLevel() const { return washTrack.MaxLevel(); }

// Buying.

void UpgradeManager::UpgradeStackWithMoney()
{
    // Payment comes first, and the level rises only when the track answers true.
    if (stackTrack.PayWithCoins())
        UpgradeStack();
}

void UpgradeManager::UpgradeSpeedWithMoney()
{
    if (speedTrack.PayWithCoins())
        UpgradeSpeed();
}

void UpgradeManager::UpgradeProfitWithMoney()
{
    if (profitTrack.PayWithCoins())
        UpgradeProfit();
}

void UpgradeManager::UpgradeWashTimeWithMoney()
{
    if (washTrack.PayWithCoins())
        UpgradeWash();
}

void UpgradeManager::UpgradeStackAd()
{
    // True means that a ticket paid, so the level is applied here. When a video is shown instead,
    // the level comes later through UpgradeStackAdReward; applying it on both paths would give two
    // levels for one video.
    if (stackTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &UpgradeManager::UpgradeStackAdReward)))
        UpgradeStack();
}

void UpgradeManager::UpgradeSpeedAd()
{
    if (speedTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &UpgradeManager::UpgradeSpeedAdReward)))
        UpgradeSpeed();
}

void UpgradeManager::UpgradeProfitAd()
{
    if (profitTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &UpgradeManager::UpgradeProfitAdReward)))
        UpgradeProfit();
}

void UpgradeManager::UpgradeWashAd()
{
    if (washTrack.SpendTicketOrShowAd(upgrade_track::RewardOf(*this, &UpgradeManager::UpgradeWashAdReward)))
        UpgradeWash();
}

void UpgradeManager::UpgradeStackAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    // The limit is tested again because the level may have risen between the request for the video
    // and its reward, for instance through a coin purchase.
    if (stackTrack.CanRise())
        UpgradeStack();
}

void UpgradeManager::UpgradeSpeedAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (speedTrack.CanRise())
        UpgradeSpeed();
}

void UpgradeManager::UpgradeProfitAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (profitTrack.CanRise())
        UpgradeProfit();
}

void UpgradeManager::UpgradeWashAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (washTrack.CanRise())
        UpgradeWash();
}

// These four ask for no payment and make no limit check of their own; the paying methods and the
// reward callbacks test first.
void UpgradeManager::UpgradeStack() { Apply(stackTrack, UpgradeStackEvent); }
void UpgradeManager::UpgradeSpeed() { Apply(speedTrack, UpgradeSpeedEvent); }
void UpgradeManager::UpgradeProfit() { Apply(profitTrack, UpgradeProfitEvent); }
void UpgradeManager::UpgradeWash() { Apply(washTrack, UpgradeWashEvent); }

// Purchases, rewards and free levels of all four tracks meet here, so an effect they should share
// belongs in this method.
void UpgradeManager::Apply(UpgradeTrack& track, engine::Event<>& event)
{
    track.Rise(event);
    IsUpgraded = true;
}

// The character level.

void UpgradeManager::UpgradeLevel()
{
    // At the highest level nothing moves, capacity and speed included. Awake's allowance counts on
    // this: it has room for maxTotalLevel - 1 such steps and no more.
    if (totalTrack.level >= maxTotalLevel)
        return;
    SetTotalLevel(totalTrack.level + 1);
    SetStackLevel(stackTrack.level + 1);
    SetSpeedLevel(speedTrack.level + 1);
    // The report reads the level after the setter ran, so it carries the new level.
    upgrade_track::ReportItemLevel(GetObject().Name(), totalTrack.level);
    upgrade_track::RefreshUpgradePanel();
    // Both events wait until all three levels are written, so a listener to either one reads the
    // new capacity and the new speed together.
    upgrade_track::RaiseIfHeard(UpgradeStackEvent);
    upgrade_track::RaiseIfHeard(UpgradeSpeedEvent);

    ZoomManager* zoom = ZoomManager::Instance();
    engine::Object* target = movingObject.Get();
    if (zoom == nullptr || target == nullptr) {
        // Without a camera tour the effect plays where the character stands.
        OnZoomEnd();
        return;
    }
    // The pause and the listener are in place before the target is queued, so the tour cannot
    // reach this stop with its usual rest or finish unheard.
    zoom->PauseTime = kLevelUpPauseSeconds;
    Subscribe(zoom->ZoomEndEvent, [this] { OnZoomEnd(); });
    zoom->zoomArray.push_back(engine::Ref<engine::Object>(*target));
}

void UpgradeManager::OnZoomEnd()
{
    // The player skips the stop and the animation and gets only the effect below, which plays for
    // both kinds of character.
    if (!isMainCharacter) {
        if (engine::NavAgent* walker = agent.Get())
            walker->SetStopped(true);
        if (engine::Animator* animator = workerAnimator.Get())
            animator->SetTrigger(kUpgradeTrigger);
        // The resume is scheduled even when no agent was found; ResumeAgent then does nothing.
        Invoke("ResumeAgent", kResumeAgentDelay, [this] { ResumeAgent(); });
    }
    if (engine::ParticleSystem* vfx = upgradeVFX.Get())
        vfx->Play();
}

void UpgradeManager::ResumeAgent()
{
    // The agent is looked up anew because it may have disappeared during the delay.
    if (engine::NavAgent* walker = agent.Get())
        walker->SetStopped(false);
}

} // namespace game
