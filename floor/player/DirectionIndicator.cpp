#include "floor/player/DirectionIndicator.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DirectionIndicator);

void DirectionIndicator::Awake()
{
    const engine::Object* parent = Transform().Parent();
    yOffset = Transform().Position().y - (parent != nullptr ? parent->Position().y : 0.0f);
}

void DirectionIndicator::Update()
{
    const engine::Object* parent = Transform().Parent();
    target.y = (parent != nullptr ? parent->Position().y : 0.0f) + yOffset;
    // Looking at a point straight below or at the arrow itself has no direction: keep the last heading.
    engine::Vec3 to = target - Transform().Position();
    if (to.x * to.x + to.z * to.z > 1e-8f)
        Transform().LookAt(target);
}

} // namespace game
