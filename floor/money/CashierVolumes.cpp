/*
 * Ties trigger volumes near the counter to VIP customers, the HUD and the tutorial. VipCustomerOf
 * filters who enters and who leaves, so both handlers of the VIP volume react to the same
 * customers: entering marks the customer as at the head and opens its order, leaving takes the
 * mark and the timer away. Cashier caches its block in Awake, and IsCashierActive answers false
 * until that has happened.
 */
#include "floor/money/CashierVolumes.h"

#include "core/EventManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "floor/blocks/Block.h"
#include "floor/customers/Customer.h"
#include "floor/producers/StackBasedProducer.h"
#include "floor/visitors/VIPCustomerRequestHandler.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Cashier);
ENGINE_REGISTER_COMPONENT(VipCustomerCashierCollider);
ENGINE_REGISTER_COMPONENT(VIPCustomerTutCollider);

namespace {
constexpr float kTurnSeconds = 0.2f;

// Gives null both for an object without a Customer and for a customer that is not a VIP, so
// callers need a single test.
Customer* VipCustomerOf(engine::Collider& other)
{
    Customer* customer = other.GetObject().GetComponent<Customer>();
    return customer != nullptr && customer->IsVIP ? customer : nullptr;
}

void ShowDeliveryTimer(bool show)
{
    if (UIManager* hud = UIManager::Instance.Get()) {
        if (engine::Object* box = hud->deliveryTimerBox.Get())
            box->SetActive(show);
    }
}
} // namespace

void Cashier::Describe(engine::ComponentType<Cashier>& type)
{
    (void)type;
}

void Cashier::Awake()
{
    block = engine::Ref<Block>(GetComponent<Block>());
    // The cash desk has nothing to do when it is bought; the customer manager reads its block itself.
    if (Block* desk = block.Get())
        Subscribe(desk->UnlockBuildingEvent, [] { });
}

// A missing block counts as a desk that is not bought.
bool Cashier::IsCashierActive() const
{
    const Block* desk = block.Get();
    return desk != nullptr && desk->IsBuildingUnlocked();
}

void VipCustomerCashierCollider::Describe(engine::ComponentType<VipCustomerCashierCollider>& type)
{
    (void)type;
}

void VipCustomerCashierCollider::OnTriggerEnter(engine::Collider& other)
{
    Customer* customer = VipCustomerOf(other);
    if (customer == nullptr)
        return;
    engine::Object& o = customer->GetObject();
    if (ZoomManager* zoom = ZoomManager::Instance())
        zoom->zoomArray.emplace_back(o);
    const engine::Vec3 angles = o.EulerAngles();
    // Pitch and roll stay as they were; the heading alone goes to -180 degrees, over 0.2 s.
    engine::Tween::Rotate(o, engine::Vec3 { angles.x, -180.0f, angles.z }, kTurnSeconds);
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    if (!saves.IsVipTableTutShown()) {
        // The mark is saved before the hint is asked for, so it is set even when there is no
        // producer to show one.
        saves.SetIsVipTableTutShown(true);
        if (StackBasedProducer* producer = StackBasedProducer::Instance.Get())
            producer->ActiveTutorial(true);
    }
    customer->VipCustomerIsAtHead = true;
    ShowDeliveryTimer(true);
    if (VIPCustomerRequestHandler* order = customer->vipRequestHandler.Get())
        order->InitRequestList();
}

void VipCustomerCashierCollider::OnTriggerExit(engine::Collider& other)
{
    Customer* customer = VipCustomerOf(other);
    if (customer == nullptr)
        return;
    customer->VipCustomerIsAtHead = false;
    ShowDeliveryTimer(false);
}

void VIPCustomerTutCollider::Describe(engine::ComponentType<VIPCustomerTutCollider>& type)
{
    type.Field("completeEventStep", &VIPCustomerTutCollider::completeEventStep);
}

void VIPCustomerTutCollider::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("StackFront"))
        return;
    // completeEventStep decides whether the touch counts as a step; the volume hides in both
    // cases.
    if (completeEventStep)
        EventManager::TutorialStepCompleted();
    GetObject().SetActive(false);
}

} // namespace game
