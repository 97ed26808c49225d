/*
 * Marks swimmers and customers as dry while they touch this trigger and as in water once they
 * leave it. Both callbacks go through SetInWater, which picks its targets by tag.
 */
#include "floor/player/WalkableArea.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/player/IWaterAnim.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WalkableArea);

namespace {

void SetInWater(engine::Collider& other, bool inWater)
{
    const bool isSwimmer = other.CompareTag("Swimmer");
    const bool isCustomer = other.CompareTag("Customer");
    if (!isSwimmer && !isCustomer)
        return;
    if (IWaterAnim* swimmer = other.GetObject().GetComponent<IWaterAnim>())
        swimmer->InWater(inWater);
    if (!isCustomer)
        return;
    if (ISwimmingCustomer* customer = other.GetObject().GetComponent<ISwimmingCustomer>()) {
        if (inWater)
            customer->SwimAnimation();
        else
            customer->WalkAnimation();
    }
}

} // namespace

// Repeating the dry state during the stay overrides a water volume that reports the same body as
// entering.
void WalkableArea::OnTriggerStay(engine::Collider& other)
{
    SetInWater(other, false);
}

void WalkableArea::OnTriggerExit(engine::Collider& other)
{
    SetInWater(other, true);
}

} // namespace game
