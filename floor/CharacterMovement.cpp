#include "floor/CharacterMovement.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CharacterMovement);

void CharacterMovement::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void CharacterMovement::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
