#include "upgrades/UpgradeManager.h"

#include <algorithm>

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
using upgrade_track::TrackNames;

constexpr std::string_view kStackSuffix = "-STK";
constexpr std::string_view kSpeedSuffix = "-SPD";
constexpr std::string_view kTotalLevelSuffix = "-TotalLevel";
constexpr std::string_view kProfitSuffix = "-PRF";
constexpr std::string_view kWashSuffix = "-Wash";

constexpr TrackNames kStack { "PlayerUpgradeStack", "PlayerUpgradeStack", ":PlayerStack" };
constexpr TrackNames kSpeed { "PlayerUpgradeSpeed", "PlayerUpgradeSpeed", ":PlayerSpeed" };
constexpr TrackNames kProfit { "PlayerUpgradeProfit", "PlayerUpgradeProfit", ":PlayerProfit" };
constexpr TrackNames kWash { "PlayerUpgradeWashTime", "PlayerUpgradeWash", ":PlayerWashSpeed" };

constexpr std::string_view kUpgradeTrigger = "Upgrade";
// The camera rests this long at a character whose level rose, instead of the tour's usual 1.5 s.
constexpr float kLevelUpPauseSeconds = 2.5f;
// A worker stands still this long after the camera arrived.
constexpr float kResumeAgentDelay = 2.0f;

int PlayerPrice(Kind kind, int level)
{
    return RemoteConfigManager::NextLevelCost(RemoteConfigManager::GetPlayerUpgradeCost(kind), level);
}

} // namespace

void UpgradeManager::Describe(engine::ComponentType<UpgradeManager>& type)
{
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
    std::string prefix(MemberName(Loader::CurrentArea()));
    prefix += GetObject().Name();
    stackKey = prefix + std::string(kStackSuffix);
    speedKey = prefix + std::string(kSpeedSuffix);
    totalKey = prefix + std::string(kTotalLevelSuffix);
    profitKey = prefix + std::string(kProfitSuffix);
    washKey = prefix + std::string(kWashSuffix);
    // Each character level raises capacity and speed by one past what their price lists reach.
    const int characterLevels = std::max(0, maxTotalLevel - 1);
    stackLevel = upgrade_track::LoadLevel(
        stackKey, upgrade_track::LevelCeiling(ClampedAdd(maxStackLevel(), characterLevels)));
    speedLevel = upgrade_track::LoadLevel(
        speedKey, upgrade_track::LevelCeiling(ClampedAdd(maxSpeedLevel(), characterLevels)));
    totalLevel = upgrade_track::LoadLevel(totalKey, maxTotalLevel);
    profitLevel = upgrade_track::LoadLevel(profitKey, upgrade_track::LevelCeiling(maxProfitLevel()));
    washLevel = upgrade_track::LoadLevel(washKey, upgrade_track::LevelCeiling(maxWashLevel()));
    agent = engine::Ref<engine::NavAgent>(GetObject().GetComponentInChildren<engine::NavAgent>(true));
    // The worker's animator sits on its model below the position's object.
    workerAnimator = engine::Ref<engine::Animator>(GetObject().GetComponentInChildren<engine::Animator>(true));
}

void UpgradeManager::SetStackLevel(int value)
{
    stackLevel = value;
    upgrade_track::SaveLevel(stackKey, value);
}

void UpgradeManager::SetSpeedLevel(int value)
{
    speedLevel = value;
    upgrade_track::SaveLevel(speedKey, value);
}

void UpgradeManager::SetTotalLevel(int value)
{
    totalLevel = value;
    upgrade_track::SaveLevel(totalKey, value);
}

void UpgradeManager::SetProfitLevel(int value)
{
    profitLevel = value;
    upgrade_track::SaveLevel(profitKey, value);
}

void UpgradeManager::SetWashLevel(int value)
{
    washLevel = value;
    upgrade_track::SaveLevel(washKey, value);
}

// Stats.

int UpgradeManager::StackCount() const
{
    return std::max(0, ClampedAdd(baseStackCount(), ClampedMul(stackLevel, stackFactor())));
}
float UpgradeManager::Speed() const { return baseSpeed() + speedFactor() * static_cast<float>(speedLevel); }

float UpgradeManager::Profit() const
{
    const MetaManager* meta = MetaManager::Instance.Get();
    const int money2x = meta != nullptr ? meta->Money2x : 1;
    return (static_cast<float>(baseProfit()) + static_cast<float>(profitFactor()) * static_cast<float>(profitLevel))
        * static_cast<float>(money2x);
}

float UpgradeManager::WashingTime() const { return baseWashTime() - washFactor() * static_cast<float>(washLevel); }
int UpgradeManager::baseStackCount() const { return RemoteConfigManager::PlayerBaseStack(); }
float UpgradeManager::baseSpeed() const { return RemoteConfigManager::PlayerBaseSpeed(); }
int UpgradeManager::baseProfit() const { return RemoteConfigManager::GetPlayerBaseProfit(); }
float UpgradeManager::baseWashTime() const { return RemoteConfigManager::PlayerBaseWashTime(); }
int UpgradeManager::stackFactor() const { return RemoteConfigManager::PlayerUpgradeStackFactor(); }
float UpgradeManager::speedFactor() const { return RemoteConfigManager::PlayerUpgradeSpeedFactor(); }
int UpgradeManager::profitFactor() const { return RemoteConfigManager::GetPlayerUpgradeProfitFactor(); }
float UpgradeManager::washFactor() const { return RemoteConfigManager::PlayerUpgradeWashTimeFactor(); }

// Prices and maxima.

int UpgradeManager::StackCost() const { return PlayerPrice(Kind::Capacity, stackLevel); }
int UpgradeManager::SpeedCost() const { return PlayerPrice(Kind::Speed, speedLevel); }
int UpgradeManager::ProfitCost() const { return PlayerPrice(Kind::Profit, profitLevel); }
int UpgradeManager::WashCost() const { return PlayerPrice(Kind::Wash, washLevel); }
int UpgradeManager::maxStackLevel() const { return RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Capacity); }
int UpgradeManager::maxSpeedLevel() const { return RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Speed); }
int UpgradeManager::maxProfitLevel() const { return RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Profit); }
int UpgradeManager::maxWashLevel() const { return RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Wash); }

// Buying.

void UpgradeManager::UpgradeStackWithMoney()
{
    if (upgrade_track::PayWithCoins(stackLevel, maxStackLevel(), StackCost(), kStack.sinkItemType))
        UpgradeStack();
}

void UpgradeManager::UpgradeSpeedWithMoney()
{
    if (upgrade_track::PayWithCoins(speedLevel, maxSpeedLevel(), SpeedCost(), kSpeed.sinkItemType))
        UpgradeSpeed();
}

void UpgradeManager::UpgradeProfitWithMoney()
{
    if (upgrade_track::PayWithCoins(profitLevel, maxProfitLevel(), ProfitCost(), kProfit.sinkItemType))
        UpgradeProfit();
}

void UpgradeManager::UpgradeWashTimeWithMoney()
{
    if (upgrade_track::PayWithCoins(washLevel, maxWashLevel(), WashCost(), kWash.sinkItemType))
        UpgradeWash();
}

void UpgradeManager::UpgradeStackAd()
{
    if (upgrade_track::SpendTicketOrShowAd(stackLevel, maxStackLevel(), kStack.adPlacement,
            upgrade_track::RewardOf(*this, &UpgradeManager::UpgradeStackAdReward)))
        UpgradeStack();
}

void UpgradeManager::UpgradeSpeedAd()
{
    if (upgrade_track::SpendTicketOrShowAd(speedLevel, maxSpeedLevel(), kSpeed.adPlacement,
            upgrade_track::RewardOf(*this, &UpgradeManager::UpgradeSpeedAdReward)))
        UpgradeSpeed();
}

void UpgradeManager::UpgradeProfitAd()
{
    if (upgrade_track::SpendTicketOrShowAd(profitLevel, maxProfitLevel(), kProfit.adPlacement,
            upgrade_track::RewardOf(*this, &UpgradeManager::UpgradeProfitAdReward)))
        UpgradeProfit();
}

void UpgradeManager::UpgradeWashAd()
{
    if (upgrade_track::SpendTicketOrShowAd(washLevel, maxWashLevel(), kWash.adPlacement,
            upgrade_track::RewardOf(*this, &UpgradeManager::UpgradeWashAdReward)))
        UpgradeWash();
}

void UpgradeManager::UpgradeStackAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (stackLevel < maxStackLevel())
        UpgradeStack();
}

void UpgradeManager::UpgradeSpeedAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (speedLevel < maxSpeedLevel())
        UpgradeSpeed();
}

void UpgradeManager::UpgradeProfitAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (profitLevel < maxProfitLevel())
        UpgradeProfit();
}

void UpgradeManager::UpgradeWashAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    if (washLevel < maxWashLevel())
        UpgradeWash();
}

void UpgradeManager::UpgradeStack() { ApplyLevel(stackLevel, stackKey, kStack.itemSuffix, UpgradeStackEvent); }
void UpgradeManager::UpgradeSpeed() { ApplyLevel(speedLevel, speedKey, kSpeed.itemSuffix, UpgradeSpeedEvent); }
void UpgradeManager::UpgradeProfit() { ApplyLevel(profitLevel, profitKey, kProfit.itemSuffix, UpgradeProfitEvent); }
void UpgradeManager::UpgradeWash() { ApplyLevel(washLevel, washKey, kWash.itemSuffix, UpgradeWashEvent); }

void UpgradeManager::ApplyLevel(int& level, const std::string& key, std::string_view itemSuffix, engine::Event<>& event)
{
    upgrade_track::ApplyLevel(level, key, itemSuffix, event);
    IsUpgraded = true;
}

// The character level.

void UpgradeManager::UpgradeLevel()
{
    if (totalLevel >= maxTotalLevel)
        return;
    SetTotalLevel(totalLevel + 1);
    SetStackLevel(stackLevel + 1);
    SetSpeedLevel(speedLevel + 1);
    upgrade_track::ReportItemLevel(GetObject().Name(), totalLevel);
    upgrade_track::RefreshUpgradePanel();
    upgrade_track::RaiseIfHeard(UpgradeStackEvent);
    upgrade_track::RaiseIfHeard(UpgradeSpeedEvent);

    ZoomManager* zoom = ZoomManager::Instance();
    engine::Object* target = movingObject.Get();
    if (zoom == nullptr || target == nullptr) {
        // Without a camera tour the effect plays where the character stands.
        OnZoomEnd();
        return;
    }
    zoom->PauseTime = kLevelUpPauseSeconds;
    Subscribe(zoom->ZoomEndEvent, [this] { OnZoomEnd(); });
    zoom->zoomArray.push_back(engine::Ref<engine::Object>(*target));
}

void UpgradeManager::OnZoomEnd()
{
    if (!isMainCharacter) {
        if (engine::NavAgent* walker = agent.Get())
            walker->SetStopped(true);
        if (engine::Animator* animator = workerAnimator.Get())
            animator->SetTrigger(kUpgradeTrigger);
        Invoke("ResumeAgent", kResumeAgentDelay, [this] { ResumeAgent(); });
    }
    if (engine::ParticleSystem* vfx = upgradeVFX.Get())
        vfx->Play();
}

void UpgradeManager::ResumeAgent()
{
    if (engine::NavAgent* walker = agent.Get())
        walker->SetStopped(false);
}

} // namespace game
