/*
 * On each enable, the menu resolves its table reference afresh and keeps no level or progress
 * itself.
 */
#include "upgrades/VIPTableUpgradeMenu.h"

#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "floor/vip/UpgradableTable.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VIPTableUpgradeMenu);

void VIPTableUpgradeMenu::Describe(engine::ComponentType<VIPTableUpgradeMenu>& type)
{
    type.Field("upgradableTable", &VIPTableUpgradeMenu::upgradableTable);
}

void VIPTableUpgradeMenu::OnEnable()
{
    UpgradableTable* table = upgradableTable.Get();
    if (table == nullptr)
        return;
    table->UpdateUI();
    // Without an event manager the redraw above still stands. The comparison is strict: with a
    // maximum of 5, level 4 triggers the suggestion and level 5 does not.
    if (EventManager::Instance.Get() != nullptr && table->Level() < table->MaxUpgradeLevel())
        EventManager::RewardedAdSuggested("UpgradeVIPTable");
}

} // namespace game
