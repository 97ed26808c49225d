/*
 * Swings a door as the player or a customer crosses its trigger, and switches a separate doorway
 * collider. Awake reads the closed angle once, and Turn goes to absolute angles, so repeated
 * triggers do not add up. The collider changes on entry only: off for the player unless the toilet
 * is busy, on for a customer who uses it.
 */
#include "floor/toilets/ToiletDoor.h"

#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "floor/blocks/Block.h"
#include "floor/customers/Customer.h"
#include "floor/customers/Station.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ToiletDoor);

void ToiletDoor::Describe(engine::ComponentType<ToiletDoor>& type)
{
    type.Field("movingDoor", &ToiletDoor::movingDoor)
        .Field("block", &ToiletDoor::block)
        .Field("doorCollider", &ToiletDoor::doorCollider);
}

void ToiletDoor::Awake()
{
    if (const engine::Object* door = movingDoor.Get())
        currentAngle = door->LocalRotation().EulerAngles();
}

void ToiletDoor::Turn(float zDegrees)
{
    engine::Tween::LocalRotate(movingDoor, engine::Vec3 { currentAngle.x, currentAngle.y, zDegrees }, 0.2f);
}

void ToiletDoor::OnTriggerEnter(engine::Collider& other)
{
    const Block* toilet = block.Get();
    if (other.CompareTag("Player")) {
        if (toilet != nullptr && toilet->IsBusy)
            return; // Occupied: shut and solid.
        if (engine::Collider* doorway = doorCollider.Get())
            doorway->SetEnabled(false);
        Turn(120.0f);
        return;
    }
    if (!other.CompareTag("Customer"))
        return;
    const Customer* visitor = other.GetObject().GetComponent<Customer>();
    // The null test keeps a customer without a target from matching a toilet without a station.
    const bool user = visitor != nullptr && toilet != nullptr && visitor->TargetStation.Get() != nullptr
        && visitor->TargetStation.Get() == toilet->GetStation();
    // The remembered customer is let through even after its target has changed, as when it comes
    // back out.
    if (!user && customerCollider.Get() != &other)
        return;
    if (engine::Collider* doorway = doorCollider.Get())
        doorway->SetEnabled(true);
    customerCollider = engine::Ref<engine::Collider>(other);
    Turn(120.0f);
}

void ToiletDoor::OnTriggerExit(engine::Collider& other)
{
    if (other.CompareTag("Player") || customerCollider.Get() == &other)
        Turn(currentAngle.z);
}

} // namespace game
