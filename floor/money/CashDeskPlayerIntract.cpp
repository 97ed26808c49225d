/*
 * Serves the head of the cash desk's queue, one customer at a time. Update polls on an interval,
 * and ProcessCustomers takes a ready head out of the queue. The Checkout routine then sends out
 * money pieces by the customer's value, releases the customer and moves the line up.
 * isProcessingCustomer holds off the next poll until the routine is done.
 */
#include "floor/money/CashDeskPlayerIntract.h"

#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "floor/money/CashDeskManager.h"
#include "floor/customers/Customer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CashDeskPlayerIntract);

void CashDeskPlayerIntract::Describe(engine::ComponentType<CashDeskPlayerIntract>&) { }

void CashDeskPlayerIntract::Awake()
{
    cashDeskManager = engine::Ref<CashDeskManager>(GetObject().GetComponentInParent<CashDeskManager>());
}

void CashDeskPlayerIntract::Update()
{
    intervalCounter += engine::Time::deltaTime();
    // The counter keeps running during a checkout, so the next try may come in the first update
    // after it.
    if (intervalCounter > ProcessCustomersInterval && !isProcessingCustomer) {
        intervalCounter = 0.0f;
        ProcessCustomers();
    }
}

void CashDeskPlayerIntract::ProcessCustomers()
{
    CashDeskManager* desk = cashDeskManager.Get();
    if (desk == nullptr)
        return;
    // Customers gone from the front are dropped first, so the head dereferenced below exists.
    while (!desk->customerQ.empty() && desk->customerQ.front().Get() == nullptr)
        desk->customerQ.pop_front();
    if (desk->customerQ.empty() || !desk->customerQ.front()->ReachedToCashDesk)
        return;
    engine::Ref<Customer> head = desk->customerQ.front();
    desk->customerQ.pop_front();
    if (engine::Animator* anim = desk->cashierAnim.Get())
        anim->SetTrigger("Checkout");
    StartRoutine(Checkout(head, head->value));
}

engine::Routine CashDeskPlayerIntract::Checkout(engine::Ref<Customer> served, int value)
{
    isProcessingCustomer = true;
    customer = served;
    // A value of 5 means five rounds 0.04 s apart; 0 or less means none, yet the customer is still
    // released.
    for (int i = 0; i < value; ++i) {
        PoolManager* pools = PoolManager::Instance.Get();
        CashDeskManager* desk = cashDeskManager.Get();
        engine::Object* box = desk != nullptr ? desk->moneyTransform.Get() : nullptr;
        const Customer* c = served.Get();
        if (pools != nullptr && pools->MoneyPool && box != nullptr && c != nullptr) {
            if (engine::Object* piece = PoolManager::Take(*pools->MoneyPool)) {
                piece->SetParent(box, engine::Object::Keep::World);
                // Set after the reparenting, so the piece starts at the customer and jumps to the
                // box's local origin.
                piece->SetPosition(c->GetObject().Position());
                engine::Ref<engine::Object> pieceRef(*piece);
                // The callback runs when the jump ends, so it holds a Ref and fetches the managers
                // again. The coin is added on landing; a piece that could not be taken adds
                // nothing.
                engine::Tween::LocalJump(*piece, engine::Vec3 {}, 2.0f, 1, 0.2f).OnComplete([pieceRef] {
                    if (GameManager* hub = GameManager::Instance.Get())
                        hub->AddToCoin(GameManager::MoneyValue, false, 0.0f);
                    PoolManager* p = PoolManager::Instance.Get();
                    if (engine::Object* o = pieceRef.Get(); o != nullptr && p != nullptr && p->MoneyPool)
                        PoolManager::Return(*p->MoneyPool, o);
                });
            }
        }
        co_await engine::WaitSeconds(0.04);
    }
    if (GameManager* hub = GameManager::Instance.Get()) {
        hub->MoneyTextScaleAnimation();
        hub->SaveCoinAmount();
    }
    if (Customer* c = served.Get())
        c->CheckItOut(false, false);
    // The served customer left the queue before the routine began, so the one behind it now has
    // index 0 and walks to the first place.
    if (CashDeskManager* desk = cashDeskManager.Get())
        desk->RecalculateCustomersPositions();
    co_await engine::WaitSeconds(0.08);
    isProcessingCustomer = false;
    customer = {};
}

} // namespace game
