#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "live/ShopTypes.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The popup that offers one skin.
// FIXME: only what the HUD hands over (the skin offered, whether the tutorial offers it) and the tutorial's free
// button exist so far.
class SkinOfferPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SkinOfferPanel>& type);

    // Fills the offer for the item (none when the shop does not have it).
    void Init(const ShopItem* item, bool isTutorial);

    // The tutorial's free button: hides the offer and moves the scene's tutorial one step on.
    void OnBtnFreeTutorialClicked();

    std::optional<ShopItem> offeredItem; // The skin shown; empty before Init or when the shop has none.
    bool isTutorialOffer = false;        // The tutorial's free offer.
};

} // namespace game
