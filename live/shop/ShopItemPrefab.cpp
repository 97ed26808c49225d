/*
 * Draws one shop item and redraws it when the shop raises its selection event. Init copies the
 * item, fills in the parts that do not depend on its state, then subscribes. UpdateLook reads the
 * saved flags afresh each time, so the cell caches no owned or worn state. A tap stores the item
 * in the shop and raises the event, which brings the following cells back through UpdateLook.
 */
#include "live/shop/ShopItemPrefab.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "live/shop/ShopManager.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopItemPrefab);

void ShopItemPrefab::Describe(engine::ComponentType<ShopItemPrefab>& type)
{
    type.Field("itemImage", &ShopItemPrefab::itemImage)
        .Field("checkMark", &ShopItemPrefab::checkMark)
        .Field("lockImage", &ShopItemPrefab::lockImage)
        .Field("lockedIcon", &ShopItemPrefab::lockedIcon)
        .Field("priceText", &ShopItemPrefab::priceText)
        .Field("priceBox", &ShopItemPrefab::priceBox)
        .Field("adBadge", &ShopItemPrefab::adBadge)
        .Field("background", &ShopItemPrefab::background)
        .Field("selectedBG", &ShopItemPrefab::selectedBG)
        .Field("unlockedBG", &ShopItemPrefab::unlockedBG)
        .Field("activeBG", &ShopItemPrefab::activeBG)
        .Field("lockedBG", &ShopItemPrefab::lockedBG);
    type.Method("OnItemClicked", &ShopItemPrefab::OnItemClicked);
}

void ShopItemPrefab::OnDestroy() { UnAsignShopItemSelectionChangedEvent(); }

void ShopItemPrefab::Init(const ShopItem& item)
{
    shopItem = item;
    if (engine::Text* price = priceText.Get())
        price->SetText(std::to_string(item.price));
    UpdateLook();
    if (engine::Image* picture = itemImage.Get())
        picture->SetSprite(item.image);
    if (engine::Image* small = lockedIcon.Get())
        small->SetSprite(item.icon);
    AsignShopItemSelectionChangedEvent();
}

void ShopItemPrefab::AsignShopItemSelectionChangedEvent()
{
    // Drops any earlier subscription first, so Init followed by a reopening of the popup leaves
    // one subscription, not two.
    UnAsignShopItemSelectionChangedEvent();
    if (ShopManager* shop = ShopManager::instance.Get())
        following = Subscribe(shop->ShopItemSelectionChanged, [this] { UpdateLook(); });
    UpdateLook();
}

void ShopItemPrefab::UnAsignShopItemSelectionChangedEvent()
{
    // An empty identifier means the cell follows nothing, so a second call, such as the one from
    // OnDestroy, does nothing.
    if (!following)
        return;
    if (ShopManager* shop = ShopManager::instance.Get())
        shop->ShopItemSelectionChanged.Unsubscribe(following);
    following = {};
}

void ShopItemPrefab::OnItemClicked()
{
    ShopManager* shop = ShopManager::instance.Get();
    if (shop == nullptr || !shopItem)
        return;
    // Set before the event is raised, so a listener that reads selectedItem finds the new item.
    shop->selectedItem = shopItem;
    shop->ShopItemSelectionChanged.Raise();
}

std::string ShopItemPrefab::Background() const
{
    const engine::Image* image = background.Get();
    // The same fallback as in UpdateLook, so this reads the image that UpdateLook paints.
    if (image == nullptr)
        image = GetObject().GetComponent<engine::Image>();
    return image != nullptr ? image->Sprite() : std::string {};
}

void ShopItemPrefab::UpdateLook()
{
    if (!shopItem)
        return;
    // Every part that depends on state is hidden first and each branch shows only its own, so a
    // cell going from locked to offered keeps no lock.
    ShowObject(lockImage.Get(), false);
    ShowObject(ObjectOf(lockedIcon), false);
    ShowObject(checkMark.Get(), false);
    ShowObject(priceBox.Get(), false);
    ShowObject(adBadge.Get(), false);
    ShowObject(ObjectOf(itemImage), true);
    engine::Image* back = background.Get();
    if (back == nullptr)
        back = GetObject().GetComponent<engine::Image>();
    const auto setBack = [back](const std::string& sprite) {
        if (back != nullptr)
            back->SetSprite(sprite);
    };
    // Selection is tested before the flags. On a fresh save the selected version is None, so the
    // None item shows as selected even if its unlocked flag was never written.
    if (shopItem->IsSelected()) {
        setBack(selectedBG);
        ShowObject(checkMark.Get(), true);
    } else if (shopItem->IsUnlocked()) {
        // Here unlocked means offered and active means owned: an item offered but not yet bought
        // gets unlockedBG.
        setBack(shopItem->IsActive() ? activeBG : unlockedBG);
    } else {
        setBack(lockedBG);
        ShowObject(lockImage.Get(), true);
        ShowObject(ObjectOf(lockedIcon), true);
    }
}

} // namespace game
