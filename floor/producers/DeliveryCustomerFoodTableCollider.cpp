/*
 * Waits, in a routine tied to its enabled object, until the player's front stack holds an item,
 * then moves the tutorial on and hides the object. OnEnable starts the routine, and isDone keeps a
 * later enable from reporting the step again. The first look comes one full delay after enabling,
 * not at once.
 */
#include "floor/producers/DeliveryCustomerFoodTableCollider.h"

#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/visitors/DeliveryCustomer.h"
#include "floor/producers/DeliveryCustomerFoodProducer.h"
#include "floor/stacks/FrontStackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryCustomerFoodTableCollider);

void DeliveryCustomerFoodTableCollider::Describe(engine::ComponentType<DeliveryCustomerFoodTableCollider>& type)
{
    type.Field("delay", &DeliveryCustomerFoodTableCollider::delay);
}

void DeliveryCustomerFoodTableCollider::Awake()
{
    foodProducer = engine::Ref<DeliveryCustomerFoodProducer>(GetObject().GetComponentInParent<DeliveryCustomerFoodProducer>());
}

void DeliveryCustomerFoodTableCollider::OnEnable()
{
    // Hiding the box stops the watch with it, so a box shown again before the hint moved on watches again.
    if (isDone)
        return;
    // Ending the earlier watch first keeps two of them from running side by side and completing
    // the step twice.
    StopRoutine(watching);
    watching = StartRoutine(Watch());
}

engine::Routine DeliveryCustomerFoodTableCollider::Watch()
{
    for (;;) {
        co_await engine::WaitSeconds(delay);
        const FrontStackManager* front = FrontStackManager::Instance.Get();
        if (front == nullptr || front->GetCurrentStackCount() < 1)
            continue;
        if (DeliveryCustomer* delivery = DeliveryCustomer::Instance.Get(); delivery != nullptr && delivery->arrowTut.Get() != nullptr)
            delivery->arrowTut->SetActive(true);
        EventManager::TutorialStepCompleted();
        EventManager::TutorialStepStarted(15);
        // Set before hiding, because hiding the object also stops this routine.
        isDone = true;
        GetObject().SetActive(false);
        co_return;
    }
}

} // namespace game
