/*
 * Holds the skin being offered and reacts to the tutorial's free button, which is exposed by name
 * through Describe.
 */
#include "live/SkinOfferPanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "live/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkinOfferPanel);

void SkinOfferPanel::Describe(engine::ComponentType<SkinOfferPanel>& type)
{
    type.Method("OnBtnFreeTutorialClicked", &SkinOfferPanel::OnBtnFreeTutorialClicked);
}

void SkinOfferPanel::Init(const ShopItem* item, bool isTutorial)
{
    // Copies the item, so the offer stays valid if the shop's list changes later; null clears an
    // earlier offer.
    offeredItem = item != nullptr ? std::optional<ShopItem>(*item) : std::nullopt;
    isTutorialOffer = isTutorial;
}

void SkinOfferPanel::OnBtnFreeTutorialClicked()
{
    GetObject().SetActive(false);
    if (TutorialManager* tutorial = TutorialManager::Instance.Get())
        tutorial->StepUp();
}

} // namespace game
