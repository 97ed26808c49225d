#include "cleaning/DustyFloorManager.h"

#include <string_view>

#include "engine/core/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DustyFloorManager);

namespace {

constexpr std::string_view kFirstDustyFloor = "FirstDustyFloor";

} // namespace

void DustyFloorManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void DustyFloorManager::OnDestroy()
{
    Instance.ClearIf(this);
}

bool DustyFloorManager::FirstDustyFloor()
{
    return engine::Services::GetPrefs().GetInt(kFirstDustyFloor, 1) == 1;
}

void DustyFloorManager::SetFirstDustyFloor(bool value)
{
    engine::Services::GetPrefs().SetInt(kFirstDustyFloor, value ? 1 : 0);
}

} // namespace game
