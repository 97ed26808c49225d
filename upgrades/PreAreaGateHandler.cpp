#include "upgrades/PreAreaGateHandler.h"

#include "core/Loader.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PreAreaGateHandler);

void PreAreaGateHandler::OnTriggerEnter(engine::Collider& other)
{
    if (other.GetObject().CompareTag("Player"))
        GoToPreArea();
}

void PreAreaGateHandler::GoToPreArea()
{
    // Ending the area and holding the player belong with a pre-area load; until the loader has one there is
    // nothing to wait for, so the player keeps playing.
    if (Loader* loader = Loader::Instance.Get())
        loader->LoadPreArea();
}

} // namespace game
