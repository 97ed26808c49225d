#pragma once

#include <string>

#include "engine/scene/TemplateRef.h"

namespace game {

enum class ShopItemType { Skin = 0, Pet = 1 };

// The skins and pets of the shop, by version; None is no pet.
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

// A skin or a pet of the shop.
// FIXME: only what the player controller reads exists so far; prices, pictures and the other bonuses come with the
// shop work.
struct ShopItem final {
    ShopItemType type = ShopItemType::Skin;
    VersionName version = VersionName::None;
    engine::TemplateRef model;    // Made on the player (skin) or behind it (pet); unset makes nothing.
    float speedMultiplier = 1.0f; // Factor on the player's run speed while the skin is worn.
    int stackCount = 0;            // Extra carry capacity while the skin is worn.
    float profitMultiplier = 1.0f; // Factor on the coins per trash piece the player bins while the skin is worn.
    std::string image;             // Sprite of the item's picture; empty for none.

    // The type's member name followed by the version's: SkinVersion3, PetVersion1, SkinNone. The saved flags below
    // are kept under it, so two entries of one type and version share them.
    std::string Name() const;
    // Offered in the shop (its cell is no longer locked); saved under Name + "IsUnlocked", 0 by default.
    bool IsUnlocked() const;
    void SetIsUnlocked(bool value) const;
    // Owned, so it can be worn or chosen; saved under Name + "IsActive", 0 by default.
    bool IsActive() const;
    void SetIsActive(bool value) const;
};

} // namespace game
