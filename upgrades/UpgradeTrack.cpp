/*
 * Carries a bought level from payment to screen. The free functions hold the rules for loading,
 * paying, reporting and announcing; UpgradeTrack supplies them with its own level, key and terms.
 * A purchase has two steps: a payment call that returns true once coins or a ticket are spent,
 * then Rise, which applies the level. A rewarded video splits them further, since its level comes
 * later through the callback.
 */
#include "upgrades/UpgradeTrack.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/RemoteConfigTable.h"
#include "engine/core/Assert.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "upgrades/CleanBotUpgradePanel.h"
#include "upgrades/UpgradePanel.h"

namespace game::upgrade_track {

namespace {

constexpr std::string_view kMoneyCurrency = "Money";

// Entries are separators plus one: "10;20;30" has two semicolons and gives 3, while an empty list
// gives 0.
constexpr int EntriesOf(std::string_view list)
{
    return list.empty() ? 0 : static_cast<int>(std::count(list.begin(), list.end(), ';')) + 1;
}

// Expands the tuning table into one count per list, using just the built-in default text, so
// remote values have no influence here.
#define TT_LIST_ENTRIES(Accessor, Key, Default) EntriesOf(Default),
constexpr int kBuiltInListEntries[] = { TT_TUNING_LISTS(TT_LIST_ENTRIES) };
#undef TT_LIST_ENTRIES

} // namespace

int HighestBuiltInLevel()
{
    return *std::max_element(std::begin(kBuiltInListEntries), std::end(kBuiltInListEntries)) + 1;
}

RestaurantName CurrentRestaurant()
{
    if (const GameManager* hub = GameManager::Instance.Get())
        return hub->CurrentArea;
    return Loader::CurrentArea();
}

int LevelCeiling(int maxLevel)
{
    // If tuning now ends at 5 but a built-in list reaches 11, a saved level 8 still loads as 8.
    return std::max(maxLevel, HighestBuiltInLevel());
}

int LoadLevel(const std::string& key, int highestLevel)
{
    // A level below 1 can only come from a damaged store; the track then starts again from its first level.
    const int level = std::max(1, engine::Services::GetPrefs().GetInt(key, 1));
    // Saved before the upper limit is applied: with a limit of 11, a stored 50 stays 50 in the
    // store and is returned as 11.
    SaveLevel(key, level);
    return std::min(level, std::max(1, highestLevel));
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
    if (hub == nullptr || price == kMaxedPrice || hub->CoinAmount() < static_cast<double>(price))
        return false;
    hub->DecreaseCoinAmount(price);
    // The balance is read after the payment, so the report carries what is left.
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
    // False even when a video was started: the callback grants that level, and returning true
    // would make the caller apply one as well.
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

void ApplyLevel(int& level, const std::string& key, std::string_view itemSuffix, engine::Event<>& event, LevelView view)
{
    // No maximum is tested here, so the caller must do that first. The level is raised and saved
    // before the redraw and the event, so both the panel and the listeners find the new value.
    ++level;
    SaveLevel(key, level);
    ReportLevel(itemSuffix, level);
    if (view == LevelView::CleanBotPanel) {
        if (CleanBotUpgradePanel* panel = CleanBotUpgradePanel::Instance.Get())
            panel->UpdateUI();
    } else {
        RefreshUpgradePanel();
    }
    RaiseIfHeard(event);
    PlayUpgradeSound();
}

} // namespace game::upgrade_track

namespace game {

std::string UpgradeTrack::Key() const
{
    // Without a fixed prefix the key follows the running restaurant, so the same track reads and
    // writes a different key in another one.
    std::string key = fixedPrefix ? *fixedPrefix : std::string(MemberName(upgrade_track::CurrentRestaurant()));
    key += terms->keySuffix;
    return key;
}

void UpgradeTrack::Load(int extraLevels)
{
    // With a highest level of 6 and 2 extra levels the limit is 8, or the built-in highest level
    // if that is greater.
    level = upgrade_track::LoadLevel(Key(), upgrade_track::LevelCeiling(ClampedAdd(MaxLevel(), extraLevels)));
}

void UpgradeTrack::LoadWithin(int highestLevel)
{
    // Neither MaxLevel nor the built-in ceiling is consulted, so this works for terms without a
    // maxLevel function and the scene's limit holds exactly.
    level = upgrade_track::LoadLevel(Key(), highestLevel);
}

void UpgradeTrack::Set(int value)
{
    // The value is stored as given, without a range test, report, redraw or event.
    level = value;
    upgrade_track::SaveLevel(Key(), value);
}

int UpgradeTrack::MaxLevel() const
{
    ENGINE_ASSERT(terms->maxLevel != nullptr && "a track bounded by its scene has no highest level of its own");
    // Read as already at its top, so nothing is sold on it.
    return terms->maxLevel != nullptr ? terms->maxLevel() : level;
}

int UpgradeTrack::Price() const
{
    return terms->price != nullptr ? terms->price(level) : 0;
}

bool UpgradeTrack::PayWithCoins() const
{
    // Leaves the level unchanged; the caller follows a true result with Rise.
    return upgrade_track::PayWithCoins(level, MaxLevel(), Price(), terms->names.sinkItemType);
}

bool UpgradeTrack::SpendTicketOrShowAd(AdManager::RewardCallback onReward) const
{
    return upgrade_track::SpendTicketOrShowAd(level, MaxLevel(), terms->names.adPlacement, std::move(onReward));
}

void UpgradeTrack::Rise(engine::Event<>& event, upgrade_track::LevelView view)
{
    // The level goes in by reference, so the track's own field is what rises. A late reward needs
    // a CanRise test before this call.
    upgrade_track::ApplyLevel(level, Key(), terms->names.itemSuffix, event, view);
}

} // namespace game
