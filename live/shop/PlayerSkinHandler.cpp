/*
 * Looks up the FieldOfView once in Start, then on each Update copies its answer onto the
 * visibility of flyKiller.
 */
#include "live/shop/PlayerSkinHandler.h"

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "live/halloween/FieldOfView.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerSkinHandler);

void PlayerSkinHandler::Describe(engine::ComponentType<PlayerSkinHandler>& type)
{
    type.Field("flyKiller", &PlayerSkinHandler::flyKiller);
}

void PlayerSkinHandler::Start()
{
    fieldOfView = engine::Ref<FieldOfView>(GetObject().GetComponentInParent<FieldOfView>());
}

void PlayerSkinHandler::Update()
{
    const FieldOfView* view = fieldOfView.Get();
    // With the event off or no view found, the swatter keeps its last visibility; it is not hidden
    // here.
    if (view == nullptr || !RemoteConfigManager::HalloweenEventEnable())
        return;
    ShowObject(flyKiller.Get(), view->IsEnemyInView());
}

} // namespace game
