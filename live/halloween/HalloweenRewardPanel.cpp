/*
 * Shows the prize of the player's place and pays it out on the press. Start takes the rank from
 * the manager and fixes coins and skin; OnClaimReward pays from those stored values, so Start has
 * to run first. The saved claim flag, not a member, decides whether anything is still owed.
 */
#include "live/halloween/HalloweenRewardPanel.h"

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "live/halloween/HalloweenManager.h"
#include "live/shop/ShopManager.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HalloweenRewardPanel);

namespace {
constexpr int kFlyingIcons = 10;
} // namespace

void HalloweenRewardPanel::Describe(engine::ComponentType<HalloweenRewardPanel>& type)
{
    type.Field("rewardBoxes", &HalloweenRewardPanel::rewardBoxes)
        .Field("moneyValueText", &HalloweenRewardPanel::moneyValueText)
        .Field("skinImage", &HalloweenRewardPanel::skinImage);
    type.Method("OnClaimReward", &HalloweenRewardPanel::OnClaimReward);
}

void HalloweenRewardPanel::Start()
{
    const HalloweenManager* halloween = HalloweenManager::Instance.Get();
    // Without a manager the rank is -1: Start fills nothing, and PrizeTickets gives 0 for it.
    rank = halloween != nullptr ? halloween->CurrentPlayerRank() : -1;
    if (rank < 0 || rank > 4)
        return;
    const auto r = static_cast<size_t>(rank);
    // Kept for the claim, so the amount paid is the amount shown.
    moneyValue = HalloweenManager::PrizeCoins(rank, HalloweenManager::PrizeMultiplier());
    // The lists are filled in the scene and may hold fewer than five elements.
    if (r < rewardBoxes.size())
        ShowObject(rewardBoxes[r].Get(), true);
    if (r < moneyValueText.size())
        UIManager::SetLabel(moneyValueText[r], UIManager::NumberToDisplayText(moneyValue));
    if (rank == 0) {
        const ShopManager* shop = ShopManager::instance.Get();
        const ShopItem* skin = shop != nullptr ? shop->SelectFirstInactiveSkin() : nullptr;
        // Holds its own copy of the shop's item; empty when there is no shop or it offers no skin.
        skinItem = skin != nullptr ? std::optional<ShopItem>(*skin) : std::nullopt;
        if (engine::Image* image = skinImage.Get(); image != nullptr && skinItem)
            image->SetSprite(skinItem->image);
    }
}

void HalloweenRewardPanel::OnClaimReward()
{
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    // Handed out once: a second press, or a panel shown again, pays nothing more.
    if (saves.IsHalloweenRewardClaimed()) {
        GetObject().SetActive(false);
        return;
    }
    GameManager* hub = GameManager::Instance.Get();
    if (hub != nullptr && moneyValue > 0)
        hub->AddToCoinWithUIEffect(moneyValue, kFlyingIcons);
    // Places 4 and 5 win no tickets, so no ticket effect is started for them.
    const int tickets = HalloweenManager::PrizeTickets(rank);
    if (hub != nullptr && tickets > 0)
        hub->AddToSkipItWithUIEffect(tickets, kFlyingIcons);
    if (rank == 0 && skinItem) {
        skinItem->SetIsActive(true);
        skinItem->SetIsUnlocked(true);
    }
    // Also keeps StartCheck from queuing this panel at the next scene start.
    saves.SetIsHalloweenRewardClaimed(true);
    GetObject().SetActive(false);
}

} // namespace game
