/*
 * Samples the two input axes every frame into a vector read through the instance, which Start
 * claims and OnDestroy gives up.
 */
#include "floor/player/KeyboardMove.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(KeyboardMove);

void KeyboardMove::Start()
{
    engine::ClaimIfEmpty(Instance, this);
}

void KeyboardMove::Update()
{
    Vec = Transform().LocalPosition();
    Vec.x = engine::Input::GetAxis("Horizontal");
    Vec.z = engine::Input::GetAxis("Vertical");
}

void KeyboardMove::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
