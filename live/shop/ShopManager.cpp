/*
 * Keeps the catalogue of skins and pets and answers what is offered, owned, selected and
 * affordable. The catalogue entries are fixed data; their changing state lives in the prefs under
 * keys built from type, version name and a suffix, so any copy of a ShopItem reads and writes the
 * same state. Start gives out the default items and fills skins, a copied list that the index
 * lookups use. When the popup closes, OnShopClosed rebuilds the player's skin and, if the pet
 * changed, clears the holder and leads to CreatePet.
 */
#include "live/shop/ShopManager.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "engine/core/InlineText.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EnumTable.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/RecordType.h"
#include "engine/scene/World.h"
#include "floor/player/CharacterMovement.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopManager);
ENGINE_REGISTER_ENUM(ShopItemType, { "Skin", ShopItemType::Skin }, { "Pet", ShopItemType::Pet });
ENGINE_REGISTER_ENUM(ActiveMethod, { "DefaultActive", ActiveMethod::DefaultActive }, { "Event", ActiveMethod::Event },
    { "Gem", ActiveMethod::Gem }, { "Coin", ActiveMethod::Coin }, { "Ad", ActiveMethod::Ad });

namespace {

const std::vector<std::string>& VersionNames()
{
    // Each name's position is its enum integer: "None" is 0, "Version1" is 1 and "Version50" is
    // 50, which makes 51 names. The list is built once and lives for the whole run, so the
    // returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all { "None" };
        for (int i = 1; i <= 50; ++i)
            all.push_back("Version" + std::to_string(i));
        return all;
    }();
    return names;
}

} // namespace

ENGINE_REGISTER_ENUM_NAMES(VersionName, VersionNames());

namespace {

// The selection is saved as a number, while the flags of an item are saved under its version's
// name. Renumbering VersionName would change what existing saves select, and renaming an entry
// would lose its saved flags.
constexpr std::string_view kSelectedSkinKey = "SelectedSkin";
constexpr std::string_view kSelectedPetKey = "SelectedPet";
// The skins the game hands out by number: the first character choice, the tutorial's offer and the offers of
// restaurants 2 to 5.
constexpr VersionName kSkinsAskedFor[] = { VersionName::None, VersionName::Version1, VersionName::Version2,
    VersionName::Version4, VersionName::Version6, VersionName::Version8, VersionName::Version10 };

// The first match wins. The pointer leads into the given vector, so it must not be kept across a
// change to that vector.
const ShopItem* FindItem(const std::vector<ShopItem>& items, ShopItemType type, VersionName version)
{
    for (const ShopItem& item : items) {
        if (item.type == type && item.version == version)
            return &item;
    }
    return nullptr;
}

engine::Prefs& Saves() { return engine::Services::GetPrefs(); }

// A saved version read back; an integer outside the enumeration reads as None.
VersionName VersionOf(int saved)
{
    return saved >= 0 && saved <= 50 ? static_cast<VersionName>(saved) : VersionName::None;
}

} // namespace

// ShopItem

void ShopItem::Describe(engine::RecordType<ShopItem>& type)
{
    type.Field("unlockRestaurant", &ShopItem::unlockRestaurant)
        .Field("type", &ShopItem::type)
        .Field("version", &ShopItem::version)
        .Field("model", &ShopItem::model)
        .Field("image", &ShopItem::image)
        .Field("icon", &ShopItem::icon)
        .Field("activeMethod", &ShopItem::activeMethod)
        .Field("price", &ShopItem::price)
        .Field("speedMultiplier", &ShopItem::speedMultiplier)
        .Field("stackCount", &ShopItem::stackCount)
        .Field("profitMultiplier", &ShopItem::profitMultiplier)
        .Field("description", &ShopItem::description)
        .Field("requiredAd", &ShopItem::requiredAd);
}

std::string ShopItem::Name() const
{
    std::string name = type == ShopItemType::Skin ? "Skin" : "Pet";
    name += engine::EnumTable<VersionName>::NameOf(version);
    return name;
}

namespace {

// An item's saved key: its name and a suffix ("SkinVersion3IsUnlocked"). The shop hint reads two of them every few
// frames, so they are put together on the stack.
engine::InlineText<> ItemKey(const ShopItem& item, std::string_view suffix)
{
    return { item.type == ShopItemType::Skin ? "Skin" : "Pet", engine::EnumTable<VersionName>::NameOf(item.version),
        suffix };
}

} // namespace

// A missing key reads as 0, so an item is not offered until something marks it; only the value 1
// counts as yes.
bool ShopItem::IsUnlocked() const { return Saves().GetInt(ItemKey(*this, "IsUnlocked"), 0) == 1; }

void ShopItem::SetIsUnlocked(bool value) const { Saves().SetInt(ItemKey(*this, "IsUnlocked"), value ? 1 : 0); }

bool ShopItem::IsActive() const { return Saves().GetInt(ItemKey(*this, "IsActive"), 0) == 1; }

void ShopItem::SetIsActive(bool value) const { Saves().SetInt(ItemKey(*this, "IsActive"), value ? 1 : 0); }

int ShopItem::WatchedAd() const { return Saves().GetInt(ItemKey(*this, "AdWatchedCount"), 0); }

void ShopItem::SetWatchedAd(int value) const { Saves().SetInt(ItemKey(*this, "AdWatchedCount"), value); }

void ShopItem::AdWatched(int count) const
{
    // Added in 64 bits and then clamped: with 2147483647 already saved, one more ad leaves the
    // count there, where an int sum would overflow.
    const int64_t sum = static_cast<int64_t>(WatchedAd()) + count;
    SetWatchedAd(
        static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void ShopItem::SetSelected() const
{
    // Skins and pets have separate keys, so choosing a pet leaves the worn skin alone.
    if (type == ShopItemType::Skin)
        ShopManager::SetSelectedSkinVersion(version);
    else
        ShopManager::SetSelectedPetVersion(version);
}

bool ShopItem::IsSelected() const
{
    // The version is compared only with the selection of the item's own type: wearing skin
    // Version1 does not make pet Version1 selected.
    return version
        == (type == ShopItemType::Skin ? ShopManager::SelectedSkinVersion() : ShopManager::SelectedPetVersion());
}

// ShopManager

void ShopManager::Describe(engine::ComponentType<ShopManager>& type)
{
    type.Field("shopItems", &ShopManager::shopItems);
    type.Method("UnlockCurrentAreaSkins", &ShopManager::UnlockCurrentAreaSkins)
        .Method("CreatePet", &ShopManager::CreatePet);
}

void ShopManager::Awake() { engine::ClaimOrDestroy(instance, this, engine::Persist::Yes); }

void ShopManager::Start()
{
    // Written on every start and not only for a new save, so an item that becomes DefaultActive
    // later also reaches existing players.
    for (const ShopItem& item : shopItems) {
        if (item.activeMethod == ActiveMethod::DefaultActive) {
            item.SetIsUnlocked(true);
            item.SetIsActive(true);
        }
    }
    RebuildSkins();
}

void ShopManager::OnDestroy() { instance.ClearIf(this); }

void ShopManager::RebuildSkins()
{
    // Emptied first, so a repeated call does not list skins twice. The entries are copies, and
    // pointers from SkinAt or SelectFirstInactiveSkin do not survive a rebuild.
    skins.clear();
    for (const ShopItem& item : shopItems) {
        if (item.type == ShopItemType::Skin)
            skins.push_back(item);
    }
}

void ShopManager::UnlockCurrentAreaSkins()
{
    const GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr)
        return;
    for (const ShopItem& item : shopItems) {
        // Matches the current restaurant exactly. Items of earlier restaurants stay offered
        // because their flag was saved then, and nothing here takes it back.
        if (item.unlockRestaurant == hub->CurrentArea)
            item.SetIsUnlocked(true);
    }
}

bool ShopManager::ShopHasBuyableItems() const
{
    const GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr)
        return false;
    const double coins = hub->CoinAmount();
    for (const ShopItem& item : shopItems) {
        // The plain comparisons come first, so the two prefs reads, each of which builds a key,
        // happen only for items the player can afford.
        if (item.activeMethod == ActiveMethod::Coin && item.price > 0 && coins >= item.price && item.IsUnlocked()
            && !item.IsActive())
            return true;
    }
    return false;
}

const ShopItem* ShopManager::GetItem(VersionName version) const
{
    return FindItem(shopItems, ShopItemType::Skin, version);
}

VersionName ShopManager::SelectedSkinVersion() { return VersionOf(Saves().GetInt(kSelectedSkinKey, 0)); }

void ShopManager::SetSelectedSkinVersion(VersionName version)
{
    Saves().SetInt(kSelectedSkinKey, static_cast<int>(version));
}

VersionName ShopManager::SelectedPetVersion() { return VersionOf(Saves().GetInt(kSelectedPetKey, 0)); }

void ShopManager::SetSelectedPetVersion(VersionName version)
{
    Saves().SetInt(kSelectedPetKey, static_cast<int>(version));
}

const ShopItem* ShopManager::SelectedSkinItem() const
{
    // The fallback leaves the saved number alone: with 12 saved and no skin of Version12 listed,
    // the None skin is returned but 12 stays in the prefs.
    if (const ShopItem* worn = FindItem(shopItems, ShopItemType::Skin, SelectedSkinVersion()))
        return worn;
    return FindItem(shopItems, ShopItemType::Skin, VersionName::None);
}

const ShopItem* ShopManager::SelectedPetItem() const
{
    // There is no fallback to the None pet here, so callers have to handle null, as CreatePet
    // does.
    return FindItem(shopItems, ShopItemType::Pet, SelectedPetVersion());
}

const ShopItem* ShopManager::SkinAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= skins.size())
        return nullptr;
    return &skins[static_cast<size_t>(index)];
}

const ShopItem* ShopManager::SelectFirstInactiveSkin() const
{
    for (const ShopItem& skin : skins) {
        // Goes by catalogue order, not by version number: if Version5 is listed before Version4
        // and neither is owned, Version5 is returned. Version1 and Version2 are passed over even
        // when not owned.
        if (static_cast<int>(skin.version) >= static_cast<int>(VersionName::Version3) && !skin.IsActive())
            return &skin;
    }
    return skins.empty() ? nullptr : &skins.back();
}

void ShopManager::OnShopClosed(VersionName prePetVersion)
{
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->InitSkin();
    // With the same pet as before, the model in the scene stays and neither a puff nor a camera
    // move follows.
    if (SelectedPetVersion() == prePetVersion)
        return;
    GameManager* hub = GameManager::Instance.Get();
    engine::Object* holder = hub != nullptr ? hub->petParent.Get() : nullptr;
    if (holder == nullptr)
        return;
    // Clearing comes before the test for None, so choosing no pet still removes the old model.
    holder->DestroyChildren();
    if (SelectedPetVersion() == VersionName::None)
        return;
    ZoomManager* zoom = ZoomManager::Instance();
    // With no camera move to wait for, the pet is made at once.
    if (zoom == nullptr) {
        CreatePet();
        return;
    }
    zoom->zoomArray.push_back(engine::Ref<engine::Object>(holder));
    Subscribe(zoom->ZoomEndEvent, [this] { CreatePet(); });
}

void ShopManager::CreatePet()
{
    GameManager* hub = GameManager::Instance.Get();
    engine::Object* holder = hub != nullptr ? hub->petParent.Get() : nullptr;
    if (holder == nullptr)
        return;
    // Played before the pet is looked up, so the puff appears even when there is no model to
    // create.
    hub->PlayPuffParticle(holder->Position());
    const ShopItem* pet = SelectedPetItem();
    if (pet == nullptr || !pet->model.IsSet())
        return;
    // The model is placed at the holder's origin, whatever position it was created with.
    if (engine::Object* model = engine::Instantiate(GetWorld(), pet->model, holder))
        model->SetLocalPosition({});
}

std::string ShopManager::CatalogueFault(const std::vector<ShopItem>& catalogue)
{
    std::set<std::pair<int, int>> seen;
    for (const ShopItem& item : catalogue) {
        // The insert reports false for a pair already present. Skin Version1 and pet Version1 may
        // coexist, but a second skin Version1 gives "SkinVersion1 is listed twice": both would
        // share the same saved keys, and FindItem would only reach the first.
        if (!seen.insert({ static_cast<int>(item.type), static_cast<int>(item.version) }).second)
            return item.Name() + " is listed twice";
    }
    // Checked in the order of the list, so when several skins are absent only the first is named.
    for (VersionName version : kSkinsAskedFor) {
        if (FindItem(catalogue, ShopItemType::Skin, version) == nullptr)
            return "no skin of version " + std::string(engine::EnumTable<VersionName>::NameOf(version));
    }
    if (FindItem(catalogue, ShopItemType::Pet, VersionName::None) == nullptr)
        return "no pet of version None";
    return {};
}

} // namespace game
