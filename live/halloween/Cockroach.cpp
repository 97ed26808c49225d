/*
 * Runs a cockroach from wandering to removal. Update drives two timers: one picks new walking
 * targets, the other fills the kill ring while OnPlayerEnter has switched killing on. OnPlayerExit
 * switches it off and empties the ring. A full ring sets isKilled and schedules DestroyEnemy,
 * which plays the effects, reports the kill to the HalloweenManager and destroys the object. Awake
 * must come first, as it finds the agent and animator the other steps use.
 */
#include "live/halloween/Cockroach.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/IndicatorTarget.h"
#include "floor/player/CharacterMovement.h"
#include "live/halloween/HalloweenManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Cockroach);

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kRemoveDelay = 0.3f;
// Search radius for projecting a reward spot onto the walkable area, wide enough that a spot lying
// off it can still be used.
constexpr float kNavSearch = 10000.0f;

void SetAlpha(const engine::Ref<engine::Image>& image, float alpha)
{
    if (engine::Image* i = image.Get())
        i->SetAlpha(alpha);
}

void FadeTo(const engine::Ref<engine::Image>& image, float alpha)
{
    engine::Tween::Fade(image, alpha, kFadeSeconds);
}

} // namespace

void Cockroach::Describe(engine::ComponentType<Cockroach>& type)
{
    type.Field("fillImage", &Cockroach::fillImage)
        .Field("containerImage", &Cockroach::containerImage)
        .Field("exclamationImage", &Cockroach::exclamationImage)
        .Field("killSpeed", &Cockroach::killSpeed)
        .Field("isTutorial", &Cockroach::isTutorial)
        .Field("tutorialTarget", &Cockroach::tutorialTarget);
    type.Method("DestroyEnemy", &Cockroach::DestroyEnemy);
}

void Cockroach::Awake()
{
    agent = engine::Ref<engine::NavAgent>(GetComponent<engine::NavAgent>());
    anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void Cockroach::Start()
{
    // The first wait is shorter than the later ones, which Update draws from 1 to 3 s.
    changeDestTime = engine::Random::Range(0.2f, 1.0f);
    if (!isTutorial) {
        NewDestination();
    } else if (CharacterMovement* player = CharacterMovement::Instance.Get()) {
        player->AddToTutorialTargets(tutorialTarget.Get());
    }
}

void Cockroach::NewDestination()
{
    const GameManager* hub = GameManager::Instance.Get();
    const engine::Object* spot = hub != nullptr ? hub->GetRandomRewardPosition() : nullptr;
    engine::NavAgent* walker = agent.Get();
    // Without a free spot the cockroach keeps where it was going.
    if (spot == nullptr || walker == nullptr)
        return;
    // Reward spots need not lie on the walkable area, so the agent is sent to the sampled point;
    // if none is found, the old destination stays.
    engine::Vec3 onArea;
    if (engine::NavArea::SamplePosition(spot->Position(), kNavSearch, onArea))
        walker->SetDestination(onArea);
}

void Cockroach::Update()
{
    const float dt = GetWorld().DeltaTime();
    if (engine::Animator* animator = anim.Get()) {
        const engine::NavAgent* walker = agent.Get();
        // Squared length is enough to tell moving from standing and avoids a square root.
        animator->SetBool("Walk", walker != nullptr && walker->Velocity().SqrLength() > 0.0f);
    }
    if (!isTutorial) {
        walkTime += dt;
        if (walkTime > changeDestTime) {
            walkTime = 0.0f;
            changeDestTime = engine::Random::Range(1.0f, 3.0f);
            NewDestination();
        }
    }
    // isKilled stops the ring from filling again during the delay before removal, so the strike
    // and the removal are triggered once.
    if (!isKilling || isKilled)
        return;
    // Scaled by frame time: at killSpeed 0.7 and 0.02 s frames each frame adds 0.014, so the ring
    // is full on the 72nd frame, after about 1.44 s.
    fill += killSpeed * dt;
    if (engine::Image* ring = fillImage.Get())
        ring->SetFillAmount(fill < 1.0f ? fill : 1.0f);
    if (fill < 1.0f)
        return;
    fill = 0.0f;
    if (engine::Image* ring = fillImage.Get())
        ring->SetFillAmount(0.0f);
    SetAlpha(fillImage, 0.0f);
    SetAlpha(containerImage, 0.0f);
    isKilled = true;
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->AttackAnimation();
    // The delay leaves time for the strike to be seen. OnPlayerExit does not cancel it, so a
    // completed kill stands even if the player walks away.
    Invoke("DestroyEnemy", kRemoveDelay, [this] { DestroyEnemy(); });
}

// Ring and alert mark are opposites: 1 fades the ring in and the mark out, 0 does the reverse.
void Cockroach::FadeRing(float ringAlpha)
{
    FadeTo(containerImage, ringAlpha);
    FadeTo(fillImage, ringAlpha);
    FadeTo(exclamationImage, 1.0f - ringAlpha);
}

void Cockroach::OnPlayerEnter()
{
    if (isPlayerInRange)
        return;
    isPlayerInRange = true;
    isKilling = true;
    FadeRing(1.0f);
}

void Cockroach::OnPlayerExit()
{
    if (!isPlayerInRange)
        return;
    // Progress is lost on leaving: a ring at 0.9 starts again from 0 at the next entry.
    isPlayerInRange = false;
    isKilling = false;
    fill = 0.0f;
    if (engine::Image* ring = fillImage.Get())
        ring->SetFillAmount(0.0f);
    FadeRing(0.0f);
}

void Cockroach::DestroyEnemy()
{
    // Once only: the kill is paid once however the removal is reached.
    if (!IsAlive() || GetObject().IsDestroyed())
        return;
    // The puff needs the cockroach's position, so it comes before the object is destroyed. A
    // missing hub, audio or Halloween manager skips its own part and the removal still happens.
    if (GameManager* hub = GameManager::Instance.Get())
        hub->PlayPuffParticle(Transform().Position());
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->cockroachKill);
    if (HalloweenManager* halloween = HalloweenManager::Instance.Get()) {
        halloween->AddCoin();
        if (isTutorial)
            halloween->ActivateSpawning();
    }
    GetWorld().Destroy(GetObject());
}

} // namespace game
