/*
 * Runs a toilet's cycle of use, dirt and washing through its block's access count and its trash
 * generator's washed flag. OnTriggerEnter seats a customer and remembers its collider;
 * OnTriggerExit matches that collider, pays and counts the use. When the uses run out it asks for
 * service, and Update polls until the toilet is washed and then resets the count. Awake must find
 * the block first, since without one no customer is accepted.
 */
#include "floor/toilets/ToiletCustomerIntract.h"

#include "cleaning/TrashGenerator.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "floor/blocks/Block.h"
#include "floor/customers/Customer.h"
#include "floor/money/MoneyGenerator.h"
#include "floor/customers/Station.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ToiletCustomerIntract);

void ToiletCustomerIntract::Describe(engine::ComponentType<ToiletCustomerIntract>& type)
{
    type.Field("customerEndPointTransform", &ToiletCustomerIntract::customerEndPointTransform)
        .Field("moneyGenerator", &ToiletCustomerIntract::moneyGenerator)
        .Field("isVIP", &ToiletCustomerIntract::isVIP);
}

engine::Object& ToiletCustomerIntract::CustomerEndPointTransform() const
{
    engine::Object* endPoint = customerEndPointTransform.Get();
    return endPoint != nullptr ? *endPoint : GetObject();
}

Station* ToiletCustomerIntract::GetStation() const
{
    const Block* b = block.Get();
    return b != nullptr ? b->GetStation() : GetObject().GetComponentInParent<Station>();
}

TrashGenerator* ToiletCustomerIntract::TrashGen() const
{
    const Block* b = block.Get();
    return b != nullptr ? b->trashGenerator.Get() : nullptr;
}

void ToiletCustomerIntract::ShowDirt(bool shown)
{
    if (TrashGenerator* trash = TrashGen()) {
        for (const engine::Ref<engine::MeshRenderer>& plane : trash->dirtyPlanes) {
            if (engine::MeshRenderer* dirt = plane.Get())
                dirt->GetObject().SetActive(shown);
        }
    }
}

void ToiletCustomerIntract::Awake()
{
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
}

void ToiletCustomerIntract::Start()
{
    // Not usable until the first check finds it washed.
    if (Block* b = block.Get())
        b->accessCount = b->customerMaxAccessCount;
    ShowDirt(false);
}

void ToiletCustomerIntract::Update()
{
    // Polled every fifth frame, so a finished washing is noticed a few frames late at most.
    if (engine::Time::frameCount() % 5 != 0)
        return;
    const TrashGenerator* trash = TrashGen();
    // serviceIsReset marks a washing still to be acted on. Without it, a toilet that stays washed
    // would lose its counted uses at each check.
    if (trash == nullptr || !trash->IsWashed || !serviceIsReset)
        return;
    serviceIsReset = false;
    if (Block* b = block.Get())
        b->ResetAccessCount();
    ShowDirt(false);
}

void ToiletCustomerIntract::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("Customer"))
        return;
    Customer* arriving = other.GetObject().GetComponent<Customer>();
    Station* station = GetStation();
    Block* b = block.Get();
    // Customers on their way to another station can also cross this trigger and are ignored.
    if (arriving == nullptr || station == nullptr || b == nullptr || arriving->TargetStation.Get() != station)
        return;
    if (!b->IsClean()) {
        arriving->PlayAngryVFX();
        // Straight home without using it.
        arriving->CheckItOut(false, true);
        // This customer was never seated, so OnTriggerExit will ignore it; the reservation has to
        // be released here.
        b->IsTargeted = false;
        return;
    }
    b->IsBusy = true;
    targetedCustomer = engine::Ref<engine::Collider>(other);
    customer = engine::Ref<Customer>(arriving);
    arriving->Act(StationType::Toilet);
    // With the agent off, navigation does not pull against the move to the seat.
    if (engine::NavAgent* agent = arriving->Agent())
        agent->SetEnabled(false);
    engine::Object& seated = CustomerEndPointTransform();
    arriving->GetObject().SetRotation(seated.Rotation());
    engine::Tween::Move(arriving->GetObject(), seated.Position(), 0.2f).SetEase(engine::Ease::Linear);
}

void ToiletCustomerIntract::OnTriggerExit(engine::Collider& other)
{
    if (targetedCustomer.Get() != &other)
        return;
    targetedCustomer = {};
    customer = {};
    Block* b = block.Get();
    if (b == nullptr)
        return;
    // Tested before this use is counted, so the last permitted use still pays. Two passes make two
    // money calls, or four at a VIP toilet.
    if (b->IsAccessable()) {
        if (MoneyGenerator* pile = moneyGenerator.Get()) {
            for (int pass = 0; pass < 2; ++pass) {
                pile->GenerateMoney(0.2f);
                if (isVIP)
                    pile->GenerateMoney(0.2f);
            }
        }
    }
    b->IsBusy = false;
    b->IsTargeted = false;
    ++b->accessCount;
    if (!b->IsAccessable()) {
        ShowDirt(true);
        CallServiceRequired();
    }
}

void ToiletCustomerIntract::CallServiceRequired()
{
    // Update restores the toilet only with both flags set, so clearing IsWashed here makes it wait
    // for the next washing.
    if (TrashGenerator* trash = TrashGen())
        trash->IsWashed = false;
    serviceIsReset = true;
}

} // namespace game
