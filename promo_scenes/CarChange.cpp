/*
 * Performs the whole car swap in a single call, ChangeCar, from the sound to the hiding of the
 * prop itself. Parts, animator and managers that are missing are skipped one by one, so the rest
 * of the swap still happens.
 */
#include "promo_scenes/CarChange.h"

#include "core/AudioManager.h"
#include "core/MetaManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarChange);

namespace {
constexpr float kCarSpeedMultiplier = 1.5f;
} // namespace

void CarChange::Describe(engine::ComponentType<CarChange>& type)
{
    type.Field("oldCar", &CarChange::oldCar).Field("newCar", &CarChange::newCar).Field("anim", &CarChange::anim);
    type.Method("ChangeCar", &CarChange::ChangeCar);
}

void CarChange::ChangeCar()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->lostObject);
    for (const engine::Ref<engine::Object>& part : oldCar) {
        if (engine::Object* o = part.Get())
            o->SetActive(false);
    }
    for (const engine::Ref<engine::Object>& part : newCar) {
        if (engine::Object* o = part.Get())
            o->SetActive(true);
    }
    if (engine::Animator* animator = anim.Get())
        animator->SetBool("Driving", true);
    // The multiplier is assigned, not multiplied in, so a second call leaves it at 1.5 and does
    // not raise it to 2.25.
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->PlayerSpeedMultiplier = kCarSpeedMultiplier;
    // The prop goes last, once the cars, the animation and the speed are all set.
    GetObject().SetActive(false);
}

} // namespace game
