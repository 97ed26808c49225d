/*
 * Claims the shared player instance in Awake, releases it in OnDestroy, and offers the joystick
 * state and a stop flag to other code.
 */
#include "floor/CharacterMovement.h"

#include "core/GameManager.h"
#include "engine/input/Joystick.h"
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

bool CharacterMovement::IsPointerUp() const
{
    const GameManager* hub = GameManager::Instance.Get();
    const engine::Joystick* joystick = hub != nullptr ? hub->Joystick.Get() : nullptr;
    // A missing game manager or joystick counts as no finger down.
    return joystick == nullptr || joystick->IsPointerUp();
}

void CharacterMovement::StopMovement(bool value)
{
    stop = value;
}

} // namespace game
