/*
 * Runs a customer's visit as a state machine: SetDestination starts a walk, Update notices the
 * arrival in line, and Act turns the arrival at a station into a timed stay. Those stays end in
 * CheckItOut, which clears the order and starts the walk to a toilet or home, where EntranceAct
 * makes the customer free for another visit. Checkout, ReturningToEntrance and currentStatus carry
 * the visit between these steps, so they are set before the walk that depends on them. The Convert
 * methods lay the talking and sleeping special customers over this cycle and keep their
 * bookkeeping in CustomerManager.
 */
#include "floor/customers/Customer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/customers/CustomerManager.h"
#include "floor/customers/FoodHandler.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/customers/ICustomerIntract.h"
#include "floor/customers/NormalCustomerRequestHandler.h"
#include "floor/visitors/VIPCustomerRequestHandler.h"
#include "floor/customers/Station.h"
#include "floor/toilets/ToiletCustomerIntract.h"
#include "floor/toilets/ToiletManager.h"
#include "live/missions/QuestManager.h"
#include "live/tutorial/TutorialManager.h"
#include "upgrades/CustomersUpgradeManager.h"
#include "cleaning/DustyFloorManager.h"
#include "cleaning/TrashGenerator.h"
#include "core/MetaManager.h"

namespace game {

namespace {

constexpr float kResetDelaySeconds = 15.0f;
constexpr int kTutorialEatTime = 3;
constexpr int kToiletChancePercent = 30;

// The state label's status words, by Customer::Status.
constexpr std::string_view kStatusText[] = { "", "to line", "waiting", "to table", "eating", "leaving", "toilet" };

// The state label's longest form: the longest food name, a space and the longest status, " +", then two ints and
// a "/" between them.
constexpr size_t LongestStateLabel()
{
    size_t food = 0;
    for (std::string_view name : kFoodTypeNames.names)
        food = std::max(food, name.size());
    size_t status = 0;
    for (std::string_view text : kStatusText)
        status = std::max(status, text.size());
    constexpr size_t kIntDigits = 11; // "-2147483648"
    // The longest status, "to table", has 8 characters, so this comes to the food name plus 34: 1
    // + 8 + 2 + 11 + 1 + 11. A longer label format in DrawState has to be counted here too, or the
    // buffer reserved in Start may grow during play.
    return food + 1 + status + 2 + kIntDigits + 1 + kIntDigits;
}

// Awake and OnUpgradeSpeed both take the speed from here, so a new customer and one already
// walking follow the same rule, including the default when there is no upgrades manager.
float CustomerSpeed()
{
    const CustomersUpgradeManager* upgrades = CustomersUpgradeManager::Instance.Get();
    return upgrades != nullptr ? upgrades->Speed() : CustomersUpgradeManager::DefaultSpeed();
}

float CustomerProfit()
{
    const CustomersUpgradeManager* upgrades = CustomersUpgradeManager::Instance.Get();
    return upgrades != nullptr ? upgrades->Profit() : CustomersUpgradeManager::DefaultProfit();
}

bool FloorIsDirty()
{
    // Without a dust manager the floor counts as clean.
    const DustyFloorManager* dust = DustyFloorManager::Instance.Get();
    return dust != nullptr && dust->FloorIsDirty;
}

} // namespace

ENGINE_REGISTER_COMPONENT(Customer);

void Customer::Describe(engine::ComponentType<Customer>& type)
{
    type.Field("anim", &Customer::anim)
        .Field("foodHandler", &Customer::foodHandler)
        .Field("requestHandler", &Customer::requestHandler)
        .Field("angryVFX", &Customer::angryVFX)
        .Field("talkingVFX", &Customer::talkingVFX)
        .Field("sleepingVFX", &Customer::sleepingVFX)
        .Field("arrowTut", &Customer::arrowTut)
        .Field("eatProgress", &Customer::eatProgress)
        .Field("eatProgressContainer", &Customer::eatProgressContainer)
        .Field("reactBox", &Customer::reactBox)
        .Field("reactText", &Customer::reactText)
        .Field("value", &Customer::value);
    type.Method("GetUp", &Customer::GetUp);
    type.Method("PlayAngryVFX", &Customer::PlayAngryVFX);
}

void Customer::Awake()
{
    agent = engine::Ref<engine::NavAgent>(GetComponent<engine::NavAgent>());
    vipRequestHandler = engine::Ref<VIPCustomerRequestHandler>(GetObject().GetComponentInChildren<VIPCustomerRequestHandler>(true));
    IsBusy = false;
    // Set from the start so that the first EntranceAct also frees and hides a customer that has
    // not made a visit yet.
    ReturningToEntrance = true;
    Checkout = false;
    // Customers made during the tutorial's first steps eat quickly until their meal time is reset.
    const TutorialManager* tutorial = TutorialManager::Instance.Get();
    SetEatTime(tutorial != nullptr && tutorial->step <= 1 ? kTutorialEatTime : OriginalCustomerEatTime);
    if (engine::NavAgent* a = agent.Get())
        a->speed = CustomerSpeed();
}

void Customer::OnEnable()
{
    if (CustomersUpgradeManager* upgrades = CustomersUpgradeManager::Instance.Get())
        speedSubscription = Subscribe(upgrades->UpgradeSpeedEvent, [this] { OnUpgradeSpeed(); });
}

void Customer::OnDisable()
{
    // The upgrades manager may already be gone when the customer is disabled; then only the id is
    // cleared.
    if (CustomersUpgradeManager* upgrades = CustomersUpgradeManager::Instance.Get(); upgrades && speedSubscription)
        upgrades->UpgradeSpeedEvent.Unsubscribe(speedSubscription);
    speedSubscription = {};
}

void Customer::Start()
{
    if (FoodHandler* tray = foodHandler.Get())
        tray->Init();
    ShowTray(false);
    // A counter at the full eat time means that no meal is running. Starting at 0 would make
    // Update show the ring on a customer that has only just been made.
    eatProgressCounter = static_cast<float>(eatTime);
    if (engine::Object* ring = eatProgressContainer.Get())
        ring->SetActive(false);
    // The state label's room for its longest form is taken now, so a customer whose label first reaches a new
    // length mid-day does not allocate.
    if (engine::Animator* a = anim.Get())
        a->GetObject().visual.label.reserve(LongestStateLabel());
    // The entrance is looked up once, by the food type held at this moment. SetFoodType therefore
    // has to come before Start; a later change leaves the entrance as it was.
    if (const CustomerManager* manager = CustomerManager::Instance.Get()) {
        if (const CustomerManagerData* data = manager->GetManagerData(foodType))
            entranceStation = data->entrance;
    }
}

void Customer::SetFoodType(FoodType type)
{
    foodType = type;
    if (FoodHandler* tray = foodHandler.Get())
        tray->Type = type;
}

void Customer::SetEatTime(int seconds)
{
    // A stay reads this when its wait begins, so a change reaches the next stay and not the
    // running one, while the ring reads it every frame. It must stay above 0 because Update
    // divides by it.
    eatTime = seconds;
}

engine::NavAgent* Customer::Agent() const
{
    return agent.Get();
}

NormalCustomerRequestHandler* Customer::RequestHandler() const
{
    return requestHandler.Get();
}

bool Customer::HasRequest() const
{
    const NormalCustomerRequestHandler* order = requestHandler.Get();
    return order != nullptr && order->HasRequest;
}

bool Customer::IsModelShown() const
{
    const engine::Animator* a = anim.Get();
    return a != nullptr && a->GetObject().ActiveSelf();
}

void Customer::ShowModel(bool show)
{
    // An animator on the customer's own object is left alone: switching that object off would stop
    // the whole customer, not just hide its model.
    if (engine::Animator* a = anim.Get(); a != nullptr && &a->GetObject() != &GetObject())
        a->GetObject().SetActive(show);
}

void Customer::ShowTray(bool show)
{
    if (FoodHandler* tray = foodHandler.Get())
        tray->GetObject().SetActive(show);
}

void Customer::Update()
{
    const float dt = GetWorld().DeltaTime();
    engine::NavAgent* a = agent.Get();

    // Arrival at the place in line.
    if (const Station* target = TargetStation.Get(); target != nullptr && target->stationType == StationType::CustomerQ
        && a != nullptr && a->IsActiveAndEnabled() && !a->IsPathPending()
        && a->RemainingDistance() <= a->stoppingDistance
        && (!a->HasPath() || a->Velocity() == engine::Vec3 {})) {
        a->SetStopped(true);
        IdleAnimation();
        // With the target cleared the arrival runs once per walk. Otherwise it would repeat each
        // frame and force the status back to InQ.
        TargetStation.Reset();
        Checkout = false;
        currentStatus = Status::InQ;
    }

    if (currentStatus == Status::InQ)
        ReactionCheck(dt);

    // The counter runs on outside meals as well; a stay sets it to 0, and reaching eatTime is what
    // hides the ring.
    eatProgressCounter += dt;
    // The ring empties as the meal goes on: 6 s into a 15 s meal it is at 1 - 6 / 15 = 0.6.
    if (engine::Image* fill = eatProgress.Get())
        fill->SetFillAmount(1.0f - eatProgressCounter / static_cast<float>(eatTime));
    if (engine::Object* ring = eatProgressContainer.Get()) {
        const bool eating = eatProgressCounter < static_cast<float>(eatTime);
        if (ring->ActiveSelf() != eating)
            ring->SetActive(eating);
    }

    DrawState();

    // Stuck on the way to the table: give up after 5 s standing still.
    const bool standing = a == nullptr || !a->IsActiveAndEnabled() || a->Velocity() == engine::Vec3 {};
    // A missing or disabled agent counts as standing too. One frame of movement or another status
    // sets the time back to 0, so short stops on the way do not add up.
    if (currentStatus == Status::IsGoingToTable && standing) {
        idleTime += dt;
        if (idleTime > isGoingToTableMaxTime) {
            idleTime = 0.0f;
            CheckItOut();
        }
    } else {
        idleTime = 0.0f;
    }
}

void Customer::ReactionCheck(float dt)
{
    // The timer is held, not cleared, while an order is open, so the wait goes on from where it
    // was.
    if (HasRequest() || isQSpecialCustomer)
        return;
    waitTimeInQ += dt;
    if (waitTimeInQ <= MaxWaitTimeInQ)
        return;
    waitTimeInQ = 0.0f;

    bool dirty = false;
    // Draws run from 0 to 9, so a dirty floor gives a dirty reaction in 6 of 10 checks. When that
    // draw fails, the ordinary 3 in 10 chance below still applies, which makes 60% + 40% * 30% =
    // 72% in total, against 30% on a clean floor.
    if (FloorIsDirty() && engine::Random::Range(0, 10) <= 5) {
        dirty = true;
    } else if (engine::Random::Range(0, 10) > 2) {
        return;
    }
    // Half of the reactions, draws 0 to 4, are the angry puff; the others try to show a bubble.
    if (engine::Random::Range(0, 10) <= 4) {
        PlayAngryVFX();
        if (engine::Animator* an = anim.Get())
            an->SetTrigger("QAngry");
        return;
    }
    // The flag is shared by all customers. One that finds it taken has already spent its timer and
    // waits the full time again.
    if (TextPopIsActive)
        return;
    std::string_view key = dirty
        ? dirtyReactTextList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(dirtyReactTextList.size())))]
        : normalReactTextList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(normalReactTextList.size())))];
    if (engine::Text* text = reactText.Get()) {
        const LocalizationManager* texts = LocalizationManager::Instance.Get();
        text->SetText(texts != nullptr ? texts->GetValue(key) : std::string(key));
    }
    if (engine::Object* box = reactBox.Get())
        box->SetActive(true);
    TextPopIsActive = true;
    // After a bubble the timer restarts at 10 / 2 = 5, so this customer's next check comes about 5
    // s later instead of 10.
    waitTimeInQ = static_cast<float>(static_cast<int>(MaxWaitTimeInQ) / 2);
}

void Customer::SetDestination(WalkMode walkMode, Station* targetStation, ICustomerIntract* targetIntract,
    bool goToGate, std::optional<engine::Vec3> position)
{
    (void)goToGate;
    // On the way to an entrance the model keeps the visibility it has; for other targets, and for
    // no station at all, it is shown, because EntranceAct hid it at the end of the last visit.
    if (targetStation == nullptr || targetStation->stationType != StationType::Entrance)
        ShowModel(true);
    TargetStation = engine::Ref<Station>(targetStation);
    // A seat wins over a given position. TargetIntract changes only when a seat is given, and with
    // neither argument the previous targetPosition is used again.
    if (targetIntract != nullptr) {
        TargetIntract = engine::Ref<ICustomerIntract>(targetIntract);
        targetPosition = targetIntract->Transform().Position();
    } else if (position) {
        targetPosition = *position;
    }

    engine::NavAgent* a = agent.Get();
    if (a == nullptr) {
        ResetCustomerOnError();
        return;
    }
    // EnableAgent may have switched the agent off during a stay, so it is switched on before the
    // mesh check and the new path.
    a->SetEnabled(true);
    if (!a->IsOnNavMesh()) {
        ResetCustomerOnError();
        return;
    }
    a->SetStopped(false);
    if (!a->SetDestination(targetPosition)) {
        // No way there. On the way to a table the stuck rule sends the customer home after 5 s; on the way to the
        // line or home nothing would ever move it again, so it goes back to the pool now.
        if (currentStatus == Status::IsGoingToQ || currentStatus == Status::CheckedOut
            || currentStatus == Status::Entrance) {
            ReturnToPool();
            return;
        }
    }

    // WalkAnimation has to come first, since it clears ToiletWalk, which the next call then sets.
    if (walkMode == WalkMode::ToiletWalk) {
        WalkAnimation();
        ToiletWalkingAnimation();
    } else if (walkMode == WalkMode::Carrying) {
        CarryingAnimation();
    } else {
        WalkAnimation();
    }
}

void Customer::ResetCustomerOnError()
{
    // A VIP zone customer is not pooled, so it is destroyed instead of being put back at an
    // entrance.
    if (IsVIPZone) {
        GetWorld().Destroy(GetObject());
        return;
    }
    // Both flags mark the visit as over, so that the entrance's report through Act lets
    // EntranceAct finish it once the customer has been placed there.
    Checkout = true;
    ReturningToEntrance = true;
    if (const Station* entrance = entranceStation.Get()) {
        const ICustomerIntract* seat
            = entrance->customerDestinations.empty() ? nullptr : entrance->customerDestinations[0].Get();
        GetObject().SetPosition(seat != nullptr ? seat->Transform().Position() : entrance->GetObject().Position());
    }
    if (engine::NavAgent* a = agent.Get()) {
        a->SetEnabled(true);
        a->SetStopped(false);
    }
    WalkAnimation();
}

void Customer::ReturnToPool()
{
    // Taken out of the line first, so the manager does not keep a place for a customer that is
    // about to be free again.
    if (CustomerManager* manager = CustomerManager::Instance.Get())
        manager->RemoveFromCustomerQ(*this, foodType);
    if (engine::NavAgent* a = agent.Get()) {
        a->ResetPath();
        if (const Station* entrance = entranceStation.Get())
            a->Warp(entrance->GetObject().Position());
    } else if (const Station* entrance = entranceStation.Get()) {
        GetObject().SetPosition(entrance->GetObject().Position());
    }
    TargetStation.Reset();
    // Must be set before EntranceAct, which otherwise returns early and leaves the customer busy
    // and visible.
    ReturningToEntrance = true;
    EntranceAct();
}

void Customer::EnableAgent(bool enable)
{
    if (engine::NavAgent* a = agent.Get())
        a->SetEnabled(enable);
}

void Customer::Act(StationType serviceType)
{
    switch (serviceType) {
    case StationType::Entrance:
        EntranceAct();
        break;
    case StationType::Table:
        // One handle serves all three kinds of stay. The old routine is stopped first, so that a
        // repeated arrival cannot leave two waits running that would each check the customer out.
        StopRoutine(stay);
        stay = StartRoutine(TableAct());
        break;
    case StationType::SunBed:
        StopRoutine(stay);
        stay = StartRoutine(SunbedAct());
        break;
    case StationType::Toilet:
        StopRoutine(stay);
        stay = StartRoutine(ToiletAct());
        break;
    default:
        break;
    }
}

engine::Routine Customer::TableAct()
{
    SitTableAnimation();
    EatAnimation();
    eatProgressCounter = 0.0f;
    currentStatus = Status::isEating;
    co_await engine::WaitSeconds(eatTime);
    // Set just around this call, so CheckItOut can tell a finished table meal from a sun bed, a
    // toilet, the stuck rule or a forced leave. Only the table meal can turn into a nap.
    endingMealAtTable = true;
    CheckItOut();
    endingMealAtTable = false;
}

engine::Routine Customer::SunbedAct()
{
    Lay1Animation();
    eatProgressCounter = 0.0f;
    currentStatus = Status::isEating;
    co_await engine::WaitSeconds(eatTime);
    // The height is put back while the customer still has the parent it lay under; CheckItOut may
    // change the parent keeping the world position, and a local y of 0 would then mean another
    // height.
    engine::Vec3 local = GetObject().LocalPosition();
    local.y = 0.0f;
    GetObject().SetLocalPosition(local);
    CheckItOut();
}

engine::Routine Customer::ToiletAct()
{
    ToiletSittingAnimation();
    eatProgressCounter = 0.0f;
    currentStatus = Status::Toilet;
    // A toilet visit lasts as long as a meal and drives the same ring. The second argument below
    // keeps the customer from being sent to a toilet again.
    co_await engine::WaitSeconds(eatTime);
    CheckItOut(false, true);
}

void Customer::EntranceAct()
{
    Checkout = false;
    currentStatus = Status::Entrance;
    // A customer that is not on its way back keeps its visit: it stays busy and visible.
    if (!ReturningToEntrance)
        return;
    IsBusy = false;
    ReturningToEntrance = false;
    ReachedToCashDesk = false;
    if (IsVIPZone) {
        GetWorld().Destroy(GetObject());
        return;
    }
    ShowModel(false);
}

void Customer::CheckItOut(bool isforced, bool fromToilet)
{
    // A sleeper keeps its seat through ordinary checkouts until GetUp forces it out.
    if (isTableSpecialCustomer && !isforced)
        return;
    CustomerManager* manager = CustomerManager::Instance.Get();
    if (isQSpecialCustomer) {
        ConvertToNormalCustomer(false);
        // The conversion has just set QSpecialCustomerIndex to -1, which meets one of the
        // conditions below; disarming the table kind here keeps this checkout from going on to
        // start a nap.
        if (manager != nullptr)
            manager->CanActiveTableSpecialCustomer = false;
    }
    if (manager != nullptr && manager->CanActiveTableSpecialCustomer && !manager->IsTableCustomerActive
        && manager->QSpecialCustomerIndex < 0 && !isforced && endingMealAtTable) {
        // Only a customer ending its meal at a table seat falls asleep there; any other checkout leaves normally
        // and the kind stays armed.
        manager->IsTableCustomerActive = true;
        manager->CanActiveTableSpecialCustomer = false;
        ConvertToTableSpecailCustomer();
        return;
    }
    // Stopped only once the customer really leaves. A stay still waiting would otherwise check it
    // out a second time in the middle of a later walk or visit.
    StopRoutine(stay);
    // The table is released only when SeatedAt counts nobody there, so one guest leaving does not
    // open a table that others still use.
    if (Block* table = TargetBlock.Get(); table != nullptr && GeneralCustomerIntract::SeatedAt(*table) <= 0) {
        table->IsBusy = false;
        table->IsTargeted = false;
    }
    if (manager != nullptr) {
        if (engine::Object* parent = manager->customersParent.Get())
            GetObject().SetParent(parent, engine::Object::Keep::World);
    }
    if (NormalCustomerRequestHandler* order = requestHandler.Get())
        order->HasRequest = false;
    Checkout = true;
    ReturningToEntrance = true;
    eatProgressCounter = static_cast<float>(eatTime);
    // Has to be set before SetDestination, which sends a customer in this status straight back to
    // the pool when the way is refused.
    currentStatus = Status::CheckedOut;
    if (foodHandler.Get() != nullptr) {
        ShowTray(false);
        if (NormalCustomerRequestHandler* order = requestHandler.Get())
            order->ClearTakers();
    }
    if (IsVIP) {
        if (VIPCustomerRequestHandler* vip = vipRequestHandler.Get())
            vip->ClearTakers();
    }
    if (!fromToilet && RemoteConfigManager::BathroomRest1Enable()) {
        const GameManager* hub = GameManager::Instance.Get();
        // The draw is made only in Restaurant1: values 0 to 29 out of 100 send the customer to
        // look for a free toilet. If there is none, it goes home like the others.
        if (hub != nullptr && hub->CurrentArea == RestaurantName::Restaurant1
            && engine::Random::Range(0, 100) < kToiletChancePercent) {
            ToiletManager* toilets = ToiletManager::Instance.Get();
            if (Block* free = toilets != nullptr ? toilets->GetFreeToilet(CurrentZone) : nullptr) {
                toilet = engine::Ref<Block>(free);
                // Reserved before the walk starts, so that the toilet is marked as taken while the
                // customer is still on its way.
                free->IsTargeted = true;
                ToiletCustomerIntract* seat = free->GetObject().GetComponentInChildren<ToiletCustomerIntract>(true);
                SetDestination(WalkMode::ToiletWalk, free->GetStation(), seat, false, std::nullopt);
                return;
            }
        }
    }
    Station* home = entranceStation.Get();
    SetDestination(WalkMode::NormalWalk, home, nullptr, false,
        home != nullptr ? std::optional<engine::Vec3>(home->GetObject().Position()) : std::nullopt);
}

void Customer::GenerateMoney(bool isVipTable)
{
    float amount = CustomerProfit();
    // Applied while the amount is still a float: a profit of 3 goes into IncomeCoins as 4.5 and is
    // not rounded beforehand.
    if (isVipTable)
        amount *= 1.5f;
    profit = SaturatingInt(IncomeCoins(amount));
    if (GameManager* hub = GameManager::Instance.Get()) {
        hub->SetCoinAmount(hub->CoinAmount() + static_cast<double>(profit));
        hub->SaveCoinAmount();
    }
    if (UIManager* hud = UIManager::Instance.Get()) {
        hud->MoneyIncomeEffect(GetObject().Position(), static_cast<float>(profit));
        hud->AddMoneyMoneyBoxEffect();
    }
}

void Customer::ResetDelay()
{
    Invoke("_ResetDelay", kResetDelaySeconds, [this] {
        SetEatTime(OriginalCustomerEatTime);
        // The counter moves together with the eat time. A 3 s meal begun 5 s ago leaves it at 5,
        // which against 15 would bring the ring back with no meal running.
        eatProgressCounter = static_cast<float>(OriginalCustomerEatTime);
    });
}

void Customer::OnUpgradeSpeed()
{
    if (engine::NavAgent* a = agent.Get())
        a->speed = CustomerSpeed();
}

void Customer::PlayAngryVFX()
{
    if (angryVFX.empty())
        return;
    if (engine::ParticleSystem* fx = angryVFX[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(angryVFX.size())))].Get())
        fx->Play();
}

void Customer::SetBodyColour(bool special)
{
    const CustomerManager* manager = CustomerManager::Instance.Get();
    engine::Animator* a = anim.Get();
    if (manager != nullptr && a != nullptr)
        a->GetObject().visual.color = special ? manager->specialCustomerMat : manager->normalCustomerMat;
}

void Customer::DrawState()
{
    const NormalCustomerRequestHandler* order = requestHandler.Get();
    const int ordered = order != nullptr && order->HasRequest ? order->OrderCount : 0;
    const int filled = ordered > 0 ? std::min(order->FilledOrder(), ordered) : 0;
    // Packs the three values into one number to compare: InQ is 2, so an order of 3 with 1 handed
    // over gives 20301. The parts stay apart as long as an order is below 100.
    const int state = static_cast<int>(currentStatus) * 10000 + ordered * 100 + filled;
    // Checked every frame for every customer and nearly always unchanged: the animator's object (which carries
    // the label) is looked up only when there is something to draw.
    if (state == drawnState)
        return;
    engine::Animator* a = anim.Get();
    if (a == nullptr)
        return;
    // Stored only once an animator was found, so a customer without one tries again next frame.
    // The initial -1 matches no real state and forces the first drawing.
    drawnState = state;
    // Written into the label in place, so its buffer is reused once it has grown.
    std::string& label = a->GetObject().visual.label;
    label.assign(kFoodTypeNames.Of(foodType));
    const std::string_view status = kStatusText[static_cast<int>(currentStatus)];
    if (!status.empty())
        label.append(" ").append(status);
    // An extra-food order shows how much of it has been handed over.
    if (ordered > 0)
        label.append(" +").append(std::to_string(filled)).append("/").append(std::to_string(ordered));
    // Over the head, a picture of the food this customer comes for, until it is at a table.
    if (engine::Object* wants = GetObject().Find("Wants")) {
        static constexpr const char* kFoodPicture[] = { "burger", "coffee", "fish", "fish", "pizza", "coffee",
            "chicken", "donut" };
        // The table is indexed by the enum's value, so its entries must follow the order of
        // FoodType. The size check below keeps a type added later from reading past the end.
        const size_t food = static_cast<size_t>(foodType);
        const bool wantsFood = currentStatus == Status::IsGoingToQ || currentStatus == Status::InQ
            || currentStatus == Status::IsGoingToTable;
        wants->visual.picture = wantsFood && food < std::size(kFoodPicture) ? kFoodPicture[food] : "";
    }
}

void Customer::ConvertToQSpecialCustomer()
{
    // Also silences the reactions in line, because ReactionCheck leaves at once for this kind.
    isQSpecialCustomer = true;
    if (engine::Object* arrow = arrowTut.Get())
        arrow->SetActive(true);
    currentStatus = Status::IsGoingToQ;
    SetBodyColour(true);
    PhoneTalkingAnimation();
    if (engine::ParticleSystem* fx = talkingVFX.Get())
        fx->Play();
}

void Customer::ConvertToTableSpecailCustomer()
{
    isTableSpecialCustomer = true;
    if (engine::Object* arrow = arrowTut.Get())
        arrow->SetActive(true);
    SetBodyColour(true);
    // A sleeper makes no more trash; the station no longer counts as having eating customers across a restart.
    if (const ICustomerIntract* seat = TargetIntract.Get()) {
        if (TrashGenerator* generator = seat->Transform().GetComponentInParent<TrashGenerator>())
            generator->Active(false, false);
    }
    // No timer ends the nap: the customer stays until ConvertToNormalCustomer wakes it, and its
    // table is not released in the meantime.
    NapAnimation();
    if (engine::ParticleSystem* fx = sleepingVFX.Get())
        fx->Play();
}

void Customer::ConvertToNormalCustomer(bool giveMoney)
{
    SetBodyColour(false);
    if (engine::ParticleSystem* fx = talkingVFX.Get())
        fx->Stop();
    if (engine::ParticleSystem* fx = sleepingVFX.Get())
        fx->Stop();
    if (giveMoney) {
        // The reward is ten times the ordinary profit, with the multiplication clamped so that a
        // large profit cannot overflow the int.
        if (GameManager* hub = GameManager::Instance.Get())
            hub->AddToCoinWithUIEffect(ClampedMul(SaturatingInt(IncomeCoins(CustomerProfit())), 10), 10);
    }
    CustomerManager* manager = CustomerManager::Instance.Get();
    if (isQSpecialCustomer) {
        isQSpecialCustomer = false;
        if (engine::Object* arrow = arrowTut.Get())
            arrow->SetActive(false);
        if (manager != nullptr) {
            manager->qSpecialCustomerTimer = 0.0f;
            // The index is cleared before the places are worked out again, so the recalculation
            // runs with no special customer recorded.
            manager->QSpecialCustomerIndex = -1;
            manager->RecalculateCustomersQPositions(FoodType::Burger, -1);
        }
        if (giveMoney) {
            if (QuestManager* quests = QuestManager::Instance.Get())
                quests->CompleteQuest(Quest::QuestType::QDisturbingCustomer, 1);
        }
        // A customer from the line has no nap to end, so the waking steps below are left out.
        return;
    }
    if (manager != nullptr && manager->IsTableCustomerActive) {
        isTableSpecialCustomer = false;
        if (engine::Object* arrow = arrowTut.Get())
            arrow->SetActive(false);
        manager->tableSpecialCustomerTimer = 0.0f;
        manager->IsTableCustomerActive = false;
        GetUpAnimation();
        // Gives the get-up pose 1 s before the customer leaves. The sleeper flag is already
        // cleared by then, and the table stays taken until the checkout.
        Invoke("GetUp", 1.0f, [this] { GetUp(); });
        if (QuestManager* quests = QuestManager::Instance.Get())
            quests->CompleteQuest(Quest::QuestType::TableSleepCustomer, 1);
    }
}

void Customer::GetUp()
{
    // Forced, so that CheckItOut passes both sleeper tests and the customer cannot be kept at the
    // table or put to sleep again.
    CheckItOut(true);
}

void Customer::SetAnimBool(std::string_view name, bool v)
{
    if (engine::Animator* a = anim.Get())
        a->SetBool(name, v);
}

void Customer::IdleAnimation()
{
    SetAnimBool("Walk", false);
    SetAnimBool("Idle", true);
}

void Customer::WalkAnimation()
{
    // Ends whichever pose came before, so a new pose flag has to be added to this list or it stays
    // on while walking. Nap is not in it; GetUpAnimation clears that one.
    SetAnimBool("Walk", true);
    for (std::string_view name : { "Idle", "Lay1", "SitTable", "Eat", "Carry", "IdleCarry", "PhoneTalking", "GetUp",
             "ToiletSit", "ToiletWalk" })
        SetAnimBool(name, false);
}

void Customer::CarryingAnimation()
{
    ShowTray(true);
    SetAnimBool("IdleCarry", false);
    SetAnimBool("Walk", false);
    SetAnimBool("Carry", true);
}

void Customer::IdleCarryAnimation()
{
    SetAnimBool("Walk", false);
    SetAnimBool("Idle", false);
    SetAnimBool("IdleCarry", true);
}

void Customer::ToiletWalkingAnimation()
{
    ShowTray(false);
    SetAnimBool("ToiletWalk", true);
}

void Customer::SitTableAnimation()
{
    ShowTray(false);
    SetAnimBool("SitTable", true);
    SetAnimBool("Carry", false);
}

void Customer::EatAnimation()
{
    ShowTray(false);
    SetAnimBool("Eat", true);
}

void Customer::Lay1Animation()
{
    ShowTray(false);
    SetAnimBool("Lay1", true);
    SetAnimBool("Carry", false);
}

void Customer::ToiletSittingAnimation()
{
    ShowTray(false);
    SetAnimBool("ToiletSit", true);
}

void Customer::PhoneTalkingAnimation()
{
    SetAnimBool("PhoneTalking", true);
    SetAnimBool("Idle", false);
    SetAnimBool("Walk", false);
}

void Customer::NapAnimation()
{
    SetAnimBool("Nap", true);
}

void Customer::GetUpAnimation()
{
    SetAnimBool("Nap", false);
    // Stays set until the walk away begins, where WalkAnimation clears it.
    SetAnimBool("GetUp", true);
}

} // namespace game
