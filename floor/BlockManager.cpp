#include "floor/BlockManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BlockManager);

void BlockManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void BlockManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void BlockManager::UnlockAllBlocks() { }

} // namespace game
