#include "live/HalloweenManager.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HalloweenManager);

void HalloweenManager::Describe(engine::ComponentType<HalloweenManager>& type)
{
    type.Field("halloweenPointAnim", &HalloweenManager::halloweenPointAnim);
}

void HalloweenManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void HalloweenManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void HalloweenManager::AddHalloweenEffect()
{
    if (engine::Animator* anim = halloweenPointAnim.Get())
        anim->SetTrigger("Scale");
}

} // namespace game
