#include "live/ShopManager.h"

namespace game {

void ShopManager::Awake()
{
    engine::ClaimOrDestroy(instance, this, engine::Persist::Yes);
}

void ShopManager::OnDestroy()
{
    instance.ClearIf(this);
}

void ShopManager::UnlockCurrentAreaSkins()
{
}

} // namespace game
