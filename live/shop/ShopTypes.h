#pragma once

#include <string>

#include "core/GameTypes.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
template <typename R>
class RecordType;
} // namespace engine

namespace game {

enum class ShopItemType { Skin = 0, Pet = 1 };

// The skins and pets of the shop, by version; None is the plain skin and no pet. Saved as the integer (VersionN is N);
// the member name is part of the item's saved keys.
enum class VersionName {
    None = 0,
    Version1,
    Version2,
    Version3,
    Version4,
    Version5,
    Version6,
    Version7,
    Version8,
    Version9,
    Version10,
    Version11,
    Version12,
    Version13,
    Version14,
    Version15,
    Version16,
    Version17,
    Version18,
    Version19,
    Version20,
    Version21,
    Version22,
    Version23,
    Version24,
    Version25,
    Version26,
    Version27,
    Version28,
    Version29,
    Version30,
    Version31,
    Version32,
    Version33,
    Version34,
    Version35,
    Version36,
    Version37,
    Version38,
    Version39,
    Version40,
    Version41,
    Version42,
    Version43,
    Version44,
    Version45,
    Version46,
    Version47,
    Version48,
    Version49,
    Version50
};

// How an item becomes owned: from the start, given by an event or an offer (never bought), or bought with gems, coins
// or rewarded ads.
enum class ActiveMethod { DefaultActive = 0, Event = 1, Gem = 3, Coin = 4, Ad = 5 };

// A skin or a pet of the shop: a plain record of the catalogue, whose saved state (offered, owned, ads watched) lives
// under its name. An item only moves forward: locked, then offered, then owned; the event rewards, offers and the
// tutorial skin may make one owned without ever offering it.
struct ShopItem final {
    static void Describe(engine::RecordType<ShopItem>& type);

    RestaurantName unlockRestaurant = RestaurantName::Restaurant1; // Offered at the first start of that restaurant.
    ShopItemType type = ShopItemType::Skin;
    VersionName version = VersionName::None;
    // Made on the player (skin), behind it (pet) and in the shop's preview; unset makes nothing.
    engine::TemplateRef model;
    std::string image; // Sprite of the item's picture; empty for none.
    std::string icon;  // Sprite shown on the cell of an item not offered yet.
    ActiveMethod activeMethod = ActiveMethod::DefaultActive;
    int price = 0;                 // Coins (method Coin) or gems (method Gem).
    float speedMultiplier = 1.0f;  // Factor on the player's run speed while the skin is worn.
    int stackCount = 0;            // Extra carry capacity while the skin is worn.
    float profitMultiplier = 1.0f; // Factor on the coins per trash piece the player bins while the skin is worn.
    std::string description;       // Key of the text shown for an item not offered yet; empty for none.
    int requiredAd = 3;            // Rewarded ads (or skip-it tickets) that make the item owned.

    // The type's member name followed by the version's: SkinVersion3, PetVersion1, SkinNone. The saved values below are
    // kept under it, so two entries of one type and version share them.
    std::string Name() const;
    // Offered in the shop (its cell is no longer locked); saved under Name + "IsUnlocked", 0 by default.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value) const;
    // Owned, so it can be worn or chosen; saved under Name + "IsActive", 0 by default.
    bool IsActive() const;
    void SetIsActive(bool value) const;
    // Rewarded ads counted toward requiredAd; saved under Name + "AdWatchedCount", 0 by default.
    int WatchedAd() const;
    void SetWatchedAd(int value) const;
    // Counts that many more ads (saturating).
    void AdWatched(int count) const;
    // A skin becomes the worn skin, a pet the chosen pet (saved at once).
    void SetSelected() const;
    // The worn skin (or chosen pet) is this item's version.
    bool IsSelected() const;
};

} // namespace game
