#include "upgrades/CleanBotUpgradeManager.h"

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanBotUpgradeManager);

void CleanBotUpgradeManager::Describe(engine::ComponentType<CleanBotUpgradeManager>& type)
{
    type.Field("speedLevel", &CleanBotUpgradeManager::speedLevel);
}

void CleanBotUpgradeManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void CleanBotUpgradeManager::OnDestroy()
{
    Instance.ClearIf(this);
}

float CleanBotUpgradeManager::ManualSpeedMultiplier() const
{
    return RemoteConfigManager::CleanBotManualBaseSpeedMultiplier()
        + RemoteConfigManager::CleanBotManualSpeedFactor() * static_cast<float>(speedLevel);
}

} // namespace game
