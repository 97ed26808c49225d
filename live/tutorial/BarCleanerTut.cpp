/*
 * Turns one scene call into the whole staging: the order counter jumps past its threshold, the
 * arrow is switched on and queued for the camera, and the step events are sent. Both references
 * are optional, and the events go out even when they are null.
 */
#include "live/tutorial/BarCleanerTut.h"

#include "cleaning/BarCleanerRequestHandler.h"
#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BarCleanerTut);

void BarCleanerTut::Describe(engine::ComponentType<BarCleanerTut>& type)
{
    type.Field("cleaningStuffArrow", &BarCleanerTut::cleaningStuffArrow)
        .Field("cleanerRequestHandler", &BarCleanerTut::cleanerRequestHandler);
    type.Method("OnBuildingUnlocked", &BarCleanerTut::OnBuildingUnlocked);
}

void BarCleanerTut::OnBuildingUnlocked()
{
    if (BarCleanerRequestHandler* orders = cleanerRequestHandler.Get())
        orders->SetRequestDelayCounter(kImmediateRequestCounter);
    if (engine::Object* arrow = cleaningStuffArrow.Get()) {
        arrow->SetActive(true);
        if (ZoomManager* zoom = ZoomManager::Instance())
            zoom->zoomArray.emplace_back(*arrow);
    }
    // The running step is reported complete before step 19 is reported started.
    EventManager::TutorialStepCompleted();
    EventManager::TutorialStepStarted(kDeliverSprayToCleanerStep);
}

} // namespace game
