/*
 * Restores a block's saved look at start and gives access to the saved index. Start picks the
 * remote switch by restaurant, and Preview passes the index on to each ObjectMesh, which clamps it
 * to its own list.
 */
#include "floor/blocks/DecorationHandler.h"

#include <string>

#include "core/GameManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DecorationHandler);

void DecorationHandler::Describe(engine::ComponentType<DecorationHandler>& type)
{
    type.Field("objectsMeshes", &DecorationHandler::objectsMeshes);
    type.Method("Preview", &DecorationHandler::Preview);
}

void DecorationHandler::Start()
{
    const GameManager* hub = GameManager::Instance.Get();
    // Without a GameManager the block is treated as standing in restaurant 1.
    const bool isRestaurant1 = hub == nullptr || hub->CurrentArea == RestaurantName::Restaurant1;
    const bool restores = isRestaurant1 ? RemoteConfigManager::DecorationUpgradesRestaurant1Enable()
                                        : RemoteConfigManager::DecorationUpgradesAllRestaurantsEnable();
    if (restores)
        Preview(SkinIndex());
}

void DecorationHandler::Preview(int index)
{
    for (const ObjectMesh& model : objectsMeshes)
        model.SetMeshIndex(index);
}

int DecorationHandler::SkinIndex() const
{
    // The key holds the object's name, so renaming the object loses its saved choice and equal
    // names share one.
    return engine::Services::GetPrefs().GetInt("Building_" + GetObject().Name() + "_SIndex", 0);
}

void DecorationHandler::SetSkinIndex(int value)
{
    // This saves without touching the models; showing the look takes a call to Preview.
    engine::Services::GetPrefs().SetInt("Building_" + GetObject().Name() + "_SIndex", value);
}

} // namespace game
