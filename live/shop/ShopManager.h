#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "live/shop/ShopTypes.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The run-long catalogue of the player's skins and pets, with the worn skin ("SelectedSkin") and the chosen pet
// ("SelectedPet"), both saved as the version's integer (0, None, by default). The worn skin is gameplay: its bonuses
// raise the player's run speed, the coins per binned trash piece and the carry capacity, and the player reads them
// through SelectedSkinItem whenever it needs them.
//
// Items are offered restaurant by restaurant, owned from the start (DefaultActive), bought with coins in the shop,
// earned with ads or tickets, or handed out by offers, the tutorial, the reward track and the Halloween event. The
// catalogue is scene data; it must hold the None skin and pet and every skin version the game asks for by number (see
// CatalogueFault). A later copy removes its own object.
class ShopManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ShopManager>& type);
    static inline engine::StaticInstance<ShopManager> instance;

    void Awake() override;
    // Makes every DefaultActive item offered and owned and lists the skins.
    void Start() override;
    void OnDestroy() override;

    // Rebuilds `skins` from the catalogue, in catalogue order (Start does it).
    void RebuildSkins();

    // Marks every item (skins and pets) of the current restaurant as offered. Called at every restaurant start.
    void UnlockCurrentAreaSkins();
    // Some offered Coin item not owned yet has a price above 0 the coin wallet covers (99.5 coins do not cover 100);
    // the HUD's shop badge.
    bool ShopHasBuyableItems() const;
    // The first skin of that version; null when the catalogue has none (pets are never returned).
    const ShopItem* GetItem(VersionName version) const;
    // The worn skin and the chosen pet, saved as "SelectedSkin" and "SelectedPet".
    static VersionName SelectedSkinVersion();
    static void SetSelectedSkinVersion(VersionName version);
    static VersionName SelectedPetVersion();
    static void SetSelectedPetVersion(VersionName version);
    // The worn skin. A saved version the catalogue does not list (an older or damaged save) wears the None skin, so
    // every bonus read finds a skin; null only for a catalogue without skins.
    const ShopItem* SelectedSkinItem() const;
    // The first pet of the chosen version; null for one the catalogue does not list.
    const ShopItem* SelectedPetItem() const;
    // The skin at that index of `skins` (how rewards name a skin); null when out of range.
    const ShopItem* SkinAt(int index) const;
    // The first skin from Version3 up that is not owned; when every one is, the last skin of `skins`, owned or not.
    // Null only while `skins` is empty.
    const ShopItem* SelectFirstInactiveSkin() const;
    // The shop popup closed: the player's skin is rebuilt, and a pet other than the one chosen when the popup opened
    // replaces the old one: the old goes at once, the new one is made when the camera reaches the pet holder.
    void OnShopClosed(VersionName prePetVersion);
    // A puff at the pet holder and the chosen pet's model under it.
    void CreatePet();

    // The first broken rule of a catalogue, empty when it has none: each type and version appears once; the None skin
    // and pet exist; and so do the skins the game asks for by number (Version1, 2, 4, 6, 8 and 10).
    static std::string CatalogueFault(const std::vector<ShopItem>& catalogue);

    std::vector<ShopItem> shopItems; // The catalogue, in the order the shop lists it. Set in the scene.

    // Raised whenever the item the shop popup shows changes or is selected.
    engine::Event<> ShopItemSelectionChanged;
    // The item the shop popup shows (not the worn one); empty before the popup opens.
    std::optional<ShopItem> selectedItem;
    // The catalogue's skins in catalogue order.
    std::vector<ShopItem> skins;
};

} // namespace game
