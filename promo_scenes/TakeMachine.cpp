/*
 * Turns the player's first touch into a lasting swap of cleaning machines. The trigger callback
 * does all of it in one pass: it latches, turns its own volume off, sets the shared stack
 * manager's vacuum switch, then changes the scene objects and the player's animator. Nothing here
 * undoes the swap.
 */
#include "promo_scenes/TakeMachine.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/stacks/StackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TakeMachine);

void TakeMachine::Describe(engine::ComponentType<TakeMachine>& type)
{
    type.Field("machines", &TakeMachine::machines)
        .Field("playerCurrentMachine", &TakeMachine::playerCurrentMachine)
        .Field("thisMachine", &TakeMachine::thisMachine)
        .Field("twoHandAnim", &TakeMachine::twoHandAnim)
        .Field("playerAnim", &TakeMachine::playerAnim)
        .Field("animatorController", &TakeMachine::animatorController);
}

void TakeMachine::OnTriggerEnter(engine::Collider& other)
{
    // Contacts of this step may still arrive after the volume is off; the pickup happens once.
    if (isTaken || !other.CompareTag("Player"))
        return;
    isTaken = true;
    if (engine::Collider* own = GetComponent<engine::Collider>())
        own->SetEnabled(false);
    // A scene without a stack manager still gets the rest of the pickup.
    if (StackManager* stack = StackManager::Instance())
        stack->IsVacuumEnabled = true;
    for (const engine::Ref<engine::Object>& machine : machines) {
        if (engine::Object* m = machine.Get())
            m->SetActive(false);
    }
    if (!machines.empty()) {
        // Runs after the hiding loop, so a player's machine that is also in the list still ends up
        // shown.
        if (engine::Object* own = playerCurrentMachine.Get())
            own->SetActive(true);
        if (engine::Object* standing = thisMachine.Get())
            standing->SetActive(false);
    }
    if (twoHandAnim && !animatorController.empty()) {
        if (engine::Animator* animator = playerAnim.Get())
            animator->SetController(animatorController);
    }
}

} // namespace game
