/*
 * Holds an object's animator still for a random time, so that objects starting together fall out
 * of step.
 */
#include "promo_scenes/AnimDelay.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AnimDelay);

void AnimDelay::Describe(engine::ComponentType<AnimDelay>&) { }

void AnimDelay::Start()
{
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator == nullptr)
        return;
    animator->SetEnabled(false);
    delay = engine::Random::Range(0.0f, kMaxDelay);
    // The animator is looked up again when the delay ends, since it may have been removed in the
    // meantime.
    Invoke("EnableAnimator", delay, [this] {
        if (engine::Animator* own = GetComponent<engine::Animator>())
            own->SetEnabled(true);
    });
}

} // namespace game
