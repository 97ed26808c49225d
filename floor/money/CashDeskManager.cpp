/*
 * Keeps the desk's line of customers and works out where each one stands. Enqueue adds at the
 * back, the checkout takes from the front of the same public deque, and
 * RecalculateCustomersPositions then sends those left to their new places.
 */
#include "floor/money/CashDeskManager.h"

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "floor/money/CashDeskPlayerIntract.h"
#include "floor/customers/Customer.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/customers/Station.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CashDeskManager);

void CashDeskManager::Describe(engine::ComponentType<CashDeskManager>& type)
{
    type.Field("moneyTransform", &CashDeskManager::moneyTransform)
        .Field("cashier", &CashDeskManager::cashier).Field("cashierAnim", &CashDeskManager::cashierAnim);
}

void CashDeskManager::Awake()
{
    station = engine::Ref<Station>(GetObject().GetComponent<Station>());
    playerInteract = engine::Ref<CashDeskPlayerIntract>(GetObject().GetComponentInChildren<CashDeskPlayerIntract>(true));
}

bool CashDeskManager::IsCashierActive() const
{
    const Block* block = cashier.Get();
    // With no block set there is no cashier.
    return block != nullptr && block->IsBuildingUnlocked();
}

engine::Vec3 CashDeskManager::GetCustomerTargetPositionInCashDeskQ(int index) const
{
    const Station* desk = station.Get();
    // The desk's own position serves when there is no station or its first destination is empty.
    engine::Vec3 first = GetObject().Position();
    if (desk != nullptr && !desk->customerDestinations.empty() && desk->customerDestinations[0].Get() != nullptr)
        first = desk->customerDestinations[0]->GetObject().Position();
    // Index 0 stands at the first place; index 2 stands 1.2 units further along x.
    return first + engine::Vec3 { kQueueSpacing * static_cast<float>(index), 0, 0 };
}

engine::Vec3 CashDeskManager::GetCustomerTargetPositionInCashDeskQ() const
{
    // The queue's size is the index of the next free place: with 3 waiting, index 3.
    return GetCustomerTargetPositionInCashDeskQ(static_cast<int>(customerQ.size()));
}

void CashDeskManager::RecalculateCustomersPositions()
{
    int i = 0;
    for (const engine::Ref<Customer>& ref : customerQ) {
        if (Customer* c = ref.Get()) {
            c->SetDestination(Customer::WalkMode::NormalWalk, station.Get(), nullptr, false,
                GetCustomerTargetPositionInCashDeskQ(i));
        }
        // A customer that no longer exists still counts, so places keep matching the indices in
        // the deque.
        ++i;
    }
}

void CashDeskManager::Enqueue(Customer& customer)
{
    for (const engine::Ref<Customer>& ref : customerQ) {
        if (ref.Get() == &customer)
            return;
    }
    customerQ.emplace_back(customer);
}

} // namespace game
