/*
 * Repeats the walk order of a customer that enters the gate's volume, in normal walking mode and
 * with the station and position the customer already holds, so the goal stays the same.
 */
#include "floor/customers/Gate.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/customers/Customer.h"
#include "floor/customers/Station.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Gate);

void Gate::OnTriggerEnter(engine::Collider& other)
{
    Customer* customer = other.GetObject().GetComponent<Customer>();
    if (customer == nullptr)
        return;
    customer->SetDestination(
        Customer::WalkMode::NormalWalk, customer->TargetStation.Get(), nullptr, false, customer->targetPosition);
}

} // namespace game
