/*
 * Moves a pet after the player through a navigation agent. Start takes the agent and animator from
 * the pet's own object, switches the agent off and schedules EnableAgent. Update first matches the
 * animation to the agent's velocity, then sends the agent to the player's position if that differs
 * from the point last accepted.
 */
#include "floor/player/PetFollow.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PetFollow);

namespace {

constexpr float kAgentDelaySeconds = 1.0f;

} // namespace

void PetFollow::Describe(engine::ComponentType<PetFollow>& type)
{
    type.Field("follow", &PetFollow::follow);
    type.Method("EnableAgent", &PetFollow::EnableAgent);
}

void PetFollow::Start()
{
    agent = GetComponent<engine::NavAgent>();
    anim = GetComponent<engine::Animator>();
    if (engine::NavAgent* a = agent.Get())
        a->SetEnabled(false);
    Invoke("EnableAgent", kAgentDelaySeconds, [this] { EnableAgent(); });
}

void PetFollow::EnableAgent()
{
    if (engine::NavAgent* a = agent.Get())
        a->SetEnabled(true);
}

void PetFollow::Update()
{
    engine::NavAgent* a = agent.Get();
    if (a == nullptr)
        return;
    // isWalking holds the pose last triggered, so a trigger fires once per change and not on every
    // frame. This runs before the player test, so the pet can still go idle when there is no
    // player.
    const bool isMoving = a->Velocity().SqrLength() > 0.0f;
    engine::Animator* animator = anim.Get();
    if (isMoving && !isWalking) {
        isWalking = true;
        if (animator != nullptr)
            animator->SetTrigger("Run");
    } else if (!isMoving && isWalking) {
        isWalking = false;
        if (animator != nullptr)
            animator->SetTrigger("Idle A");
    }
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    if (!a->IsEnabled() || player == nullptr)
        return;
    // Asking again for the point already asked for finds the same path; only a player who moved needs a new one.
    const engine::Vec3 goal = player->Transform().Position();
    if (hasAsked && goal == askedFor)
        return;
    // A refused request leaves hasAsked false, so the same point is asked for again next frame.
    hasAsked = a->SetDestination(goal);
    askedFor = goal;
}

} // namespace game
