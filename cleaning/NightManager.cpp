#include "cleaning/NightManager.h"

namespace game {

void NightManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void NightManager::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
