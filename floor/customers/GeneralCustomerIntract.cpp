/*
 * Runs one seat of a table from the trigger events of its volume. Entry seats the customer whose
 * target is this seat: it marks the block busy, raises the trash generator's customer count, shows
 * the food and schedules Active. Exit undoes this for the collider remembered at entry. The seats
 * of a station share the block's flags and its trash generator, so the block is released only when
 * SeatedAt finds none of them occupied.
 */
#include "floor/customers/GeneralCustomerIntract.h"

#include "cleaning/TrashGenerator.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "floor/blocks/Block.h"
#include "floor/customers/Customer.h"
#include "floor/customers/CustomerManager.h"
#include "floor/customers/NormalCustomerRequestHandler.h"
#include "floor/customers/Station.h"
#include "floor/customers/TableFoodHandler.h"
#include "floor/visitors/VIPCustomerRequestHandler.h"

namespace game {

namespace {

constexpr float kGlideSeconds = 0.2f;
constexpr float kTrashStartDelay = 1.0f;
constexpr float kChairPushDegrees = 45.0f;

} // namespace

// Counted afresh from the seats' own references at each call, so the result is right as soon as
// OnTriggerExit has reset its seat's reference. A block without a station gives 0.
int GeneralCustomerIntract::SeatedAt(const Block& block)
{
    const Station* station = block.GetStation();
    if (station == nullptr)
        return 0;
    int seated = 0;
    for (const engine::Ref<GeneralCustomerIntract>& seat : station->customerDestinations) {
        if (const GeneralCustomerIntract* s = seat.Get(); s != nullptr && s->SeatedCustomer() != nullptr)
            ++seated;
    }
    return seated;
}

ENGINE_REGISTER_COMPONENT(GeneralCustomerIntract);

void GeneralCustomerIntract::Describe(engine::ComponentType<GeneralCustomerIntract>& type)
{
    type.Field("customerEndPointTransform", &GeneralCustomerIntract::customerEndPointTransform)
        .Field("setCustomerAsChild", &GeneralCustomerIntract::setCustomerAsChild)
        .Field("tableFoodHandler", &GeneralCustomerIntract::tableFoodHandler)
        .Field("chair", &GeneralCustomerIntract::chair)
        .Field("onCustomerEnter", &GeneralCustomerIntract::onCustomerEnter)
        .Field("onCustomerExit", &GeneralCustomerIntract::onCustomerExit);
    type.Method("Active", &GeneralCustomerIntract::Active);
}

void GeneralCustomerIntract::Awake()
{
    // Looked up once and kept. A seat under no block keeps null, and then has no busy flag or
    // trash to look after.
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
    // Taken before any customer has pushed the chair, since each push turns it from wherever it
    // stands at that moment.
    if (engine::Object* c = chair.Get())
        chairOriginalRotation = c->LocalRotation();
}

engine::Object& GeneralCustomerIntract::CustomerEndPointTransform() const
{
    engine::Object* endPoint = customerEndPointTransform.Get();
    return endPoint != nullptr ? *endPoint : GetObject();
}

Station* GeneralCustomerIntract::GetStation() const
{
    const Block* b = block.Get();
    // A seat without a block looks for a station among its own parents instead.
    return b != nullptr ? b->GetStation() : GetObject().GetComponentInParent<Station>();
}

Block* GeneralCustomerIntract::GetBlock() const
{
    return block.Get();
}

Customer* GeneralCustomerIntract::SeatedCustomer() const
{
    // The collider is what is stored, so that OnTriggerExit can compare it with the leaving one
    // directly; the customer is looked up from it on demand.
    const engine::Collider* seated = targetedCustomer.Get();
    return seated == nullptr ? nullptr : seated->GetObject().GetComponent<Customer>();
}

void GeneralCustomerIntract::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("Customer"))
        return;
    Customer* arriving = other.GetObject().GetComponent<Customer>();
    if (arriving == nullptr)
        return;
    customer = engine::Ref<Customer>(arriving);
    Station* station = GetStation();
    // Only the customer sent to this very seat sits down; one on its way to a neighbouring seat walks on.
    if (station == nullptr || arriving->TargetStation.Get() != station || arriving->TargetIntract.Get() != this)
        return;

    Block* b = block.Get();
    if (b != nullptr) {
        b->IsBusy = true;
        if (TrashGenerator* trash = b->trashGenerator.Get()) {
            trash->IsWashed = false;
            // The seats share this count: each seating adds one and each exit takes one off, so
            // two seated customers make 2, and 1 is left when the first goes.
            trash->SetActiveCustomersCount(trash->ActiveCustomersCount() + 1);
        }
    }
    // From here on SeatedAt counts this seat as taken, and OnTriggerExit accepts this collider.
    targetedCustomer = engine::Ref<engine::Collider>(other);
    if (b != nullptr)
        arriving->CurrentZone = b->zoneName;
    arriving->Act(station->stationType);
    // Switched off before the glide below starts, because from then on the tween sets the body's
    // position.
    arriving->EnableAgent(false);
    if (TableFoodHandler* food = tableFoodHandler.Get()) {
        VIPCustomerRequestHandler* vipOrder = arriving->vipRequestHandler.Get();
        if (arriving->IsVIP && vipOrder != nullptr) {
            // The big order is eaten here: its slots empty and its dishes stand on the table instead.
            const int dishes = vipOrder->OrderCount;
            vipOrder->ClearTakers();
            food->ActiveFood(GeneralFoodType::VIP, dishes, 0);
        } else {
            const NormalCustomerRequestHandler* order = arriving->RequestHandler();
            // OrderCount keeps its number after the takers are cleared, so the request is asked
            // for as well. A current order of 2 shows one dish and 2 extras; without a request the
            // extras are 0.
            const int extras = arriving->HasRequest() && order != nullptr ? order->OrderCount : 0;
            food->ActiveFood(GeneralFoodType::Normal, 1, extras);
        }
    }
    onCustomerEnter.Invoke();

    engine::Object& pose = CustomerEndPointTransform();
    engine::Object& body = arriving->GetObject();
    // The rotation is set at once; only the position glides, over 0.2 s.
    body.SetRotation(pose.Rotation());
    engine::Ref<engine::Object> poseRef(pose);
    engine::Ref<engine::Object> bodyRef(body);
    auto glide = engine::Tween::Move(body, pose.Position(), kGlideSeconds).SetEase(engine::Ease::Linear);
    // Two handles and nothing else, so the callback fits in the function itself.
    if (setCustomerAsChild) {
        // Parenting waits for the end of the glide. Both handles are resolved again then, because
        // either object may be gone by that time.
        glide.OnComplete([poseRef, bodyRef] {
            engine::Object* p = poseRef.Get();
            engine::Object* o = bodyRef.Get();
            if (p == nullptr || o == nullptr)
                return;
            o->SetParent(p, engine::Object::Keep::World);
            // The new parent is the seated pose, so zero here takes away whatever offset the glide
            // left.
            o->SetLocalPosition({ 0, 0, 0 });
        });
    }
    // Scheduled by name, so that OnTriggerExit can cancel it when the customer leaves within the
    // second.
    Invoke("Active", kTrashStartDelay, [this] { Active(); });
}

void GeneralCustomerIntract::Active()
{
    const Block* b = block.Get();
    TrashGenerator* trash = b != nullptr ? b->trashGenerator.Get() : nullptr;
    if (trash == nullptr)
        return;
    const Customer* seated = customer.Get();
    trash->Active(true, seated != nullptr && seated->IsVIP);
}

void GeneralCustomerIntract::OnTriggerExit(engine::Collider& other)
{
    // Passers-by were never stored here and are ignored. As the reference is reset right below,
    // one seating lowers the trash count only once.
    if (targetedCustomer.Get() != &other || !other.CompareTag("Customer"))
        return;
    // The seat is free from now on, whatever the customer does next.
    targetedCustomer.Reset();
    if (CustomerManager* manager = CustomerManager::Instance.Get()) {
        // The customer may still be a child of the seated pose. Keeping its world pose while it
        // changes parent means it does not jump.
        if (engine::Object* parent = manager->customersParent.Get())
            other.GetObject().SetParent(parent, engine::Object::Keep::World);
    }
    CancelInvoke("Active");
    Block* b = block.Get();
    if (TrashGenerator* trash = b != nullptr ? b->trashGenerator.Get() : nullptr) {
        trash->SetActiveCustomersCount(trash->ActiveCustomersCount() - 1);
        trash->Active(false, false);
    }
    // This seat no longer counts itself. With two customers seated, the first exit finds 1 and
    // leaves the table busy; the second finds 0 and frees it.
    if (b != nullptr && SeatedAt(*b) <= 0) {
        b->IsBusy = false;
        b->IsTargeted = false;
        // A table left without trash and nobody washing it waits to be washed.
        TrashGenerator* table = b->trashGenerator.Get();
        if (table != nullptr && table->trashStack.empty() && table->CollidedCharacter() == nullptr) {
            table->ResetWashingProgress();
            table->MakeDusty(true);
        }
    }
    if (TableFoodHandler* food = tableFoodHandler.Get())
        food->DeactiveFood();
    onCustomerExit.Invoke();
    // The push's side is drawn only for a chair that is there, so the random sequence stays as it was.
    if (chair.Get() != nullptr) {
        // The draw is 0 or 1, so the chair turns 45 degrees one way or the other about its local z
        // axis.
        const float push = engine::Random::Range(0, 2) == 0 ? kChairPushDegrees : -kChairPushDegrees;
        engine::Tween::LocalRotateBy(chair, { 0, 0, push }, kGlideSeconds);
    }
}

} // namespace game
