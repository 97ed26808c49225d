#pragma once

#include <string>
#include <string_view>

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
} // namespace game
