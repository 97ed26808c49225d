/*
 * Shows the clean bot's upgrade row in a second panel, borrowing the binding and drawing from
 * CleanBotUpgradePanel. Buttons are bound once, when a CleanBotUpgradeManager exists, and the row
 * is redrawn each time the panel is enabled.
 */
#include "upgrades/DeliveryFoodUpgradePanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "upgrades/CleanBotUpgradePanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryFoodUpgradePanel);

void DeliveryFoodUpgradePanel::Describe(engine::ComponentType<DeliveryFoodUpgradePanel>& type)
{
    type.Field("btnEnable", &DeliveryFoodUpgradePanel::btnEnable)
        .Field("btnDisable", &DeliveryFoodUpgradePanel::btnDisable)
        .Field("cleanBotUpgradeRow", &DeliveryFoodUpgradePanel::cleanBotUpgradeRow);
}

void DeliveryFoodUpgradePanel::Awake()
{
    // The result is ignored, so a panel that finds the place taken still binds its own buttons.
    engine::ClaimIfEmpty(Instance, this);
    InitButtons();
}

void DeliveryFoodUpgradePanel::OnEnable()
{
    UpdateUI();
    CleanBotUpgradePanel::SuggestCleanBotAds();
}

void DeliveryFoodUpgradePanel::OnDestroy()
{
    Instance.ClearIf(this);
}

void DeliveryFoodUpgradePanel::InitButtons()
{
    // With no manager yet, the flag stays false and a later InstantiateRows call can try again.
    // Once set, it keeps the row from being bound twice.
    if (buttonsBound || CleanBotUpgradeManager::Instance.Get() == nullptr)
        return;
    buttonsBound = true;
    CleanBotUpgradePanel::BindCleanBotRow(cleanBotUpgradeRow);
}

void DeliveryFoodUpgradePanel::InstantiateRows()
{
    InitButtons();
}

void DeliveryFoodUpgradePanel::UpdateUI()
{
    const UpgradeRowLook look = MakeUpgradeRowLook(btnEnable, btnDisable);
    maxLocalizedStr = look.maxText;
    if (CleanBotUpgradePanel::DrawCleanBotRow(cleanBotUpgradeRow, look, CoinButtonShown::AsInScene))
        CleanBotUpgradeManager::Instance.Get()->UpdateUIForUpgradePos();
}

} // namespace game
