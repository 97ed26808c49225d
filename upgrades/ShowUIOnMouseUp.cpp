/*
 * Polls for a lifted pointer while the player is inside the trigger and destroys its own object
 * once it sees one; leaving earlier stops the poll.
 */
#include "upgrades/ShowUIOnMouseUp.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShowUIOnMouseUp);

void ShowUIOnMouseUp::OnTriggerEnter(engine::Collider& other)
{
    // A second routine would overwrite the handle in check, and OnTriggerExit could then no longer
    // stop the first.
    if (!other.GetObject().CompareTag("Player") || IsRoutineRunning(check))
        return;
    check = StartRoutine(WaitForRelease());
}

void ShowUIOnMouseUp::OnTriggerExit(engine::Collider& other)
{
    if (other.GetObject().CompareTag("Player"))
        StopRoutine(check);
}

engine::Routine ShowUIOnMouseUp::WaitForRelease()
{
    for (;;) {
        const CharacterMovement* player = CharacterMovement::Instance.Get();
        if (player != nullptr && player->IsPointerUp())
            break;
        co_await engine::WaitSeconds(0.05);
    }
    GetWorld().Destroy(GetObject());
}

} // namespace game
