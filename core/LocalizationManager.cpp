#include "core/LocalizationManager.h"

#include "engine/core/Services.h"
#include "engine/localization/LocalizationService.h"

namespace game {

void LocalizationManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void LocalizationManager::OnDestroy()
{
    Instance.ClearIf(this);
}

std::string LocalizationManager::GetValue(std::string_view key) const
{
    return engine::Services::Localization().GetText(_localizedStringTable, key);
}

} // namespace game
