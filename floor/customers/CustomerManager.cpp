/*
 * Runs the customers of a restaurant floor: a pool of customers, a waiting line and an endless
 * coroutine for each food type. InitCustomers fills the pools, and StartCustomerProcess then
 * starts the loops. On each pass a loop sends a pool customer into its line and, once a whole
 * table's worth of guests is standing there, seats them one by one from the front. RecallCustomers
 * stops the loops and sends everybody off, and ActiveCustomerProcess starts them again. The loops
 * share activeProcess, the special customer index and the timers. They give up control at each
 * co_await, so they look up weakly held objects again after waiting.
 */
#include "floor/customers/CustomerManager.h"

#include <algorithm>
#include <string>

#include "cleaning/Assistant.h"
#include "cleaning/DustyFloorManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/scene/RecordType.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/Customer.h"
#include "floor/visitors/DeliveryCustomer.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/producers/GeneralProducerMachine.h"
#include "floor/stacks/Item.h"
#include "floor/stacks/TakerGiver.h"
#include "floor/visitors/VIPCustomerRequestHandler.h"
#include "upgrades/CustomersUpgradeManager.h"
#include "floor/customers/NormalCustomerRequestHandler.h"
#include "floor/customers/Station.h"
#include "floor/customers/TableFoodHandler.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CustomerManager);

void CustomerManagerData::Describe(engine::RecordType<CustomerManagerData>& type)
{
    type.Field("customerQStation", &CustomerManagerData::customerQStation)
        .Field("entrance", &CustomerManagerData::entrance)
        .Field("receptionist", &CustomerManagerData::receptionist)
        .Field("noSeatImage", &CustomerManagerData::noSeatImage)
        .Field("dustyFloorImage", &CustomerManagerData::dustyFloorImage)
        .Field("moneyVFX", &CustomerManagerData::moneyVFX);
}

void CustomerManager::Describe(engine::ComponentType<CustomerManager>& type)
{
    // foodTypes and managerData run in parallel: entry i of managerData belongs to foodTypes[i],
    // so both lists must keep the same order.
    type.Field("foodTypes", &CustomerManager::foodTypes)
        .Field("managerData", &CustomerManager::managerData)
        .Field("customersPrefab", &CustomerManager::customersPrefab)
        .Field("maxQCount", &CustomerManager::maxQCount)
        .Field("cashier", &CustomerManager::cashier)
        .Field("customersParent", &CustomerManager::customersParent)
        .Field("extraFoodProducer", &CustomerManager::extraFoodProducer)
        .Field("deliveryCustomerPrefab", &CustomerManager::deliveryCustomerPrefab)
        .Field("deliveryCustomerStation", &CustomerManager::deliveryCustomerStation)
        .Field("normalCustomerMat", &CustomerManager::normalCustomerMat)
        .Field("specialCustomerMat", &CustomerManager::specialCustomerMat);
    type.Method("RecallCustomers", &CustomerManager::RecallCustomers);
    type.Method("ActiveCustomerProcess", &CustomerManager::ActiveCustomerProcess);
}

void CustomerManager::Awake()
{
    // A manager that fails to claim the instance leaves here, so the tables below are filled only
    // for the one that stays.
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    // A text bubble left showing when the last restaurant scene ended must not silence this one.
    Customer::TextPopIsActive = false;
    for (size_t i = 0; i < foodTypes.size(); ++i) {
        const FoodType type = foodTypes[i];
        // Indexing is enough to create the empty entry, so each listed type has its pool, line and
        // coroutine slot before a loop or a lookup asks for it.
        customersByFoodType[type];
        // A negative maxQCount cast straight to size_t would become a huge reservation, so it is
        // raised to 0 first.
        customersDicQ[type].reserve(static_cast<size_t>(std::max(maxQCount, 0)));
        customerProcessCoroutines[type];
        float yaw = 0.0f;
        if (i < managerData.size()) {
            if (const Station* line = managerData[i].customerQStation.Get()) {
                // The line takes its direction from the block it stands in, and from its own
                // object when it has no such parent.
                const Block* holder = line->GetObject().GetComponentInParent<Block>();
                const engine::Object& o = holder != nullptr ? holder->GetObject() : line->GetObject();
                // Brings a negative angle into the usual range: -90 becomes 270, and 370 becomes
                // 10.
                yaw = std::fmod(o.EulerAngles().y + 360.0f, 360.0f);
            }
        }
        // Only the yaw is kept, so a tilted block cannot make the line climb or sink. A type with
        // no line station gets a yaw of 0.
        rotationOffset[type] = engine::Quat::Euler({ 0, yaw, 0 });
    }
    // -1 means that no special customer stands in the queue; any other value is a place in the
    // line.
    QSpecialCustomerIndex = -1;
    recallFoodTypes.reserve(foodTypes.size());
}

void CustomerManager::OnDestroy()
{
    // The subscribed callback holds a plain pointer to this manager, so it must not outlive it.
    engine::Services::Remote().onInitialized.Unsubscribe(remoteReady);
    Instance.ClearIf(this);
}

void CustomerManager::Start()
{
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    // The special customer timers continue from their saved values instead of starting at zero
    // with each scene.
    qSpecialCustomerTimer = saves.QSpecialCustomerTimeCounter();
    tableSpecialCustomerTimer = saves.TableSpecialCustomerTimeCounter();
    MakeDeliveryCustomer();
    engine::RemoteVariables& remote = engine::Services::Remote();
    // If the remote values arrived before this scene, waiting for the event could mean waiting for
    // good, so the handler is called directly.
    if (remote.IsInitialized())
        OnRemoteReady();
    else
        remoteReady = Subscribe(remote.onInitialized, [this] { OnRemoteReady(); });
}

void CustomerManager::MakeDeliveryCustomer()
{
    // A scene may place its delivery customer itself; the manager then only keeps it.
    if (deliveryCustomer.Get() == nullptr)
        deliveryCustomer = engine::Ref<DeliveryCustomer>(DeliveryCustomer::Instance.Get());
    if (deliveryCustomer.Get() != nullptr || !deliveryCustomerPrefab.IsSet() || managerData.empty())
        return;
    const Station* entrance = managerData.front().entrance.Get();
    if (entrance == nullptr)
        return;
    engine::Object* made = engine::Instantiate(GetWorld(), deliveryCustomerPrefab, nullptr,
        entrance->GetObject().Position(), engine::Quat::Identity());
    if (made != nullptr)
        deliveryCustomer = engine::Ref<DeliveryCustomer>(made->GetComponent<DeliveryCustomer>());
}

void CustomerManager::OnRemoteReady()
{
    // A machine the player has already been offered (or bought) serves extra food from the first pass on.
    const GeneralProducerMachine* machine = extraFoodProducer.Get();
    const Block* block = machine != nullptr ? machine->block.Get() : nullptr;
    // The counter is set equal to the trigger, while ServeExtraFood asks for strictly more. The
    // next Update with a positive time step tips it over.
    if (block != nullptr && (block->IsBuilderUnlocked() || block->IsBuildingUnlocked()))
        extrafoodActiveCounter = static_cast<float>(RemoteConfigManager::ExtraFoodFirstTrigger());
}

void CustomerManager::OnApplicationPause(bool paused)
{
    // The timers are saved when the application goes into the background; coming back writes
    // nothing.
    if (!paused)
        return;
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    saves.SetQSpecialCustomerTimeCounter(qSpecialCustomerTimer);
    saves.SetTableSpecialCustomerTimeCounter(tableSpecialCustomerTimer);
}

void CustomerManager::Update()
{
    const float dt = GetWorld().DeltaTime();
    // These counters advance whether or not the customer loops are active, so cooldowns also run
    // while the loops are stopped.
    extrafoodActiveCounter += dt;
    qSpecialCustomerTimer += dt;
    tableSpecialCustomerTimer += dt;
}

const CustomerManagerData* CustomerManager::GetManagerData(FoodType foodType) const
{
    // Stops at the shorter list. With three food types and two data entries, the third type gets
    // null, as does a type that is not listed, so callers have to test the result. The pointer
    // leads into managerData and holds only while that vector is not resized.
    for (size_t i = 0; i < foodTypes.size() && i < managerData.size(); ++i) {
        if (foodTypes[i] == foodType)
            return &managerData[i];
    }
    return nullptr;
}

const std::vector<engine::Ref<Customer>>& CustomerManager::Line(FoodType foodType) const
{
    // The shared empty list lets an unknown type return a valid reference without inserting an
    // entry from a const method.
    static const std::vector<engine::Ref<Customer>> kNone;
    auto it = customersDicQ.find(foodType);
    return it == customersDicQ.end() ? kNone : it->second;
}

const std::vector<engine::Ref<Customer>>& CustomerManager::Pool(FoodType foodType) const
{
    static const std::vector<engine::Ref<Customer>> kNone;
    auto it = customersByFoodType.find(foodType);
    return it == customersByFoodType.end() ? kNone : it->second;
}

bool CustomerManager::FloorIsDirty()
{
    const DustyFloorManager* dust = DustyFloorManager::Instance.Get();
    // A scene without a dust manager counts as clean, so seating is not held up there.
    return dust != nullptr && dust->FloorIsDirty;
}

bool CustomerManager::CashierIsBuilt() const
{
    const Block* desk = cashier.Get();
    // With no cashier block assigned there is nothing to build, and seating may go ahead.
    return desk == nullptr || desk->IsBuildingUnlocked();
}

// Pools.

void CustomerManager::InitCustomers(bool isFirstInit)
{
    (void)isFirstInit;
    const BlockManager* blocks = BlockManager::Instance.Get();
    if (blocks == nullptr)
        return;
    // Tops each pool up to the number of seats known for its type. Customers already made are
    // counted, so a later call adds just the difference: with 6 in the pool and 8 seats, 2 are
    // created. The pool never shrinks here.
    for (FoodType type : foodTypes) {
        auto found = blocks->CustomerCapacityByFoodType().find(type);
        const int seats = found == blocks->CustomerCapacityByFoodType().end() ? 0 : found->second;
        while (static_cast<int>(customersByFoodType[type].size()) < seats) {
            // A failed creation leaves the pool size as it was, so without this break the loop
            // would never end.
            if (CreateNewCustomer(type) == nullptr)
                break;
        }
    }
    // The night recall walks a copy of every customer.
    recallCustomers.reserve(allCustomers.size());
    // A seated customer's order is shown on the table: every seat takes room for the largest order of the pool.
    size_t extraFoodRoom = 0;
    size_t vipFoodRoom = 0;
    for (const engine::Ref<Customer>& ref : allCustomers) {
        const Customer* c = ref.Get();
        if (c == nullptr)
            continue;
        if (const NormalCustomerRequestHandler* order = c->RequestHandler())
            extraFoodRoom = std::max(extraFoodRoom, static_cast<size_t>(order->MostItems()));
        if (const VIPCustomerRequestHandler* order = c->vipRequestHandler.Get())
            vipFoodRoom = std::max(vipFoodRoom, static_cast<size_t>(order->MostItems()));
    }
    for (const auto& [type, tables] : blocks->UnlockedBlocksByFoodType()) {
        for (const engine::Ref<Block>& ref : tables) {
            const Block* table = ref.Get();
            const Station* station = table != nullptr ? table->GetStation() : nullptr;
            if (station == nullptr)
                continue;
            for (const engine::Ref<GeneralCustomerIntract>& seat : station->customerDestinations) {
                const GeneralCustomerIntract* s = seat.Get();
                if (TableFoodHandler* food = s != nullptr ? s->tableFoodHandler.Get() : nullptr)
                    food->ReserveFood(extraFoodRoom, vipFoodRoom);
            }
        }
    }
}

Customer* CustomerManager::CreateNewCustomer(FoodType foodType)
{
    if (customersPrefab.empty())
        return nullptr;
    const CustomerManagerData* data = GetManagerData(foodType);
    const Station* entrance = data != nullptr ? data->entrance.Get() : nullptr;
    // A type without an entrance station starts its customers at the manager's own position.
    const engine::Vec3 at = entrance != nullptr ? entrance->GetObject().Position() : GetObject().Position();
    const engine::TemplateRef& pick
        = customersPrefab[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(customersPrefab.size())))];
    std::vector<engine::Ref<Customer>>& pool = customersByFoodType[foodType];
    engine::Object* made = engine::Instantiate(GetWorld(), pick, customersParent.Get(), at, engine::Quat::Identity());
    if (made == nullptr)
        return nullptr;
    // The pool size is read before the customer is added, so the numbers in the names start at 0
    // for each food type.
    made->SetName("Customer-" + std::string(kFoodTypeNames.Of(foodType)) + "-" + std::to_string(pool.size()));
    Customer* customer = made->GetComponent<Customer>();
    // A prefab without a Customer component is of no use to the pool. The new object is destroyed
    // so it doesn't stay behind in the world, and the null result ends the filling loop in
    // InitCustomers.
    if (customer == nullptr) {
        GetWorld().Destroy(*made);
        return nullptr;
    }
    customer->SetFoodType(foodType);
    // Entrance is the status SendFreeCustomerToQ looks for, so the customer can be picked for the
    // line from now on.
    customer->SetCurrentStatus(Customer::Status::Entrance);
    if (entrance != nullptr)
        customer->entranceStation = engine::Ref<Station>(const_cast<Station*>(entrance));
    // Each customer is held in two lists: allCustomers serves the walks over every food type, such
    // as the recall, and the pool serves the picks within one type.
    allCustomers.emplace_back(customer);
    pool.emplace_back(customer);
    return customer;
}

Customer* CustomerManager::GetFreeCustomer(FoodType foodType)
{
    // Returns the first customer in pool order that is not busy, and looks at nothing else.
    // SendFreeCustomerToQ doesn't set IsBusy itself, so a queued customer may count as free here.
    // ReseatSavedTables can use this because it runs before its loop sends anyone to the line.
    for (const engine::Ref<Customer>& ref : customersByFoodType[foodType]) {
        Customer* c = ref.Get();
        if (c != nullptr && !c->IsBusy)
            return c;
    }
    return nullptr;
}

// Lines.

engine::Vec3 CustomerManager::GetCustomerTargetPositionInQ(int index, FoodType foodType) const
{
    // Place 0 is the end point of the line station's first destination, or the station itself, or
    // the manager when there is no station.
    const CustomerManagerData* data = GetManagerData(foodType);
    const Station* line = data != nullptr ? data->customerQStation.Get() : nullptr;
    engine::Vec3 start = GetObject().Position();
    if (line != nullptr) {
        const GeneralCustomerIntract* first
            = line->customerDestinations.empty() ? nullptr : line->customerDestinations[0].Get();
        start = first != nullptr ? first->CustomerEndPointTransform().Position() : line->GetObject().Position();
    }
    auto it = rotationOffset.find(foodType);
    const engine::Quat turn = it == rotationOffset.end() ? engine::Quat::Identity() : it->second;
    // Places run to the right of the line's facing at equal distances: index 3 lies 3 *
    // kPlaceSpacing from the start.
    return start + (turn * engine::Vec3::Right()) * (kPlaceSpacing * static_cast<float>(index));
}

engine::Vec3 CustomerManager::GetCustomerTargetPositionInQ(FoodType foodType) const
{
    // The first place behind the line, so it must be asked for before the newcomer is added. With
    // 3 in line and a clamped index of 2 it is place 5. The clamped index is refreshed by
    // SendFreeCustomerToQ, which has to do that first.
    return GetCustomerTargetPositionInQ(static_cast<int>(Line(foodType).size()) + QSpecialCustomerClampedIndex,
        foodType);
}

void CustomerManager::SendFreeCustomerToQ(FoodType foodType)
{
    // Turns the "none" value -1 into 0, so it cannot pull the next place forward by one.
    QSpecialCustomerClampedIndex = std::max(QSpecialCustomerIndex, 0);
    std::vector<engine::Ref<Customer>>& line = customersDicQ[foodType];
    const int offset = QSpecialCustomerClampedIndex;
    // Each call adds one customer at most, or trims the line. With maxQCount 6 and an offset of 2,
    // a line of 3 uses 5 places and gains one customer, a line of 4 uses 6 and stays as it is, and
    // a line of 5 uses 7 and loses its last customer.
    const int used = static_cast<int>(line.size()) + offset;
    const CustomerManagerData* data = GetManagerData(foodType);
    Station* lineStation = data != nullptr ? data->customerQStation.Get() : nullptr;
    if (used < maxQCount) {
        for (const engine::Ref<Customer>& ref : customersByFoodType[foodType]) {
            Customer* c = ref.Get();
            if (c == nullptr || c->IsBusy || c->CurrentStatus() != Customer::Status::Entrance)
                continue;
            // Worked out before the customer joins the line; afterwards the line would be one
            // longer and the place one too far back.
            const engine::Vec3 place = GetCustomerTargetPositionInQ(foodType);
            // Leaving the Entrance status keeps the next pass from picking the same customer a
            // second time.
            c->SetCurrentStatus(Customer::Status::IsGoingToQ);
            line.emplace_back(c);
            // Comes after joining the line, because a customer refused by the navigation is taken
            // out of it again, and that can only work once it is in.
            c->SetDestination(Customer::WalkMode::NormalWalk, lineStation, nullptr, false, place);
            break;
        }
    } else if (used > maxQCount) {
        // An offset larger than maxQCount would give a negative count, so nobody is kept in that
        // case.
        const size_t keep = static_cast<size_t>(std::max(maxQCount - offset, 0));
        // The surplus is copied and cut from the line first, so the checkouts run against a line
        // that is already in its final state.
        std::vector<engine::Ref<Customer>> extra(line.begin() + static_cast<std::ptrdiff_t>(std::min(keep, line.size())), line.end());
        line.resize(std::min(keep, line.size()));
        for (const engine::Ref<Customer>& ref : extra) {
            if (Customer* c = ref.Get())
                c->CheckItOut();
        }
    }
}

void CustomerManager::RecalculateCustomersQPositions(FoodType foodType, int servedCustomerIndex)
{
    // In night mode nobody is given a new place in the line.
    if (const MetaManager* meta = MetaManager::Instance.Get(); meta != nullptr && meta->NightMode)
        return;
    const CustomerManagerData* data = GetManagerData(foodType);
    Station* lineStation = data != nullptr ? data->customerQStation.Get() : nullptr;
    // Copied: a customer refused by the navigation leaves the line while we walk it. The copies are lent from a
    // shelf that keeps their room (one per nested walk, should a new destination bring us back here).
    static std::deque<std::vector<engine::Ref<Customer>>> shelf;
    static size_t lent = 0;
    // A deque is needed here: adding at its end leaves references to its other elements valid. In
    // a plain vector, a nested walk that grew the shelf would leave the outer walk's line
    // dangling.
    if (lent == shelf.size())
        shelf.emplace_back();
    std::vector<engine::Ref<Customer>>& line = shelf[lent];
    const std::vector<engine::Ref<Customer>>& queued = customersDicQ[foodType];
    line.assign(queued.begin(), queued.end());
    ++lent;
    // Gives the copy back on every way out of the function. Nested walks end in reverse order, so
    // lent always counts the copies in use.
    struct Return {
        size_t& count;
        ~Return() { --count; }
    } const giveBack { lent };
    for (size_t i = 0; i < line.size(); ++i) {
        // The special customer and those behind it stay put until ResetQSpecialCustomer. Take a
        // special index of 2 and a table for two: after seat 0 the limit is 2 - 0 - 1 = 1, so only
        // entry 0 moves up; after seat 1 it is 0 and nobody moves. Without a special customer the
        // limit is negative, never matches, and the whole line moves.
        if (foodType == FoodType::Burger && static_cast<int>(i) == QSpecialCustomerIndex - servedCustomerIndex - 1)
            break;
        if (Customer* c = line[i].Get())
            c->SetDestination(Customer::WalkMode::NormalWalk, lineStation, nullptr, false,
                GetCustomerTargetPositionInQ(static_cast<int>(i), foodType));
    }
}

void CustomerManager::RemoveFromCustomerQ(const Customer& customer, FoodType foodType)
{
    std::vector<engine::Ref<Customer>>& line = customersDicQ[foodType];
    // Matches by identity and does nothing if the customer is not in this line. The others are not
    // moved up; that takes a call to RecalculateCustomersQPositions.
    std::erase_if(line, [&customer](const engine::Ref<Customer>& ref) { return ref.Get() == &customer; });
}

// The loop of one food type.

void CustomerManager::StartCustomerProcess(bool firstInit)
{
    // The old loops are stopped first, as two loops for one type would both seat customers from
    // the same line.
    for (FoodType type : foodTypes)
        StopRoutine(customerProcessCoroutines[type]);
    for (FoodType type : foodTypes)
        customerProcessCoroutines[type] = StartRoutine(CustomerProcess(type, firstInit));
}

engine::Routine CustomerManager::CustomerProcess(FoodType foodType, bool isFirstInit)
{
    co_await engine::WaitSeconds(kFirstWait);
    // Guests of saved tables are taken from the pool before the first of them is sent to the line.
    if (isFirstInit)
        ReseatSavedTables(foodType);
    for (;;) {
        if (!activeProcess) {
            co_await engine::WaitSeconds(customerProcessDelay);
            continue;
        }
        // The line keeps filling even when the checks below hold back the seating, so guests are
        // already waiting when the floor is clean or the cashier is built.
        SendFreeCustomerToQ(foodType);
        // Only the first listed food type serves extra food. Its loop waits inside this call until
        // the order is done or gone, and seats nobody meanwhile.
        if (!foodTypes.empty() && foodTypes.front() == foodType)
            co_await ServeExtraFood(foodType);
        const MetaManager* meta = MetaManager::Instance.Get();
        if (FloorIsDirty() || (meta != nullptr && meta->NightMode) || !CashierIsBuilt()) {
            co_await engine::WaitSeconds(customerProcessDelay);
            continue;
        }
        BlockManager* blocks = BlockManager::Instance.Get();
        Block* table = blocks != nullptr ? blocks->GetFreeAndCleanBlock(foodType) : nullptr;
        const int seats = table != nullptr ? table->CustomerCapacity() : 0;
        std::vector<engine::Ref<Customer>>* line = &customersDicQ[foodType];
        // A table is filled as a group: nobody is seated until the line holds at least as many
        // customers as the table has seats.
        if (table == nullptr || seats <= 0 || static_cast<int>(line->size()) < seats) {
            co_await engine::WaitSeconds(customerProcessDelay);
            continue;
        }
        int standing = 0;
        // The whole group must have arrived. For a table of four, three standing and one still
        // walking to the line means another wait.
        for (int i = 0; i < seats; ++i) {
            const Customer* c = (*line)[static_cast<size_t>(i)].Get();
            if (c != nullptr && c->CurrentStatus() == Customer::Status::InQ)
                ++standing;
        }
        if (standing != seats) {
            co_await engine::WaitSeconds(customerProcessDelay);
            continue;
        }
        // Done while the group is still in the line, since the special customer is found by
        // counting places from the current head.
        SpecialCustomerChecks(foodType, seats);

        // The loop below waits between seats, and the table may be gone by then. The weak
        // reference turns that into a null that can be tested.
        engine::Ref<Block> tableRef(table);
        for (int seat = 0; seat < seats; ++seat) {
            // The table, the line and its head may have changed while we waited.
            Block* t = tableRef.Get();
            line = &customersDicQ[foodType];
            // Customers destroyed while queued leave empty references, which are dropped so they
            // don't block the head of the line.
            while (!line->empty() && line->front().Get() == nullptr)
                line->erase(line->begin());
            Customer* head = line->empty() ? nullptr : line->front().Get();
            // A VIP head waits until its big order is complete.
            const VIPCustomerRequestHandler* vipOrder = head != nullptr ? head->vipRequestHandler.Get() : nullptr;
            const bool vipWaiting
                = head != nullptr && head->IsVIP && (vipOrder == nullptr || !vipOrder->IsOrderCompleted());
            // From the second seat on, a table that has lost its IsTargeted mark was released
            // during the wait, so the rest of the group stays in line. The first seat skips this
            // test because the mark is only set just below.
            if (t == nullptr || head == nullptr || vipWaiting || (seat > 0 && !t->IsTargeted))
                break;
            if (seat == 0)
                t->IsTargeted = true;
            // The head leaves the line before it is sent to its seat, so the line already holds
            // just those still waiting.
            line->erase(line->begin());
            SeatOne(*head, *t, seat, true, foodType);
            CountSeating();
            const CustomerManagerData* data = GetManagerData(foodType);
            if (data != nullptr) {
                if (engine::Animator* bow = data->receptionist.Get())
                    bow->SetTrigger("Bow");
            }
            co_await engine::WaitSeconds(customerProcessDelay);
            // The seat number tells how many of the group have left, which the special customer's
            // limit depends on.
            RecalculateCustomersQPositions(foodType, seat);
        }
        co_await engine::WaitSeconds(customerProcessDelay);
    }
}

engine::Routine CustomerManager::ServeExtraFood(FoodType foodType)
{
    const GameManager* hub = GameManager::Instance.Get();
    // Both switches must allow extra food; a missing game manager counts as allowing it.
    if (!RemoteConfigManager::ActiveExtraFood() || (hub != nullptr && !hub->extraFoodEnabled))
        co_return;
    // Without a machine nothing could ever fill the order, and the first line would wait for it forever.
    if (extraFoodProducer.Get() == nullptr)
        co_return;
    const std::vector<engine::Ref<Customer>>& line = customersDicQ[foodType];
    if (extrafoodActiveCounter <= static_cast<float>(RemoteConfigManager::ExtraFoodFirstTrigger()) || line.empty())
        co_return;
    customerExtraFood = line.front();
    Customer* head = customerExtraFood.Get();
    // Only a customer standing at the head gets an order, and one that already has a request is
    // not given another.
    if (head == nullptr || head->CurrentStatus() != Customer::Status::InQ || head->HasRequest())
        co_return;
    GeneralProducerMachine* machine = extraFoodProducer.Get();
    if (machine != nullptr) {
        // The first extra food order also unlocks the machine's builder if that hasn't happened
        // yet.
        if (Block* block = machine->block.Get(); block != nullptr && !block->IsBuilderUnlocked())
            block->UnlockBuilder(true);
    }
    head->ShowTray(true);
    head->IdleCarryAnimation();
    NormalCustomerRequestHandler* order = head->RequestHandler();
    if (order == nullptr)
        co_return;
    order->InitRequestList();
    // A restaurant that sells no extra food makes no order: nothing to wait for.
    if (!order->HasRequest)
        co_return;
    // The order and the machine are held weakly, as either may disappear during one of the waits
    // below.
    engine::Ref<NormalCustomerRequestHandler> held(order);
    engine::Ref<GeneralProducerMachine> source(machine);
    for (;;) {
        order = held.Get();
        // The customer left (night recall, a checkout) and its order went with it.
        if (order == nullptr || !order->HasRequest || order->IsOrderCompleted())
            co_return;
        machine = source.Get();
        const Block* block = machine != nullptr ? machine->block.Get() : nullptr;
        TakerGiver* rack = machine != nullptr ? machine->takerGiver.Get() : nullptr;
        TakerGiver* slot = order->Slot(0);
        // Until the machine is built nothing is handed over, but the loop keeps checking, so
        // delivery starts by itself once it is.
        if (block != nullptr && block->IsBuildingUnlocked() && rack != nullptr && slot != nullptr) {
            // At most one item moves per round, and an empty rack just means another try after the
            // delay. If this loop alone fills an order of three, it takes three rounds that find
            // an item.
            if (Item* item = rack->Give())
                slot->Take(*item);
        }
        co_await engine::WaitSeconds(customerExtraFoodDeliverDelay);
    }
}

void CustomerManager::SeatOne(Customer& customer, Block& table, int seat, bool payVipBonus, FoodType foodType)
{
    // Busy customers are passed over by both SendFreeCustomerToQ and GetFreeCustomer.
    customer.IsBusy = true;
    customer.TargetBlock = engine::Ref<Block>(table);
    Station* station = table.GetStation();
    GeneralCustomerIntract* chair = nullptr;
    // A seat number beyond the station's destinations leaves the chair null, and the customer is
    // sent to the station without one.
    if (station != nullptr && seat < static_cast<int>(station->customerDestinations.size()))
        chair = station->customerDestinations[static_cast<size_t>(seat)].Get();
    // Paid before the walk starts: a customer the navigation cannot take to its seat has still left the line.
    if (!customer.IsVIP && !customer.IsCheckedOut()) {
        customer.SetCurrentStatus(Customer::Status::IsGoingToTable);
        // The bonus needs both the caller's consent and a VIP table. VIP customers and those
        // already checked out make no money here.
        customer.GenerateMoney(payVipBonus && table.isVIPTable);
    }
    customer.SetDestination(Customer::WalkMode::Carrying, station, chair, false);
    if (const CustomerManagerData* data = GetManagerData(foodType)) {
        if (engine::ParticleSystem* fx = data->moneyVFX.Get())
            fx->Play();
    }
}

void CustomerManager::CountSeating()
{
    ++customersCount;
    // Income is reported in batches: the 11th seating sends one event worth 11 times the current
    // profit, and the count starts again at 0. An upgrade bought halfway through therefore applies
    // to the whole batch.
    if (customersCount > 10) {
        const CustomersUpgradeManager* upgrades = CustomersUpgradeManager::Instance.Get();
        const float profit = upgrades != nullptr ? upgrades->Profit() : CustomersUpgradeManager::DefaultProfit();
        const GameManager* hub = GameManager::Instance.Get();
        engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money",
            static_cast<double>(profit) * customersCount, hub != nullptr ? hub->CoinAmount() : 0.0, "CustomerIncome",
            "", engine::FlowReason::Progression);
        customersCount = 0;
    }
}

void CustomerManager::ReseatSavedTables(FoodType foodType)
{
    const BlockManager* blocks = BlockManager::Instance.Get();
    if (blocks == nullptr)
        return;
    // Puts guests straight back at the tables that had customers, without the walk through the
    // line. No money is made for them here.
    auto tables = blocks->UnlockedBlocksByFoodType().find(foodType);
    if (tables == blocks->UnlockedBlocksByFoodType().end())
        return;
    // Copied: seating customers changes no list, but the registry may recount while we walk it.
    for (const engine::Ref<Block>& ref : std::vector<engine::Ref<Block>>(tables->second)) {
        Block* block = ref.Get();
        Station* station = block != nullptr ? block->GetStation() : nullptr;
        if (block == nullptr || !block->isRelaxPosition || station == nullptr || !station->HasCustomer())
            continue;
        // Reserved at once, so that the table is not also given to a group from the line.
        block->IsTargeted = true;
        int reseated = 0;
        // The index goes straight into the station's destinations, so the block's capacity must
        // not exceed their number.
        for (int j = 0; j < block->CustomerCapacity(); ++j) {
            Customer* c = GetFreeCustomer(foodType);
            // The pool is used up: the rest of this table stays empty.
            if (c == nullptr)
                break;
            ++reseated;
            GeneralCustomerIntract* seat = station->customerDestinations[static_cast<size_t>(j)].Get();
            if (seat == nullptr)
                continue;
            c->ShowModel(true);
            // The agent is switched off while the customer is placed by hand, so the navigation
            // doesn't steer it at the same time.
            c->EnableAgent(false);
            c->IsBusy = true;
            // Together with TargetStation below, this status is what CheckOutTableCustomers needs
            // to find the guest again.
            c->SetCurrentStatus(Customer::Status::isEating);
            c->TargetStation = engine::Ref<Station>(station);
            c->TargetIntract = engine::Ref<ICustomerIntract>(seat);
            c->targetPosition = seat->Transform().Position();
            c->GetObject().SetPosition(seat->CustomerEndPointTransform().Position());
            c->CarryingAnimation();
            // Standing inside the seat's volume, the customer is seated by it at the next physics step.
            c->EnableAgent(true);
        }
        // Nobody could be seated: the table must not stay reserved for customers that never come.
        if (reseated == 0)
            block->IsTargeted = false;
    }
}

void CustomerManager::ProcessSingleCustomer(FoodType foodType)
{
    // Seats just the head of the line at the table's first seat, outside the loop. It asks for a
    // free, clean table but not for a full group or a head that has arrived, and it neither pays
    // the VIP bonus nor counts towards the income report.
    BlockManager* blocks = BlockManager::Instance.Get();
    Block* table = blocks != nullptr ? blocks->GetFreeAndCleanBlock(foodType) : nullptr;
    std::vector<engine::Ref<Customer>>& line = customersDicQ[foodType];
    if (table == nullptr || line.empty() || line.front().Get() == nullptr)
        return;
    table->IsTargeted = true;
    Customer* head = line.front().Get();
    line.erase(line.begin());
    head->IsBusy = true;
    Station* station = table->GetStation();
    GeneralCustomerIntract* seat
        = station != nullptr && !station->customerDestinations.empty() ? station->customerDestinations[0].Get() : nullptr;
    if (!head->IsVIP && !head->IsCheckedOut()) {
        head->SetCurrentStatus(Customer::Status::IsGoingToTable);
        head->GenerateMoney(false);
    }
    head->SetDestination(Customer::WalkMode::Carrying, station, seat, false);
    head->ResetDelay();
    if (const CustomerManagerData* data = GetManagerData(foodType)) {
        if (engine::ParticleSystem* fx = data->moneyVFX.Get())
            fx->Play();
    }
    RecalculateCustomersQPositions(foodType, -1);
}

void CustomerManager::CheckOutTableCustomers(const Station& station)
{
    // Walks a copy, so a checkout that changes the list cannot upset the loop. Only guests eating
    // at this station or on their way to it are checked out; those in another state are left
    // alone.
    for (const engine::Ref<Customer>& ref : std::vector<engine::Ref<Customer>>(allCustomers)) {
        Customer* c = ref.Get();
        if (c == nullptr || c->TargetStation.Get() != &station)
            continue;
        if (c->CurrentStatus() == Customer::Status::isEating || c->CurrentStatus() == Customer::Status::IsGoingToTable)
            c->CheckItOut();
    }
}

// Night and morning.

void CustomerManager::RecallCustomers()
{
    StopRoutine(recallRoutine);
    recallRoutine = StartRoutine(RecallRoutine());
}

engine::Routine CustomerManager::RecallRoutine()
{
    // Copied, as the list of lines may change while we wait. One recall runs at a time (a new one stops the last),
    // so the copy keeps its room from one night to the next.
    recallFoodTypes.assign(foodTypes.begin(), foodTypes.end());
    // The loops are stopped one at a time, kRecallStep apart. With three food types, customers are
    // sent off only after three such waits.
    for (FoodType type : recallFoodTypes) {
        StopRoutine(customerProcessCoroutines[type]);
        co_await engine::WaitSeconds(kRecallStep);
        if (const CustomerManagerData* data = GetManagerData(type)) {
            if (engine::Object* sign = data->noSeatImage.Get())
                sign->SetActive(false);
        }
    }
    activeProcess = false;
    recallCustomers.assign(allCustomers.begin(), allCustomers.end());
    for (const engine::Ref<Customer>& ref : recallCustomers) {
        Customer* c = ref.Get();
        // Customers still at the entrance have not come in, so there is nothing to check out.
        if (c != nullptr && c->CurrentStatus() != Customer::Status::Entrance)
            c->CheckItOut();
    }
    if (DeliveryCustomer* delivery = deliveryCustomer.Get())
        delivery->CheckItOut();
    // Emptied after the checkouts, so the morning starts with no leftover entries in any line.
    for (auto& [type, line] : customersDicQ)
        line.clear();
    if (!RemoteConfigManager::DaySystemV2Enabled())
        co_return;
    // Rebuilt on each recall and read by ActiveCustomerProcess in the morning. Workers are listed
    // before the goHomeOnNight test, so the morning also visits those who kept working.
    assistants.clear();
    for (Assistant* worker : GetWorld().FindAll<Assistant>(false)) {
        assistants.emplace_back(worker);
        if (!worker->goHomeOnNight)
            continue;
        // Only Zone1 workers go out; those of other zones rest inside, and the morning code uses
        // the same split to undo it.
        if (worker->workingZone != ZoneName::Zone1) {
            worker->isResting = true;
            worker->GoToRestPosition();
        } else {
            worker->GoOut();
        }
    }
}

void CustomerManager::ActiveCustomerProcess()
{
    // A recall still stopping the lines one by one would otherwise stop the lines just restarted, and the day
    // would run without customers.
    StopRoutine(recallRoutine);
    // Set before the loops start, as a loop that finds it false only waits and tries again.
    activeProcess = true;
    // False skips the reseating of saved tables, which belongs to the first start.
    StartCustomerProcess(false);
    if (!RemoteConfigManager::DaySystemV2Enabled())
        return;
    for (const engine::Ref<Assistant>& ref : assistants) {
        Assistant* worker = ref.Get();
        if (worker == nullptr)
            continue;
        if (worker->workingZone != ZoneName::Zone1) {
            worker->isResting = false;
            worker->SetBlockTarget(nullptr);
        } else {
            worker->ComeIn();
        }
    }
}

// Special customers.

int CustomerManager::QSpecialCustomerInterval() const
{
    // The wait is looked up by how many such customers have come so far, a count kept in the
    // saves, so it can differ from one visit to the next.
    return RemoteConfigManager::IntervalAt(
        RemoteConfigManager::QueueSpecialCustomerCooldown(), PlayerPrefsManager::OfRun().QSpecialCustomerCount());
}

int CustomerManager::TableSpecialCustomerInterval() const
{
    return RemoteConfigManager::IntervalAt(
        RemoteConfigManager::TableSpecialCustomerCooldown(), PlayerPrefsManager::OfRun().TableSpecialCustomerCount());
}

void CustomerManager::ResetQSpecialCustomer()
{
    qSpecialCustomerTimer = 0.0f;
    // Cleared before the recalculation, which would otherwise still stop at the old index. With -1
    // the whole line closes up.
    QSpecialCustomerIndex = -1;
    RecalculateCustomersQPositions(FoodType::Burger, -1);
}

void CustomerManager::ResetTableSpecialCustomer()
{
    tableSpecialCustomerTimer = 0.0f;
    IsTableCustomerActive = false;
}

void CustomerManager::SpecialCustomerChecks(FoodType foodType, int seats)
{
    PlayerPrefsManager& saves = PlayerPrefsManager::OfRun();
    // An empty cooldown list means that kind of special customer does not come.
    const bool queueListed = !RemoteConfigManager::QueueSpecialCustomerCooldown().empty();
    const bool tableListed = !RemoteConfigManager::TableSpecialCustomerCooldown().empty();
    const std::vector<engine::Ref<Customer>>& line = customersDicQ[foodType];
    // Only one kind of special customer is allowed at a time, so an active or pending table
    // customer rules this one out. The line must be longer than the group: with 2 seats it takes 3
    // in line, and entry 2, the first one behind the group, is converted.
    if (queueListed && RemoteConfigManager::ActiveQueueSpecialCustomer() && foodType == FoodType::Burger
        && QSpecialCustomerIndex < 0 && seats >= 2 && !IsTableCustomerActive && !CanActiveTableSpecialCustomer
        && qSpecialCustomerTimer > static_cast<float>(QSpecialCustomerInterval())
        && static_cast<int>(line.size()) > seats) {
        Customer* behind = line[static_cast<size_t>(seats)].Get();
        if (behind != nullptr && behind->CurrentStatus() == Customer::Status::InQ) {
            behind->ConvertToQSpecialCustomer();
            // A set index also blocks further special customers of both kinds until
            // ResetQSpecialCustomer clears it and restarts the timer.
            QSpecialCustomerIndex = seats;
            saves.SetQSpecialCustomerCount(saves.QSpecialCustomerCount() + 1);
        }
    }
    // This runs after the queue check, so a queue special customer made in the same pass already
    // prevents it.
    if (tableListed && RemoteConfigManager::ActiveTableSpecialCustomer() && !IsTableCustomerActive
        && QSpecialCustomerIndex < 0 && tableSpecialCustomerTimer > static_cast<float>(TableSpecialCustomerInterval())) {
        CanActiveTableSpecialCustomer = true;
        saves.SetTableSpecialCustomerCount(saves.TableSpecialCustomerCount() + 1);
    }
}

} // namespace game
