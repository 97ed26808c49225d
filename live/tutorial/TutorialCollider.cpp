/*
 * Turns trigger contacts into tutorial progress. TutorialManager switches the volume on while its
 * step lasts; a player or customer contact then raises the step through the manager, and flags set
 * in the scene decide whether the volume destroys itself afterwards. Contacts with other tags do
 * nothing.
 */
#include "live/tutorial/TutorialCollider.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "live/tutorial/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TutorialCollider);

void TutorialCollider::Describe(engine::ComponentType<TutorialCollider>& type)
{
    type.Field("destroyOnPlayerEnter", &TutorialCollider::destroyOnPlayerEnter)
        .Field("destroyOnPlayerExit", &TutorialCollider::destroyOnPlayerExit)
        .Field("destroyOnCustomerEnter", &TutorialCollider::destroyOnCustomerEnter)
        .Field("destroyOnCustomerExit", &TutorialCollider::destroyOnCustomerExit)
        .Field("StepPlusCustomerEnter", &TutorialCollider::StepPlusCustomerEnter)
        .Field("StepPlusCustomerExit", &TutorialCollider::StepPlusCustomerExit)
        .Field("minTutorialStep", &TutorialCollider::minTutorialStep);
}

void TutorialCollider::Start()
{
    // The manager claims Instance and loads the saved step in its Awake, so the step is read here
    // in Start.
    const TutorialManager* tutorial = TutorialManager::Instance.Get();
    // The comparison is strict: a volume for step 3 stays while the step is 3 and hides from 4 on.
    if (tutorial != nullptr && minTutorialStep < tutorial->Step())
        GetObject().SetActive(false);
}

void TutorialCollider::OnTriggerEnter(engine::Collider& other)
{
    // A contact that arrives after the volume destroyed itself in the same step is dropped.
    TutorialManager* tutorial = TutorialManager::Instance.Get();
    if (tutorial == nullptr || tutorial->hintsOnly || !IsAlive())
        return;
    if (other.CompareTag("Player")) {
        // No flag guards this: a volume that is not set to destroy itself raises the step again at
        // the next entry.
        tutorial->OnPlayerEnter();
        if (destroyOnPlayerEnter)
            DestroySelf();
    } else if (other.CompareTag("Customer")) {
        if (StepPlusCustomerEnter)
            tutorial->StepUp();
        if (destroyOnCustomerEnter)
            DestroySelf();
    }
}

void TutorialCollider::OnTriggerExit(engine::Collider& other)
{
    // A contact that arrives after the volume destroyed itself in the same step is dropped.
    TutorialManager* tutorial = TutorialManager::Instance.Get();
    if (tutorial == nullptr || tutorial->hintsOnly || !IsAlive())
        return;
    // The player walking out can only remove the volume; the step is left as it is.
    if (other.CompareTag("Player")) {
        if (destroyOnPlayerExit)
            DestroySelf();
    } else if (other.CompareTag("Customer")) {
        if (StepPlusCustomerExit)
            tutorial->StepUp();
        if (destroyOnCustomerExit)
            DestroySelf();
    }
}

void TutorialCollider::DestroySelf()
{
    // Both handlers test IsAlive before they can get here, so the object is not destroyed twice.
    GetWorld().Destroy(GetObject());
}

} // namespace game
