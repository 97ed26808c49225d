#pragma once

namespace game {

// A cell of the shop popup's grid, as the popup keeps it.
class IShopItem {
public:
    virtual ~IShopItem() = default;

    // Stops following the shop's selection changes.
    virtual void UnAsignShopItemSelectionChangedEvent() = 0;
};

} // namespace game
