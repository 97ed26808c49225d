#include "upgrades/UpgradeTrack.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "upgrades/UpgradePanel.h"

namespace game::upgrade_track {

namespace {

constexpr std::string_view kMoneyCurrency = "Money";

} // namespace

RestaurantName CurrentRestaurant()
{
    if (const GameManager* hub = GameManager::Instance.Get())
        return hub->CurrentArea;
    return Loader::CurrentArea();
}

int LoadLevel(const std::string& key)
{
    // A level below 1 can only come from a damaged store; the track then starts again from its first level.
    const int level = std::max(1, engine::Services::GetPrefs().GetInt(key, 1));
    SaveLevel(key, level);
    return level;
}

void SaveLevel(const std::string& key, int level)
{
    engine::Services::GetPrefs().SetInt(key, level);
}

int NextLevelPrice(int level, int maxLevel, int listPrice)
{
    return level >= maxLevel ? kMaxedPrice : listPrice;
}

bool PayWithCoins(int level, int maxLevel, int price, std::string_view sinkItemType)
{
    PlayClick();
    if (level >= maxLevel)
        return false;
    GameManager* hub = GameManager::Instance.Get();
    // The maxed mark is never a price, whatever the list holds.
    if (hub == nullptr || price == kMaxedPrice || hub->CoinAmount() < static_cast<float>(price))
        return false;
    hub->DecreaseCoinAmount(price);
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Sink, kMoneyCurrency, price,
        hub->CoinAmount(), sinkItemType, "", engine::FlowReason::Progression);
    return true;
}

bool SpendTicketOrShowAd(int level, int maxLevel, std::string_view adPlacement, AdManager::RewardCallback onReward)
{
    PlayClick();
    if (level >= maxLevel)
        return false;
    if (GameManager* hub = GameManager::Instance.Get(); hub != nullptr && hub->SkipItAmount() > 0) {
        hub->SetSkipItAmount(hub->SkipItAmount() - 1);
        return true;
    }
    if (AdManager* ads = AdManager::Instance.Get())
        ads->ShowRewardedAd(std::move(onReward), adPlacement, false);
    return false;
}

void ReportLevel(std::string_view itemSuffix, int newLevel)
{
    std::string itemId(MemberName(CurrentRestaurant()));
    itemId += itemSuffix;
    ReportItemLevel(itemId, newLevel);
}

void ReportItemLevel(std::string_view itemId, int newLevel)
{
    engine::Services::GetSdk().GetAnalytics().ItemUpgraded(
        engine::ItemUpgradeType::Item, itemId, newLevel, engine::FlowReason::Progression);
}

void PlayUpgradeSound()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->upgrade);
}

void PlayClick()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->click);
}

void RefreshUpgradePanel()
{
    if (UpgradePanel* panel = UpgradePanel::Instance.Get())
        panel->UpdateUI();
}

} // namespace game::upgrade_track
