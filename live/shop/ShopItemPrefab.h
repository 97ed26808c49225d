#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "live/shop/IShopItem.h"
#include "live/shop/ShopTypes.h"

namespace engine {
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// One cell of the shop's grid: the item's picture on a background that tells its state (worn or chosen, offered, owned,
// locked), a check mark on the worn one, a lock and the item's small icon on one not offered yet. Tapping it shows the
// item in the popup. It follows the shop's selection changes to keep its look.
class ShopItemPrefab final : public engine::Component, public IShopItem {
public:
    static void Describe(engine::ComponentType<ShopItemPrefab>& type);

    void OnDestroy() override;

    // Keeps the item, writes its price and pictures, refreshes the look and follows the selection.
    void Init(const ShopItem& item);
    // Follows the selection again (the popup opens anew) and refreshes the look.
    void AsignShopItemSelectionChangedEvent();
    void UnAsignShopItemSelectionChangedEvent() override;
    // The cell's button: the popup shows this item.
    void OnItemClicked();
    void UpdateLook();

    const std::optional<ShopItem>& Item() const { return shopItem; }
    // The background sprite the cell shows now.
    std::string Background() const;

    // Set on the cell template. Every reference may be null; what it would show is then skipped.
    engine::Ref<engine::Image> itemImage;  // The item's picture.
    engine::Ref<engine::Object> checkMark; // Shown on the worn skin or chosen pet.
    engine::Ref<engine::Object> lockImage; // Shown while the item is not offered.
    engine::Ref<engine::Image> lockedIcon; // The item's icon, shown while it is not offered.
    engine::Ref<engine::Text> priceText;   // The price as a plain integer.
    engine::Ref<engine::Object> priceBox;  // Hidden by every refresh.
    engine::Ref<engine::Object> adBadge;   // Hidden by every refresh.
    engine::Ref<engine::Image> background; // The cell's own image; the cell's object's Image when unset.
    std::string selectedBG;                // Background sprites of the four looks.
    std::string unlockedBG;
    std::string activeBG;
    std::string lockedBG;

private:
    std::optional<ShopItem> shopItem;
    engine::SubscriptionId following;
};

} // namespace game
