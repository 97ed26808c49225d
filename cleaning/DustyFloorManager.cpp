#include "cleaning/DustyFloorManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DustyFloorManager);

void DustyFloorManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void DustyFloorManager::DelayProgress()
{
    if (DustAmount > 0.8f)
        DustAmount = 0.8f;
}

void DustyFloorManager::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
