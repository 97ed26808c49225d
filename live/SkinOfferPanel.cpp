#include "live/SkinOfferPanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkinOfferPanel);

void SkinOfferPanel::Init(const ShopItem* item, bool isTutorial)
{
    offeredItem = item != nullptr ? std::optional<ShopItem>(*item) : std::nullopt;
    isTutorialOffer = isTutorial;
}

} // namespace game
