#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/AdManager.h"
#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
struct AdInfo;
struct AdReward;
} // namespace engine

namespace game {

// The rules every upgrade track shares. A track is one stat of one restaurant: a level from 1 kept in memory and
// saved under its own key whenever it changes, a price list from the tuning (entry k is the price of level k+1, so
// the highest level is entries + 1) and three ways to buy a level: coins, one skip-it ticket, or a rewarded video.
//
// A level bought with a ticket or a video is applied only while the track is still below its highest level: a
// reward that arrives after the same level was bought with coins, or after the tuning shortened the list, is
// dropped, and a ticket is never spent on a track that is already at the top.
namespace upgrade_track {

// The price property's mark for a track at its highest level; the panels show it as "Max" and it is never paid.
inline constexpr int kMaxedPrice = -10;

// The names a track reports under: the coin sink's item type, the rewarded video's placement, and what follows the
// restaurant's name in the item-upgraded event (":PlayerStack").
struct TrackNames final {
    std::string_view sinkItemType;
    std::string_view adPlacement;
    std::string_view itemSuffix;
};

// The restaurant of the running scene: the hub's when there is one, else the loader's.
RestaurantName CurrentRestaurant();
// The highest level any built-in price list reaches (its entries + 1).
int HighestBuiltInLevel();
// The highest level a priced track's saved level is read as: the higher of the track's highest level under
// today's tuning and HighestBuiltInLevel, so a remote list shortened after a player bought levels never takes them
// away, while a tampered save of 2147483647 plays as such a level instead of wrapping every stat built on it.
int LevelCeiling(int maxLevel);
// Reads a saved level (1 when absent or below 1) and writes it back, so a missing key is stored at once. The level
// returned is held within 1..highestLevel; the save keeps what it held above that.
int LoadLevel(const std::string& key, int highestLevel);
void SaveLevel(const std::string& key, int level);
// The price of the next level: -10 at or above the highest level, else the list entry for `level`.
int NextLevelPrice(int level, int maxLevel, int listPrice);

// The coin purchase up to the payment: the click, the maximum and wallet tests, the payment (saved) and the sink
// report. True when the price was paid; the caller then applies one level.
bool PayWithCoins(int level, int maxLevel, int price, std::string_view sinkItemType);
// The ticket-or-video purchase: the click; nothing more at the highest level; one ticket when the player holds one
// (true: the caller applies the level at once); otherwise a rewarded video whose reward calls onReward later.
bool SpendTicketOrShowAd(int level, int maxLevel, std::string_view adPlacement, AdManager::RewardCallback onReward);

// After a level was applied: the item-upgraded report with the restaurant's name and the suffix, and the upgrade
// sound.
void ReportLevel(std::string_view itemSuffix, int newLevel);
void ReportItemLevel(std::string_view itemId, int newLevel);
void PlayUpgradeSound();
void PlayClick();
// Redraws the main upgrade panel when one has been opened in this scene.
void RefreshUpgradePanel();
// The panel that shows a track's levels, redrawn after a level is applied.
enum class LevelView { UpgradePanel, CleanBotPanel };
// Applies one bought level, the same for every track: the level rises by one and is saved under its key at once,
// the item-upgraded report goes out, the panel that shows it is redrawn, the track's event is raised (when heard)
// and the upgrade sound plays.
void ApplyLevel(int& level, const std::string& key, std::string_view itemSuffix, engine::Event<>& event,
    LevelView view = LevelView::UpgradePanel);
// Raises an event only when it has listeners.
inline void RaiseIfHeard(engine::Event<>& event)
{
    if (!event.Empty())
        event.Raise();
}

// A reward callback that reaches the manager through a handle, so a video that ends after the scene (and the
// manager) is gone grants nothing instead of touching a freed object.
template <typename M>
AdManager::RewardCallback RewardOf(M& manager, void (M::*reward)(const engine::AdReward&, const engine::AdInfo&))
{
    return [ref = engine::Ref<M>(manager), reward](const engine::AdReward& r, const engine::AdInfo& ad) {
        if (M* live = ref.Get())
            (live->*reward)(r, ad);
    };
}

} // namespace upgrade_track

// One track's level together with what it is read, saved and sold by: its saved key, the range a saved level is read
// into, and its price and highest level under the current tuning (asked again at every call, so a new remote value
// counts at once). A manager holds one per stat and keeps only what is its own: the stats built on the level, the
// buttons' names and what else a bought level changes.
class UpgradeTrack final {
public:
    // What a track is, the same for the whole run; every manager keeps its own in static storage.
    struct Terms final {
        std::string_view keySuffix; // Follows the key prefix in the saved key ("-STK", "_AllCln-STK").
        upgrade_track::TrackNames names;
        // The highest level under today's tuning; null for a track whose highest level the scene sets.
        int (*maxLevel)() = nullptr;
        // Coins for the level after `level`, or -10 at the top; null for a track that sells nothing.
        int (*price)(int level) = nullptr;
    };

    explicit UpgradeTrack(const Terms& trackTerms)
        : terms(&trackTerms)
    {
    }

    // The saved key is a prefix followed by the terms' suffix. A prefix fixed here (before Load) stays; without one,
    // the prefix is the running restaurant's name, composed again at every write.
    void FixKeyPrefix(std::string prefix) { fixedPrefix = std::move(prefix); }
    std::string Key() const;

    // Reads the saved level and writes it back (1 when absent or below 1). The level played is held within 1 and
    // LevelCeiling of the highest level plus extraLevels (levels that something other than a purchase adds), the save
    // keeps what it held above that.
    void Load(int extraLevels = 0);
    // The same for a track whose highest level the scene sets: held within 1..highestLevel.
    void LoadWithin(int highestLevel);
    // Sets the level and saves it.
    void Set(int value);

    int MaxLevel() const;
    // Coins for the next level, or -10 at the top; 0 for a track that sells nothing.
    int Price() const;
    bool CanRise() const { return level < MaxLevel(); }

    // The purchase up to the payment; true when the caller should apply one level (see upgrade_track).
    bool PayWithCoins() const;
    bool SpendTicketOrShowAd(AdManager::RewardCallback onReward) const;
    // One bought level: raised, saved, reported under the terms' item suffix, shown, announced on event, heard.
    void Rise(engine::Event<>& event, upgrade_track::LevelView view = upgrade_track::LevelView::UpgradePanel);

    // The level, from 1. Set changes it and saves; a plain write (a test's set-up) is not saved.
    int level = 1;

private:
    const Terms* terms = nullptr;
    std::optional<std::string> fixedPrefix;
};

} // namespace game
