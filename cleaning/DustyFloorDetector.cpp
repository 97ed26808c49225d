/*
 * Matches a touched volume to one of the manager's dust layers and points the counter at that
 * layer's paint; a touch that matches none leaves the counter as it was.
 */
#include "cleaning/DustyFloorDetector.h"

#include "cleaning/DustyFloorManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DustyFloorDetector);

void DustyFloorDetector::Describe(engine::ComponentType<DustyFloorDetector>& type)
{
    (void)type;
}

void DustyFloorDetector::OnTriggerEnter(engine::Collider& other)
{
    const engine::Object& touched = other.GetObject();
    const DustyFloorManager* dust = DustyFloorManager::Instance.Get();
    if (dust == nullptr || !touched.CompareTag("DustyFloor"))
        return;
    for (size_t i = 0; i < dust->dustyFloors.size(); ++i) {
        const engine::MeshRenderer* layer = dust->dustyFloors[i].dustyFloorRenderer.Get();
        if (layer != nullptr && &layer->GetObject() == &touched) {
            // Renderers and paint layers share one index, so the position of the matching floor
            // also finds its paint.
            channelCounter.Watch(dust->PaintableTexture(i));
            return;
        }
    }
}

} // namespace game
