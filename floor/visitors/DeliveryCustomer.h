#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Animator;
class Collider;
class NavAgent;
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

class GeneralCustomerIntract;
class Station;
class VIPCustomerRequestHandler;

// The restaurant's delivery visitor. After a remote interval it walks to its delivery spot and orders 10 to 19 of
// the main food against a time limit; a full order is paid once through the reward popup, a timed-out one ends
// with an angry customer going home empty-handed.
class DeliveryCustomer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DeliveryCustomer>& type);
    static inline engine::StaticInstance<DeliveryCustomer> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static int WaitForOrderSeconds();
    static int IntervalSeconds();
    static bool TutShown();

    void CustomerReachedToDeliveryPos();
    void EntranceAct();
    void CheckItOut();
    void SetDestination(Station* targetStation, GeneralCustomerIntract* targetIntract,
        engine::Vec3 targetPosition);
    void ResetIntervalTimer();
    void DeactiveTimerBox();
    void OnAngryCustomerZoomed();
    void AfterAngryAnim();
    void PlayAngryVFX();

    // The order is full (and was made).
    bool IsOrderCompleted() const;
    // The reward of this order may still be paid: it is full, not yet paid, and the customer is not leaving.
    bool CanCollect() const;
    // Marks the order paid; false when it was already paid or cannot be.
    bool TryCollect();

    std::vector<engine::Ref<engine::ParticleSystem>> angryVFX;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Object> arrowTut;
    engine::Ref<Station> deliveryStation; // Where it orders; the customer manager's delivery station when unset.
    engine::Ref<Station> entranceStation; // Where it comes from; the first line's entrance when unset.

    engine::Ref<VIPCustomerRequestHandler> vipRequestHandler;
    bool ReturningToEntrance = false;
    bool Checkout = false;
    engine::Ref<Station> TargetStation;
    bool inOrderMode = false;
    bool OrderIsDone = false;
    bool orderCollected = false; // This order's reward has been paid.
    int waitCounter = 0;
    int intervalCounter = 0;

private:
    engine::Routine Process();
    void Tick();
    void ShowModel(bool shown);
    void ShowHud(bool timerBox, bool enabledButton, bool disabledButton);

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<GeneralCustomerIntract> targetIntract;
    engine::Vec3 targetPosition {};
    bool processStarted = false;
    // The ids of the four bools Update sets, in the animator they were taken from (-1, none, until the first
    // Update).
    struct AnimatorIds {
        engine::Ref<engine::Animator> of;
        int carry = -1;
        int idleCarry = -1;
        int walk = -1;
        int idle = -1;
    };
    AnimatorIds animatorIds;
};

} // namespace game
