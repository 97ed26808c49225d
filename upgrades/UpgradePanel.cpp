#include "upgrades/UpgradePanel.h"

#include "engine/scene/ComponentRegistry.h"
#include "upgrades/UpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradePanel);

void UpgradePanel::Describe(engine::ComponentType<UpgradePanel>& type)
{
    type.Field("playerUpgradeManager", &UpgradePanel::playerUpgradeManager);
}

void UpgradePanel::InstantiateRows()
{
    ++rowsMade;
}

} // namespace game
