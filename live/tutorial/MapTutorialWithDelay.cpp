/*
 * Starts two independent timers on one call, and each switches on one object when it runs out.
 * Nothing here hides the objects again.
 */
#include "live/tutorial/MapTutorialWithDelay.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MapTutorialWithDelay);

void MapTutorialWithDelay::Describe(engine::ComponentType<MapTutorialWithDelay>& type)
{
    type.Field("mapTutPanel", &MapTutorialWithDelay::mapTutPanel)
        .Field("closeHandTut", &MapTutorialWithDelay::closeHandTut);
    type.Method("ShowTutorial", &MapTutorialWithDelay::ShowTutorial);
}

void MapTutorialWithDelay::ShowTutorial()
{
    // Both delays count from this call, so the hand follows the panel by 6 - 5 = 1 second.
    Invoke("ActiveMapTut", kMapTutDelaySeconds, [this] { ActiveMapTut(); });
    Invoke("ActiveCloseTut", kCloseTutDelaySeconds, [this] { ActiveCloseTut(); });
}

void MapTutorialWithDelay::ActiveMapTut()
{
    if (engine::Object* panel = mapTutPanel.Get())
        panel->SetActive(true);
}

void MapTutorialWithDelay::ActiveCloseTut()
{
    if (engine::Object* hand = closeHandTut.Get())
        hand->SetActive(true);
}

} // namespace game
