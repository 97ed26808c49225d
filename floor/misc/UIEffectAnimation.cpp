/*
 * Awake caches the animator on the same object, and OnEnable sets its UpDown flag; nothing here
 * clears the flag again.
 */
#include "floor/misc/UIEffectAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIEffectAnimation);

void UIEffectAnimation::Describe(engine::ComponentType<UIEffectAnimation>& type)
{
    type.Field("animation", &UIEffectAnimation::animation);
}

void UIEffectAnimation::Awake()
{
    animator = engine::Ref<engine::Animator>(GetObject().GetComponent<engine::Animator>());
}

void UIEffectAnimation::OnEnable()
{
    // An object without an animator leaves the reference empty, and enabling it then does nothing.
    if (engine::Animator* a = animator.Get(); a != nullptr && animation == UIAnimation::UpDown)
        a->SetBool("UpDown", true);
}

} // namespace game
