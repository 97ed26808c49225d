/*
 * Binds the name "FootSteps" to an empty method, so that the animation event has a receiver.
 */
#include "floor/customers/NPCAnimation.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NPCAnimation);

void NPCAnimation::Describe(engine::ComponentType<NPCAnimation>& type)
{
    type.Method("FootSteps", &NPCAnimation::FootSteps);
}

} // namespace game
