#include "live/ShopManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopManager);

void ShopManager::Awake()
{
    engine::ClaimOrDestroy(instance, this, engine::Persist::Yes);
}

void ShopManager::OnDestroy()
{
    instance.ClearIf(this);
}

void ShopManager::UnlockCurrentAreaSkins() { }

bool ShopManager::ShopHasBuyableItems() const
{
    return false;
}

const ShopItem* ShopManager::GetItem(VersionName version) const
{
    for (const ShopItem& item : items) {
        if (item.version == version)
            return &item;
    }
    return nullptr;
}

} // namespace game
