#pragma once

#include <map>
#include <vector>

#include "core/GameTypes.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Animator;
class ParticleSystem;
template <typename R>
class RecordType;
} // namespace engine

namespace game {

class Assistant;
class Block;
class Customer;
class DeliveryCustomer;
class GeneralProducerMachine;
class Station;

// The scene objects of one customer line.
struct CustomerManagerData final {
    static void Describe(engine::RecordType<CustomerManagerData>& type);

    engine::Ref<Station> customerQStation;          // The line; the end point of its first seat is place 0.
    engine::Ref<Station> entrance;                  // Where customers of this line are made and go home to.
    engine::Ref<engine::Animator> receptionist;     // Bows after each seating; may be null.
    engine::Ref<engine::Object> noSeatImage;        // The no-free-table sign; may be null.
    engine::Ref<engine::Object> dustyFloorImage;    // The dusty-floor sign; may be null.
    engine::Ref<engine::ParticleSystem> moneyVFX;   // Plays at each seating; may be null.
};

// Spawns and dispatches the regular customers. It keeps a pool of customers and a line per food type, and runs one
// loop per food type that, every 0.6 s, walks an idle customer to the end of its line and, when a free clean table
// of that food type has as many waiting customers standing at their places as it has seats, seats them one every
// 0.6 s, each paying as it leaves the line. Seating waits while the floor is dusty, at night and before the cashier
// is built. At the first pass it seats again the tables that had eating customers when the game was left; it recalls
// everybody at night and resumes in the morning. Now and then a customer turns special (talking on the phone in the
// burger line, or asleep at its table) and blocks service until the player frees it.
class CustomerManager final : public engine::Component {
public:
    static inline engine::StaticInstance<CustomerManager> Instance;

    static void Describe(engine::ComponentType<CustomerManager>& type);
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    const CustomerManagerData* GetManagerData(FoodType foodType) const;
    // Grows every pool to its food type's seat count; pools never shrink.
    void InitCustomers(bool isFirstInit);
    // (Re)starts one loop per food type; with firstInit the first pass seats the saved tables again.
    void StartCustomerProcess(bool firstInit);
    Customer* CreateNewCustomer(FoodType foodType);
    Customer* GetFreeCustomer(FoodType foodType);
    void SendFreeCustomerToQ(FoodType foodType);
    engine::Vec3 GetCustomerTargetPositionInQ(int index, FoodType foodType) const;
    engine::Vec3 GetCustomerTargetPositionInQ(FoodType foodType) const;
    void RecalculateCustomersQPositions(FoodType foodType, int servedCustomerIndex);
    void RemoveFromCustomerQ(const Customer& customer, FoodType foodType);
    // Seats the head of the line at once (the tutorial's manual service).
    void ProcessSingleCustomer(FoodType foodType);
    void CheckOutTableCustomers(const Station& station);
    void RecallCustomers();
    void ActiveCustomerProcess();

    // Special customers.
    int QSpecialCustomerInterval() const;
    int TableSpecialCustomerInterval() const;
    void ResetQSpecialCustomer();
    void ResetTableSpecialCustomer();

    const std::vector<engine::Ref<Customer>>& Line(FoodType foodType) const;
    const std::vector<engine::Ref<Customer>>& Pool(FoodType foodType) const;

    // Scene fields.
    std::vector<FoodType> foodTypes;                  // The lines, in order; index 0 is the first line.
    std::vector<CustomerManagerData> managerData;     // One per entry of foodTypes.
    std::vector<engine::TemplateRef> customersPrefab; // Customer templates; each new customer uses a random one.
    int maxQCount = 10;                               // Places of each line.
    engine::Ref<Block> cashier;                       // Seating waits until its building is bought; null: no cashier.
    engine::Ref<engine::Object> customersParent;      // Parent of every customer object.
    engine::Ref<GeneralProducerMachine> extraFoodProducer; // The first line's extra-food machine; null: none.
    engine::TemplateRef deliveryCustomerPrefab;       // Made at the first line's entrance unless the scene has one.
    engine::Ref<Station> deliveryCustomerStation;     // Where the delivery customer orders; may be null.
    engine::Color normalCustomerMat { 0.95f, 0.75f, 0.55f, 1.0f }; // Body colour of a normal customer.
    engine::Color specialCustomerMat { 0.6f, 0.3f, 0.9f, 1.0f };   // Body colour of a special customer.

    // Run-time state.
    std::vector<engine::Ref<Customer>> allCustomers;
    std::vector<engine::Ref<Assistant>> assistants; // The cleaners found at the last night recall.
    bool activeProcess = true;
    engine::Ref<Customer> customerExtraFood;
    engine::Ref<DeliveryCustomer> deliveryCustomer; // The restaurant's one delivery customer; may be null.
    int customersCount = 0;
    float extrafoodActiveCounter = 0.0f;
    int QSpecialCustomerClampedIndex = 0;
    float qSpecialCustomerTimer = 0.0f;
    float tableSpecialCustomerTimer = 0.0f;
    int QSpecialCustomerIndex = -1;
    bool IsTableCustomerActive = false;
    bool CanActiveTableSpecialCustomer = false;

    static constexpr float customerProcessDelay = 0.6f;
    static constexpr float customerExtraFoodDeliverDelay = 0.2f;
    static constexpr float kFirstWait = 2.0f;
    static constexpr float kRecallStep = 1.0f;
    static constexpr float kPlaceSpacing = 0.9f;

private:
    engine::Routine CustomerProcess(FoodType foodType, bool isFirstInit);
    // The first line's head gets an extra-food order, filled from the machine's rack (and by the player); the
    // line's loop waits here until the order is complete. Nothing when extra food is off or not yet due.
    engine::Routine ServeExtraFood(FoodType foodType);
    void OnRemoteReady();
    void MakeDeliveryCustomer();
    engine::Routine RecallRoutine();
    engine::RoutineHandle recallRoutine;
    void ReseatSavedTables(FoodType foodType);
    // The special-customer step of a seating pass for a table of `seats` seats.
    void SpecialCustomerChecks(FoodType foodType, int seats);
    void SeatOne(Customer& customer, Block& table, int seat, bool payVipBonus, FoodType foodType);
    void CountSeating();
    static bool FloorIsDirty();
    bool CashierIsBuilt() const;

    std::map<FoodType, std::vector<engine::Ref<Customer>>> customersByFoodType;
    // The lines, head first. Each holds at most maxQCount customers, and its room is taken in Awake.
    std::map<FoodType, std::vector<engine::Ref<Customer>>> customersDicQ;
    std::map<FoodType, engine::RoutineHandle> customerProcessCoroutines;
    std::map<FoodType, engine::Quat> rotationOffset;
    engine::SubscriptionId remoteReady;
    // The night recall's copies of the lines' order and of the customers, kept for their room between nights.
    std::vector<FoodType> recallFoodTypes;
    std::vector<engine::Ref<Customer>> recallCustomers;
};

} // namespace game
