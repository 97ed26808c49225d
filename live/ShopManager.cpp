/*
 * Looks up shop items and keeps their state in the prefs. The catalogue lives in the items vector,
 * while the flags and the selected versions are read from the prefs at each call. A selection is
 * stored as a version number and becomes an item by searching the catalogue, so a saved version
 * with no entry gives null.
 */
#include "live/ShopManager.h"

#include <string>
#include <string_view>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopManager);

namespace {

constexpr std::string_view kSelectedSkinKey = "SelectedSkin";
constexpr std::string_view kSelectedPetKey = "SelectedPet";

// Linear search where the first match wins. The pointer refers into the vector, so adding or
// removing items can leave it dangling.
const ShopItem* FindItem(const std::vector<ShopItem>& items, ShopItemType type, VersionName version)
{
    for (const ShopItem& item : items) {
        if (item.type == type && item.version == version)
            return &item;
    }
    return nullptr;
}

} // namespace

// This text is the prefix of the saved keys: Pet with Version3 gives "PetVersion3", and its unlock
// flag sits under "PetVersion3IsUnlocked". Changing the format or the enum numbers loses existing
// saves.
std::string ShopItem::Name() const
{
    std::string name = type == ShopItemType::Skin ? "Skin" : "Pet";
    if (version == VersionName::None)
        return name + "None";
    return name + "Version" + std::to_string(static_cast<int>(version));
}

bool ShopItem::IsUnlocked() const
{
    return engine::Services::GetPrefs().GetInt(Name() + "IsUnlocked", 0) == 1;
}

void ShopItem::SetIsUnlocked(bool value) const
{
    engine::Services::GetPrefs().SetInt(Name() + "IsUnlocked", value ? 1 : 0);
}

bool ShopItem::IsActive() const
{
    return engine::Services::GetPrefs().GetInt(Name() + "IsActive", 0) == 1;
}

void ShopItem::SetIsActive(bool value) const
{
    engine::Services::GetPrefs().SetInt(Name() + "IsActive", value ? 1 : 0);
}

void ShopManager::Awake()
{
    engine::ClaimOrDestroy(instance, this, engine::Persist::Yes);
}

void ShopManager::OnDestroy()
{
    instance.ClearIf(this);
}

void ShopManager::UnlockCurrentAreaSkins() { }

bool ShopManager::ShopHasBuyableItems() const
{
    return false;
}

const ShopItem* ShopManager::GetItem(VersionName version) const
{
    return FindItem(items, ShopItemType::Skin, version);
}

VersionName ShopManager::SelectedSkinVersion()
{
    // The saved number is cast without a range check, so callers may get a value outside the
    // enum's names.
    return static_cast<VersionName>(engine::Services::GetPrefs().GetInt(kSelectedSkinKey, 0));
}

VersionName ShopManager::SelectedPetVersion()
{
    return static_cast<VersionName>(engine::Services::GetPrefs().GetInt(kSelectedPetKey, 0));
}

const ShopItem* ShopManager::SelectedSkinItem() const
{
    return FindItem(items, ShopItemType::Skin, SelectedSkinVersion());
}

const ShopItem* ShopManager::SelectedPetItem() const
{
    return FindItem(items, ShopItemType::Pet, SelectedPetVersion());
}

const ShopItem* ShopManager::SkinAt(int index) const
{
    if (index < 0)
        return nullptr;
    // Counts skins alone: in a catalogue of Skin, Pet, Skin, index 1 skips the pet and returns the
    // third entry.
    int seen = 0;
    for (const ShopItem& item : items) {
        if (item.type != ShopItemType::Skin)
            continue;
        if (seen == index)
            return &item;
        ++seen;
    }
    return nullptr;
}

} // namespace game
