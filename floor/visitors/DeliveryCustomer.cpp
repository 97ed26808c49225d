/*
 * Runs the delivery visit as a cycle, driven by a routine that calls Tick once a second. While
 * inOrderMode is false, Tick counts intervalCounter up to the remote interval and then sends the
 * customer walking. Contact with the delivery station opens the order, and Tick counts waitCounter
 * against the time limit instead. A collected order and a timed-out one both end in CheckItOut,
 * which sends the customer to the entrance, and EntranceAct resets the state for the next round.
 * inOrderMode stays true on the walk home, so Checkout is what tells a leaving customer from a
 * waiting one.
 */
#include "floor/visitors/DeliveryCustomer.h"

#include "core/EventManager.h"
#include "core/MetaManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/customers/CustomerManager.h"
#include "floor/producers/DeliveryCustomerFoodProducer.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/customers/Station.h"
#include "floor/visitors/VIPCustomerRequestHandler.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryCustomer);

namespace {

void Show(engine::Object* o, bool shown)
{
    if (o != nullptr)
        o->SetActive(shown);
}

} // namespace

void DeliveryCustomer::Describe(engine::ComponentType<DeliveryCustomer>& type)
{
    type.Field("angryVFX", &DeliveryCustomer::angryVFX)
        .Field("anim", &DeliveryCustomer::anim)
        .Field("arrowTut", &DeliveryCustomer::arrowTut)
        .Field("deliveryStation", &DeliveryCustomer::deliveryStation)
        .Field("entranceStation", &DeliveryCustomer::entranceStation);
}

int DeliveryCustomer::WaitForOrderSeconds()
{
    return RemoteConfigManager::DeliveryCustomerWaitTime();
}

int DeliveryCustomer::IntervalSeconds()
{
    return RemoteConfigManager::DeliveryCustomerInterval();
}

bool DeliveryCustomer::TutShown()
{
    return engine::Services::GetPrefs().GetInt("DelCustTS", 0) == 1;
}

void DeliveryCustomer::Awake()
{
    // One instance holds the post: a second one destroys its own object and returns before it
    // fills any field.
    if (Instance.Get() != nullptr && !Instance.Is(this)) {
        GetWorld().Destroy(GetObject());
        return;
    }
    engine::ClaimIfEmpty(Instance, this);
    agent = engine::Ref<engine::NavAgent>(GetObject().GetComponent<engine::NavAgent>());
    vipRequestHandler = engine::Ref<VIPCustomerRequestHandler>(
        GetObject().GetComponentInChildren<VIPCustomerRequestHandler>(true));
    Checkout = false;
    ReturningToEntrance = false;
}

void DeliveryCustomer::OnDestroy()
{
    Instance.ClearIf(this);
}

void DeliveryCustomer::Start()
{
    if (entranceStation.Get() == nullptr) {
        if (const CustomerManager* customers = CustomerManager::Instance.Get(); customers != nullptr
            && !customers->managerData.empty())
            entranceStation = customers->managerData.front().entrance;
    }
    if (deliveryStation.Get() == nullptr) {
        if (const CustomerManager* customers = CustomerManager::Instance.Get())
            deliveryStation = customers->deliveryCustomerStation;
    }
    if (deliveryStation.Get() == nullptr) {
        for (Station* s : GetWorld().FindAll<Station>()) {
            if (s->stationType == StationType::DeliveryCustomerPos) {
                deliveryStation = engine::Ref<Station>(s);
                break;
            }
        }
    }
    engine::RemoteVariables& remote = engine::Services::Remote();
    if (remote.IsInitialized()) {
        processStarted = true;
        StartRoutine(Process());
    } else {
        Subscribe(remote.onInitialized,
            [this] {
                // The flag lets the loop start once; should the event fire again, a second loop
                // would make both counters run at double speed.
                if (!processStarted) {
                    processStarted = true;
                    StartRoutine(Process());
                }
            });
    }
}

void DeliveryCustomer::ShowModel(bool shown)
{
    // The model is switched only when the animator sits on another object; switching off its own
    // object would take this component with it.
    if (engine::Animator* a = anim.Get(); a != nullptr && &a->GetObject() != &GetObject())
        a->GetObject().SetActive(shown);
}

void DeliveryCustomer::ShowHud(bool timerBox, bool enabledButton, bool disabledButton)
{
    if (UIManager* hud = UIManager::Instance.Get()) {
        Show(hud->deliveryTimerBox.Get(), timerBox);
        Show(hud->deliveryEnabledButton.Get(), enabledButton);
        Show(hud->deliveryDisabledButton.Get(), disabledButton);
    }
}

engine::Routine DeliveryCustomer::Process()
{
    // The first Tick runs at once and the next ones after a second's wait each, so both counters
    // are in seconds.
    for (;;) {
        Tick();
        co_await engine::WaitSeconds(1.0);
    }
}

void DeliveryCustomer::Tick()
{
    UIManager* hud = UIManager::Instance.Get();
    if (hud != nullptr)
        Show(hud->deliveryEnabledButton.Get(), inOrderMode);
    engine::Text* timer = hud != nullptr ? hud->deliveryTimerText.Get() : nullptr;
    if (inOrderMode) {
        // With a limit of 120, the first tick shows 119 seconds left, and the 120th shows 0 and
        // times out.
        ++waitCounter;
        if (timer != nullptr)
            timer->SetText(UIHelper::GetTimeString(static_cast<float>(WaitForOrderSeconds() - waitCounter),
                UIHelper::TimeFormat::MinSec));
        // Fullness is tested before the time limit, so an order filled by the final tick counts as
        // done, not late.
        if (IsOrderCompleted()) {
            OrderIsDone = true;
            DeactiveTimerBox();
        } else if (waitCounter >= WaitForOrderSeconds() && !Checkout) {
            // Time is up: the camera visits the angry customer, who then leaves empty-handed.
            DeactiveTimerBox();
            // Raised before the camera is asked, so later ticks do not enter this branch again and
            // CanCollect refuses the reward from here on.
            Checkout = true;
            if (VIPCustomerRequestHandler* order = vipRequestHandler.Get())
                order->ClearTakers();
            if (ZoomManager* camera = ZoomManager::Instance()) {
                camera->PauseTime = 5.0f;
                Subscribe(camera->ZoomEndEvent, [this] { OnAngryCustomerZoomed(); });
                camera->zoomArray.emplace_back(GetObject());
            } else {
                OnAngryCustomerZoomed();
            }
        }
        // The interval stands still for the whole order, the walk home included, since inOrderMode
        // falls only in EntranceAct.
        return;
    }
    ++intervalCounter;
    if (timer != nullptr)
        timer->SetText(UIHelper::GetTimeString(
            static_cast<float>(static_cast<double>(IntervalSeconds()) - static_cast<double>(intervalCounter)),
            UIHelper::TimeFormat::MinSec));
    // With an interval of 60, tick 60 shows 0 and still returns; tick 61 goes on.
    if (intervalCounter <= IntervalSeconds())
        return;
    // The customer sets out only when the producer's block is unlocked and it is not night. A
    // refusal leaves intervalCounter past the limit, so the test repeats every second and the
    // first tick that passes sends the customer.
    const DeliveryCustomerFoodProducer* producer = DeliveryCustomerFoodProducer::Instance.Get();
    const Block* producerBlock = producer != nullptr ? producer->block.Get() : nullptr;
    const MetaManager* meta = MetaManager::Instance.Get();
    const bool night = meta != nullptr && meta->NightMode;
    if (producerBlock == nullptr || !producerBlock->IsBuildingUnlocked() || night)
        return;
    intervalCounter = 0;
    if (Station* spot = deliveryStation.Get())
        SetDestination(spot, nullptr, spot->GetObject().Position());
}

// Starts a walk to the seat if one is given, otherwise to the plain position. OnTriggerEnter
// compares contacts with TargetStation, so the station must be passed for an arrival to count.
void DeliveryCustomer::SetDestination(Station* targetStation, GeneralCustomerIntract* seat, engine::Vec3 position)
{
    DeactiveTimerBox();
    // EntranceAct hid the model at the end of the last visit, so a walk to anywhere but the
    // entrance shows it again.
    if (targetStation == nullptr || targetStation->stationType != StationType::Entrance)
        ShowModel(true);
    TargetStation = engine::Ref<Station>(targetStation);
    targetIntract = engine::Ref<GeneralCustomerIntract>(seat);
    targetPosition = seat != nullptr ? seat->GetObject().Position() : position;
    if (engine::NavAgent* a = agent.Get()) {
        a->SetEnabled(true);
        if (a->IsOnNavMesh())
            a->SetStopped(false);
        a->SetDestination(targetPosition);
    }
}

void DeliveryCustomer::OnTriggerEnter(engine::Collider& other)
{
    // Arrival is the contact of its own volume with the station it walks to; the entrance ends the visit itself.
    const Station* station = other.GetObject().GetComponentInParent<Station>();
    if (station == nullptr)
        return;
    // Only the station being walked to counts, and only once: the arrival clears TargetStation and
    // raises inOrderMode, so further contacts do nothing.
    if (station->stationType == StationType::DeliveryCustomerPos && TargetStation.Get() == station && !inOrderMode)
        CustomerReachedToDeliveryPos();
}

void DeliveryCustomer::CustomerReachedToDeliveryPos()
{
    if (engine::NavAgent* a = agent.Get())
        a->SetStopped(true);
    TargetStation = {};
    inOrderMode = true;
    Checkout = false;
    OrderIsDone = false;
    orderCollected = false; // A new order, paid at most once.
    waitCounter = 0;
    if (VIPCustomerRequestHandler* order = vipRequestHandler.Get())
        order->InitRequestList();
    ShowHud(true, true, false);
    ZoomManager* camera = ZoomManager::Instance();
    if (camera != nullptr)
        camera->zoomArray.emplace_back(GetObject());
    engine::Prefs& prefs = engine::Services::GetPrefs();
    // The tutorial belongs to the first arrival recorded in the prefs. The key is written before
    // anything is shown, so a second arrival skips it even if the first showing was cut short.
    if (prefs.GetInt("VipTableTut", 0) == 0) {
        prefs.SetInt("VipTableTut", 1);
        if (DeliveryCustomerFoodProducer* producer = DeliveryCustomerFoodProducer::Instance.Get()) {
            producer->ActiveTutorial(true);
            if (camera != nullptr)
                camera->zoomArray.emplace_back(producer->GetObject());
        }
        EventManager::TutorialStepStarted(14);
    }
}

// Ends a visit at the entrance. The order state is cleared on every call, but the HUD, the model
// and the tutorial change only when CheckItOut has announced the return through
// ReturningToEntrance.
void DeliveryCustomer::EntranceAct()
{
    Checkout = false;
    inOrderMode = false;
    if (VIPCustomerRequestHandler* order = vipRequestHandler.Get())
        order->ClearTakers();
    if (!ReturningToEntrance)
        return;
    ShowHud(true, false, true);
    ReturningToEntrance = false;
    ShowModel(false);
    if (!TutShown()) {
        if (UIManager* hud = UIManager::Instance.Get())
            Show(hud->deliveryTutBox.Get(), true);
        engine::Services::GetPrefs().SetInt("DelCustTS", 1);
    }
}

// Sends the customer home, after a payout as well as after the angry scene. The timed-out path has
// raised Checkout already; the paid path relies on it being raised here, so that Tick does not
// treat the walk home as a late order.
void DeliveryCustomer::CheckItOut()
{
    if (VIPCustomerRequestHandler* order = vipRequestHandler.Get()) {
        order->DisableTakers();
        if (engine::Object* bubble = order->canvas.Get())
            bubble->SetActive(false);
    }
    Checkout = true;
    ReturningToEntrance = true;
    if (Station* home = entranceStation.Get())
        SetDestination(home, nullptr, home->GetObject().Position());
    waitCounter = 0;
    DeactiveTimerBox();
}

// Makes the interval run out on the next tick: with 60 the counter becomes 60, Tick raises it to
// 61, and that passes the limit. Tick's building and night checks still apply.
void DeliveryCustomer::ResetIntervalTimer()
{
    ShowHud(false, false, false);
    intervalCounter = IntervalSeconds();
}

void DeliveryCustomer::DeactiveTimerBox()
{
    ShowHud(false, false, false);
}

void DeliveryCustomer::OnAngryCustomerZoomed()
{
    PlayAngryVFX();
    if (engine::Animator* a = anim.Get())
        a->SetTrigger("Angry");
    // Leaves 2.5 seconds for the angry animation before CheckItOut starts the walk home.
    Invoke("AfterAngryAnim", 2.5f, [this] { AfterAngryAnim(); });
}

void DeliveryCustomer::AfterAngryAnim()
{
    CheckItOut();
}

void DeliveryCustomer::PlayAngryVFX()
{
    if (angryVFX.empty())
        return;
    const int pick = engine::Random::Range(0, static_cast<int>(angryVFX.size()));
    if (engine::ParticleSystem* vfx = angryVFX[static_cast<size_t>(pick)].Get())
        vfx->Play();
}

bool DeliveryCustomer::IsOrderCompleted() const
{
    const VIPCustomerRequestHandler* order = vipRequestHandler.Get();
    return order != nullptr && order->IsOrderCompleted();
}

bool DeliveryCustomer::CanCollect() const
{
    return inOrderMode && !Checkout && !orderCollected && IsOrderCompleted();
}

// Tests and marks in one call, so a caller that pays only on true cannot pay the same order twice;
// the mark falls again at the next arrival.
bool DeliveryCustomer::TryCollect()
{
    if (!CanCollect())
        return false;
    orderCollected = true;
    return true;
}

void DeliveryCustomer::Update()
{
    engine::Animator* a = anim.Get();
    const engine::NavAgent* walker = agent.Get();
    if (a == nullptr)
        return;
    const engine::Vec3 v = walker != nullptr ? walker->Velocity() : engine::Vec3 {};
    // The squared speed is compared, which spares a square root: the limit is 0.1 units per
    // second, and a speed of 0.2 gives 0.04 and counts as moving.
    const bool moving = v.x * v.x + v.y * v.y + v.z * v.z > 0.01f;
    // Carrying: the first slot of its order holds something.
    const VIPCustomerRequestHandler* order = vipRequestHandler.Get();
    const bool carrying = order != nullptr && order->FilledOrder() > 0;
    // Every frame: the names are looked up once per animator.
    AnimatorIds& ids = animatorIds;
    if (!(ids.of == anim)) {
        ids = { anim, a->ParameterId("Carry"), a->ParameterId("IdleCarry"), a->ParameterId("Walk"),
            a->ParameterId("Idle") };
    }
    if (moving && carrying) {
        a->SetBool(ids.carry, true);
        a->SetBool(ids.idleCarry, false);
        a->SetBool(ids.walk, false);
        a->SetBool(ids.idle, false);
    } else if (moving) {
        a->SetBool(ids.walk, true);
        a->SetBool(ids.carry, false);
        a->SetBool(ids.idleCarry, false);
        a->SetBool(ids.idle, false);
    } else if (carrying) {
        a->SetBool(ids.idleCarry, true);
        a->SetBool(ids.carry, false);
        a->SetBool(ids.idle, false);
    } else {
        a->SetBool(ids.idle, true);
        a->SetBool(ids.carry, false);
        a->SetBool(ids.idleCarry, false);
        a->SetBool(ids.walk, false);
    }
}

} // namespace game
