/*
 * Registers the component and exposes FootSteps by name, so an animation event can find it.
 */
#include "floor/player/PlayerAnimation.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerAnimation);

void PlayerAnimation::Describe(engine::ComponentType<PlayerAnimation>& type)
{
    type.Method("FootSteps", &PlayerAnimation::FootSteps);
}

} // namespace game
