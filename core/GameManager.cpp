#include "core/GameManager.h"

namespace game {

void GameManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void GameManager::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
