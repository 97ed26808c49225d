#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "live/ShopTypes.h"

namespace game {

// The popup that offers one skin.
// FIXME: only what the HUD hands over exists so far: the skin offered and whether the tutorial offers it.
class SkinOfferPanel final : public engine::Component {
public:
    // Fills the offer for the item (none when the shop does not have it).
    void Init(const ShopItem* item, bool isTutorial);

    std::optional<ShopItem> offeredItem; // The skin shown; empty before Init or when the shop has none.
    bool isTutorialOffer = false;        // The tutorial's free offer.
};

} // namespace game
