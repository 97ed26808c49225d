#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Image;
class NavAgent;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class Block;
class FoodHandler;
class ICustomerIntract;
class NormalCustomerRequestHandler;
class Station;
class VIPCustomerRequestHandler;

// One pooled regular customer. The customer manager walks it from its entrance to a place in its food type's line;
// it pays when it leaves the line for a table, eats at its seat, leaves and walks back to the entrance, where it
// waits hidden for its next visit. While it stands in line it now and then complains, with a text bubble or an
// angry puff. A customer that stands still for more than 5 s on its way to a table gives up and leaves; one whose
// way to the line or home is refused by the navigation goes straight back to the pool instead of standing forever.
class Customer final : public engine::Component {
public:
    enum class Status { Entrance = 0, IsGoingToQ, InQ, IsGoingToTable, isEating, CheckedOut, Toilet };
    enum class WalkMode { NormalWalk = 0, Carrying, ToiletWalk };

    static constexpr int OriginalCustomerEatTime = 15; // Seconds of a meal.
    static constexpr float MaxWaitTimeInQ = 10.0f;      // Seconds between two reaction checks in line.
    static constexpr float isGoingToTableMaxTime = 5.0f; // Seconds standing still on the way to a table.
    // A reaction text shows somewhere in the restaurant; at most one shows at a time. Cleared at every restaurant
    // scene start and when the bubble hides.
    static inline bool TextPopIsActive = false;

    static void Describe(engine::ComponentType<Customer>& type);
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // Starts a walk to the seat `targetIntract` of `targetStation`, or to `targetPosition` when no seat is given.
    void SetDestination(WalkMode walkMode, Station* targetStation, ICustomerIntract* targetIntract, bool goToGate,
        std::optional<engine::Vec3> targetPosition = std::nullopt);
    // A station's volume reports arrival: the entrance ends the visit, a table or sun bed starts the meal.
    void Act(StationType serviceType);
    void EnableAgent(bool enable);
    // Leaves: a table special customer stays unless forced; otherwise the customer walks home (or to a toilet).
    void CheckItOut(bool isforced = false, bool fromToilet = false);
    bool IsCheckedOut() const { return Checkout; }
    // Pays the customer profit (1.5 times on a VIP table, cut to an integer) into the coins, saved at once.
    void GenerateMoney(bool isVipTable);
    // Arms the return to the full meal time 15 s from now (manual seating of the tutorial).
    void ResetDelay();
    void OnUpgradeSpeed();
    void ChangeStyle() { }
    void PlayAngryVFX();

    // Special customers (see CustomerManager).
    void ConvertToQSpecialCustomer();
    void ConvertToTableSpecailCustomer();
    void ConvertToNormalCustomer(bool giveMoney);
    void GetUp();

    Status CurrentStatus() const { return currentStatus; }
    void SetCurrentStatus(Status status) { currentStatus = status; }
    bool IsModelShown() const;
    void ShowModel(bool show);
    void ShowTray(bool show);
    engine::NavAgent* Agent() const;
    int EatTime() const { return eatTime; }
    int Profit() const { return profit; }
    FoodType GetFoodType() const { return foodType; }
    void SetFoodType(FoodType type);
    NormalCustomerRequestHandler* RequestHandler() const;
    bool HasRequest() const;

    // Poses.
    void IdleAnimation();
    void WalkAnimation();
    void CarryingAnimation();
    void IdleCarryAnimation();
    void ToiletWalkingAnimation();
    void SitTableAnimation();
    void EatAnimation();
    void Lay1Animation();
    void ToiletSittingAnimation();
    void PhoneTalkingAnimation();
    void NapAnimation();
    void GetUpAnimation();

    // Scene fields (the customer template).
    engine::Ref<engine::Animator> anim;                  // Its object is the visible model.
    engine::Ref<FoodHandler> foodHandler;                // The tray; may be null.
    engine::Ref<NormalCustomerRequestHandler> requestHandler; // The extra-food order; may be null.
    std::vector<engine::Ref<engine::ParticleSystem>> angryVFX;
    engine::Ref<engine::ParticleSystem> talkingVFX;
    engine::Ref<engine::ParticleSystem> sleepingVFX;
    engine::Ref<engine::Object> arrowTut;                // Marker over a special customer; may be null.
    engine::Ref<engine::Image> eatProgress;              // The meal ring's fill.
    engine::Ref<engine::Object> eatProgressContainer;    // The meal ring, shown while eating.
    engine::Ref<engine::Object> reactBox;                // The reaction bubble.
    engine::Ref<engine::Text> reactText;                 // Its text.
    int value = 1; // Money pieces the cash desk pays out for this customer.

    // Run-time state.
    engine::Ref<VIPCustomerRequestHandler> vipRequestHandler;
    bool IsBusy = false;              // Taken for a visit; cleared only on return to the entrance.
    bool ReturningToEntrance = true;  // On its way back; set on creation and by every checkout.
    engine::Ref<Station> TargetStation;
    engine::Ref<Block> TargetBlock;   // Table assigned by the manager's seating.
    engine::Ref<ICustomerIntract> TargetIntract; // The seat or toilet it walks to.
    engine::Vec3 targetPosition;
    bool Checkout = false;
    bool ReachedToCashDesk = false;
    bool IsVIP = false;
    bool IsVIPZone = false;
    bool VipCustomerIsAtHead = false;
    ZoneName CurrentZone = ZoneName::Zone1;
    float eatProgressCounter = 0.0f;
    float waitTimeInQ = 0.0f;
    float idleTime = 0.0f;
    engine::Ref<Station> entranceStation;
    bool isQSpecialCustomer = false;
    bool isTableSpecialCustomer = false;
    engine::Ref<Block> toilet;

    static constexpr std::array<std::string_view, 4> normalReactTextList { "LongWait", "ImHungry", "HurryUp",
        "SlowService" };
    static constexpr std::array<std::string_view, 6> dirtyReactTextList { "SoDirty", "LongWait", "ImHungry", "CleanUp",
        "Zelmora", "MessyPlace" };

private:
    engine::Routine TableAct();
    engine::Routine SunbedAct();
    engine::Routine ToiletAct();
    void EntranceAct();
    void ReactionCheck(float dt);
    void ResetCustomerOnError();
    // The navigation refused the way to the line or home: back to the pool at the entrance at once.
    void ReturnToPool();
    void SetAnimBool(std::string_view name, bool v);
    void SetBodyColour(bool special);
    // Writes the food type, status and order on the model's label when they changed.
    void DrawState();
    void SetEatTime(int seconds);

    engine::Ref<engine::NavAgent> agent;
    Status currentStatus = Status::Entrance;
    FoodType foodType = FoodType::Burger;
    int eatTime = OriginalCustomerEatTime;
    int profit = 0;
    engine::RoutineHandle stay;
    bool endingMealAtTable = false;
    int drawnState = -1; // Status and order last written on the model's label. // Set while the checkout that ends a meal at a table runs.
    engine::SubscriptionId speedSubscription;
};

} // namespace game
