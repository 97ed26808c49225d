/*
 * Tells bodies that cross a water volume's edge that they are in or out of water. SwimmerOf finds
 * the swimmer by tag; when it finds none, both callbacks go on to test for a customer.
 */
#include "floor/player/Water.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/player/IWaterAnim.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Water);

namespace {

IWaterAnim* SwimmerOf(engine::Collider& other)
{
    if (other.CompareTag("Swimmer"))
        return other.GetObject().GetComponent<IWaterAnim>();
    if (other.CompareTag("AssistantSwimmer"))
        return other.GetObject().GetComponentInChildren<IWaterAnim>(true);
    return nullptr;
}

} // namespace

void Water::OnTriggerEnter(engine::Collider& other)
{
    if (IWaterAnim* swimmer = SwimmerOf(other)) {
        swimmer->InWater(true);
        return;
    }
    if (!other.CompareTag("Customer"))
        return;
    if (IWaterAnim* customer = other.GetObject().GetComponent<IWaterAnim>())
        customer->InWater(true);
    // Looked up separately from IWaterAnim, so a customer that has just one of the two interfaces
    // still gets that one's call.
    if (ISwimmingCustomer* customer = other.GetObject().GetComponent<ISwimmingCustomer>())
        customer->SwimAnimation();
}

void Water::OnTriggerExit(engine::Collider& other)
{
    if (IWaterAnim* swimmer = SwimmerOf(other)) {
        swimmer->InWater(false);
        return;
    }
    if (!other.CompareTag("Customer"))
        return;
    // A customer's exit is the single call ExitWater, not InWater(false) followed by a pose
    // change.
    if (ISwimmingCustomer* customer = other.GetObject().GetComponent<ISwimmingCustomer>())
        customer->ExitWater();
}

} // namespace game
