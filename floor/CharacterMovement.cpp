#include "floor/CharacterMovement.h"

namespace game {

void CharacterMovement::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void CharacterMovement::OnDestroy()
{
    Instance.ClearIf(this);
}

} // namespace game
