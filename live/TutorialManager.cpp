#include "live/TutorialManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Describe(engine::ComponentType<TutorialManager>& type)
{
    type.Field("step", &TutorialManager::step);
}

void TutorialManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void TutorialManager::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
