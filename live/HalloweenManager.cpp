/*
 * Shares one Halloween manager between Awake and OnDestroy and passes event calls on: the point
 * pulse goes to an animator, the started flag to the run's PlayerPrefsManager. The manager itself
 * keeps no event progress.
 */
#include "live/HalloweenManager.h"

#include "core/PlayerPrefsManager.h"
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
    // An unset animator skips the pulse, so callers need no check.
    if (engine::Animator* anim = halloweenPointAnim.Get())
        anim->SetTrigger("Scale");
}

// The tutorial's cockroach introduction.

engine::Object* HalloweenManager::SpawnEnemy(bool isTutorial)
{
    (void)isTutorial;
    return nullptr;
}

void HalloweenManager::StartEvent()
{
    PlayerPrefsManager::OfRun().SetIsHalloweenEventStarted(true);
}

} // namespace game
