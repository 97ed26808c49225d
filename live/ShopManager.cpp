#include "live/ShopManager.h"

#include "engine/core/Services.h"
#include "engine/prefs/Prefs.h"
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

const ShopItem* ShopManager::SelectedSkinItem() const
{
    constexpr std::string_view kSelectedSkin = "SelectedSkin";
    const int saved = engine::Services::GetPrefs().GetInt(kSelectedSkin, 0);
    for (const ShopItem& item : items) {
        if (item.type == ShopItemType::Skin && static_cast<int>(item.version) == saved)
            return &item;
    }
    return nullptr;
}

} // namespace game
