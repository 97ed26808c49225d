/*
 * Moves items from the producer's rack to the truck's own while a flag is set. The flag follows
 * the drive component's two events, subscribed from Start to OnDestroy, and the polling routine
 * that reads it runs from OnEnable to OnDisable.
 */
#include "floor/visitors/Truck.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "floor/stacks/Item.h"
#include "floor/stacks/TakerGiver.h"
#include "floor/visitors/TruckMove.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Truck);

void Truck::Describe(engine::ComponentType<Truck>& type)
{
    type.Field("truckMove", &Truck::truckMove)
        .Field("producer", &Truck::producer)
        .Field("selfTaker", &Truck::selfTaker)
        .Field("moneyVFX", &Truck::moneyVFX);
}

void Truck::Start()
{
    if (TruckMove* move = truckMove.Get()) {
        onTaking = Subscribe(move->OnTakingTrash, [this] { EnableTakeTrash(); });
        onMove = Subscribe(move->OnMove, [this] { DisableTakeTrash(); });
    }
}

void Truck::OnDestroy()
{
    if (TruckMove* move = truckMove.Get()) {
        move->OnTakingTrash.Unsubscribe(onTaking);
        move->OnMove.Unsubscribe(onMove);
    }
}

void Truck::OnEnable()
{
    // Stopping the old handle first keeps a single loop running; two would move items at twice the
    // rate.
    StopRoutine(loading);
    loading = StartRoutine(Loading());
}

void Truck::OnDisable()
{
    StopRoutine(loading);
}

engine::Routine Truck::Loading()
{
    for (;;) {
        TakerGiver* from = producer.Get();
        if (isTakingTrash && from != nullptr && from->HasItem()) {
            TakerGiver* into = selfTaker.Get();
            if (Item* item = from->Give(); item != nullptr && into != nullptr)
                into->Take(*item);
            if (engine::ParticleSystem* vfx = moneyVFX.Get())
                vfx->Play();
            co_await engine::WaitSeconds(0.3);
        } else {
            // With nothing to move it looks again a second later, so the first item can leave up
            // to 1 s after the truck stops.
            co_await engine::WaitSeconds(1.0);
        }
    }
}

} // namespace game
