/*
 * Passes the start and end of contact with a collider tagged StackFront to the UI manager as show
 * and hide. Both handlers test the tag, so another collider leaving does not close the popup while
 * the pile still touches.
 */
#include "floor/visitors/DeliveryCustomerIntract.h"

#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryCustomerIntract);

void DeliveryCustomerIntract::Describe(engine::ComponentType<DeliveryCustomerIntract>&) { }

void DeliveryCustomerIntract::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("StackFront"))
        return;
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowDeliveryCustomerPanel(true);
}

void DeliveryCustomerIntract::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag("StackFront"))
        return;
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowDeliveryCustomerPanel(false);
}

} // namespace game
