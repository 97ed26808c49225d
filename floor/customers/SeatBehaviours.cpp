/*
 * Reacts to colliders that enter and leave seats and doorways, and rocks swings along a sine wave.
 * The seat remembers the collider it accepted, so that only this customer's exit stops the trash
 * generator and releases the block. The door lists who is inside and closes once an exit leaves
 * that list empty. The hammock code turns nothing itself: it polls the block's busy flag and sets
 * the pause flag that the pendulum reads in its own update.
 */
#include "floor/customers/SeatBehaviours.h"

#include <algorithm>
#include <cmath>

#include "cleaning/TrashGenerator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "floor/blocks/Block.h"
#include "floor/customers/Customer.h"
#include "floor/customers/Station.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashGeneratorCustomerIntract);
ENGINE_REGISTER_COMPONENT(Door);
ENGINE_REGISTER_COMPONENT(Pendulum);
ENGINE_REGISTER_COMPONENT(HammockAnimation);

namespace {
constexpr float kTrashStartDelay = 1.0f;
constexpr float kDoorSeconds = 0.2f;
constexpr float kDoorOpenAngle = -45.0f;
} // namespace

// Simple seat.

void TrashGeneratorCustomerIntract::Describe(engine::ComponentType<TrashGeneratorCustomerIntract>& type)
{
    type.Method("Active", &TrashGeneratorCustomerIntract::Active);
}

void TrashGeneratorCustomerIntract::Awake()
{
    trashGen = engine::Ref<TrashGenerator>(GetObject().GetComponentInParent<TrashGenerator>());
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
}

void TrashGeneratorCustomerIntract::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("Customer"))
        return;
    Customer* customer = other.GetObject().GetComponent<Customer>();
    const Block* holder = block.Get();
    // Turns away customers who merely pass through on their way to another station. The null test
    // on the target has to come first: a customer without a target would otherwise match a block
    // without a station.
    if (customer == nullptr || holder == nullptr || customer->TargetStation.Get() == nullptr
        || customer->TargetStation.Get() != holder->GetStation())
        return;
    targetedCustomer = engine::Ref<engine::Collider>(other);
    if (TrashGenerator* generator = trashGen.Get())
        generator->SetActiveCustomersCount(generator->ActiveCustomersCount() + 1);
    customer->Act(customer->TargetStation->stationType);
    Invoke("Active", kTrashStartDelay, [this] { Active(); });
}

void TrashGeneratorCustomerIntract::OnTriggerExit(engine::Collider& other)
{
    // Compared with the collider kept on entry, so a passer-by cannot free a seat in use.
    if (targetedCustomer.Get() != &other)
        return;
    targetedCustomer = {};
    if (TrashGenerator* generator = trashGen.Get()) {
        generator->SetActiveCustomersCount(generator->ActiveCustomersCount() - 1);
        generator->Active(false, false);
    }
    if (Block* holder = block.Get()) {
        holder->IsBusy = false;
        holder->IsTargeted = false;
    }
}

void TrashGeneratorCustomerIntract::Active()
{
    if (TrashGenerator* generator = trashGen.Get())
        generator->Active(true, false);
}

// Door.

void Door::Describe(engine::ComponentType<Door>& type)
{
    type.Field("movingDoor", &Door::movingDoor);
}

void Door::Awake()
{
    // Read before the door first turns, because each later closing returns to this rotation.
    currentAngle = Leaf().LocalEulerAngles();
    // Room for a crowd in the doorway at once: a full line leaving at closing time walks through together.
    workers.reserve(32);
}

engine::Object& Door::Leaf()
{
    engine::Object* leaf = movingDoor.Get();
    return leaf != nullptr ? *leaf : GetObject();
}

void Door::OnTriggerEnter(engine::Collider& other)
{
    if (other.CompareTag("Player"))
        return;
    engine::Ref<engine::Collider> ref(other);
    if (std::find(workers.begin(), workers.end(), ref) == workers.end())
        workers.push_back(ref);
    // The target is absolute, not a turn added to the closed pose: a closed rotation of (0, 90,
    // 10) opens to (0, 90, -45).
    engine::Tween::LocalRotate(Leaf(), engine::Vec3 { currentAngle.x, currentAngle.y, kDoorOpenAngle }, kDoorSeconds);
}

void Door::OnTriggerExit(engine::Collider& other)
{
    if (other.CompareTag("Player"))
        return;
    std::erase(workers, engine::Ref<engine::Collider>(other));
    // Walkers that are gone (pooled away, destroyed) no longer hold the door.
    std::erase_if(workers, [](const engine::Ref<engine::Collider>& w) { return w.Get() == nullptr; });
    // With two walkers inside, the first exit leaves one entry and the door stays open; the second
    // starts the closing turn.
    if (workers.empty())
        engine::Tween::LocalRotate(Leaf(), currentAngle, kDoorSeconds);
}

// Pendulum and hammock.

void Pendulum::Describe(engine::ComponentType<Pendulum>& type)
{
    type.Field("angleOffset", &Pendulum::angleOffset)
        .Field("timeOffset", &Pendulum::timeOffset)
        .Field("maxAngleDeflection", &Pendulum::maxAngleDeflection)
        .Field("speedOfPendulum", &Pendulum::speedOfPendulum)
        .Field("pause", &Pendulum::pause)
        .Field("axis", &Pendulum::axis);
}

void Pendulum::Update()
{
    const float now = engine::Time::time();
    if (pause) {
        // Moving the start along while paused makes the sine begin again near timeOffset x
        // speedOfPendulum, instead of jumping ahead by the length of the pause.
        time = now;
        return;
    }
    // With the default fields, a clock of pi/2 s gives a sine of 1 and so 20 degrees; at pi s the
    // swing is back at 0.
    const float angle = angleOffset + maxAngleDeflection * std::sin((now + timeOffset - time) * speedOfPendulum);
    engine::Object& o = GetObject();
    const engine::Vec3 current = o.LocalEulerAngles();
    // The axis component also scales the angle: 0.5 halves the swing and -1 mirrors it. Axes at
    // zero keep their present rotation.
    o.SetLocalEulerAngles({ axis.x != 0.0f ? axis.x * angle : current.x, axis.y != 0.0f ? axis.y * angle : current.y,
        axis.z != 0.0f ? axis.z * angle : current.z });
}

void HammockAnimation::Describe(engine::ComponentType<HammockAnimation>& type)
{
    type.Field("pend", &HammockAnimation::pend).Field("block", &HammockAnimation::block);
}

void HammockAnimation::Update()
{
    if (GetWorld().FrameCount() % 10 != 0)
        return;
    Pendulum* swing = pend.Get();
    const Block* holder = block.Get();
    // A missing block counts as empty, so the pendulum rests.
    if (swing != nullptr)
        swing->pause = holder == nullptr || !holder->IsBusy;
}

} // namespace game
