#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "live/ShopTypes.h"

namespace game {

// The run-long skin and pet shop. A later copy removes itself.
// FIXME: the shop lists no items yet, so nothing is unlocked, found or buyable.
class ShopManager final : public engine::Component {
public:
    static inline engine::StaticInstance<ShopManager> instance;

    void Awake() override;
    void OnDestroy() override;

    // Marks every shop item tied to the current restaurant as unlocked. Called by the hub at every scene start; it
    // never fails.
    void UnlockCurrentAreaSkins();
    // Whether an unlocked item that is not active yet can be bought with the coins at hand; the HUD's shop badge.
    bool ShopHasBuyableItems() const;
    // The skin of that version; null when the shop has none.
    const ShopItem* GetItem(VersionName version) const;
    // The worn skin and the chosen pet, saved as "SelectedSkin" and "SelectedPet" (0, None, by default).
    static VersionName SelectedSkinVersion();
    static VersionName SelectedPetVersion();
    // Saves the worn skin (the first choice of character sets it).
    static void SetSelectedSkinVersion(VersionName version);
    // The first skin (pet) of the catalogue with that version; null when there is none.
    const ShopItem* SelectedSkinItem() const;
    const ShopItem* SelectedPetItem() const;
    // The skin at that index among the catalogue's skins, in catalogue order (how rewards name a skin); null when
    // the index is out of range.
    const ShopItem* SkinAt(int index) const;

    std::vector<ShopItem> items; // The shop's skins and pets.
};

} // namespace game
