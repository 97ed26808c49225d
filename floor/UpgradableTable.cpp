/*
 * Registers the table component and names its current and highest upgrade level as fields.
 */
#include "floor/UpgradableTable.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradableTable);

void UpgradableTable::Describe(engine::ComponentType<UpgradableTable>& type)
{
    type.Field("level", &UpgradableTable::level).Field("maxUpgradeLevel", &UpgradableTable::maxUpgradeLevel);
}

} // namespace game
