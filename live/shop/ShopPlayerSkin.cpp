/*
 * Starts the walk once, at Awake, through the animator bool "Walk"; without an animator nothing
 * happens.
 */
#include "live/shop/ShopPlayerSkin.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopPlayerSkin);

void ShopPlayerSkin::Awake()
{
    if (engine::Animator* anim = GetComponent<engine::Animator>())
        anim->SetBool("Walk", true);
}

} // namespace game
