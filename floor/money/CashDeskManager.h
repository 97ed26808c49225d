#pragma once

#include <deque>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Animator;
class Object;
} // namespace engine

namespace game {

class Block;
class CashDeskPlayerIntract;
class Customer;
class Station;

// The cash desk: a queue of customers and the checkout that turns a customer's value into coins. Customers that
// touch the desk join the queue once each; the checkout serves only a head marked as having reached the desk.
class CashDeskManager final : public engine::Singleton<CashDeskManager> {
public:
    static void Describe(engine::ComponentType<CashDeskManager>& type);
    static constexpr float kQueueSpacing = 0.6f;

    void Awake() override;

    engine::Vec3 GetCustomerTargetPositionInCashDeskQ(int index) const;
    engine::Vec3 GetCustomerTargetPositionInCashDeskQ() const;
    void RecalculateCustomersPositions();
    // Appends the customer unless it already waits in the queue.
    void Enqueue(Customer& customer);
    bool IsCashierActive() const;

    engine::Ref<engine::Object> moneyTransform;
    engine::Ref<Block> cashier; // The cashier's block; the cashier works once it is bought.
    engine::Ref<engine::Animator> cashierAnim;
    std::deque<engine::Ref<Customer>> customerQ;

private:
    engine::Ref<Station> station;
    engine::Ref<CashDeskPlayerIntract> playerInteract;
};

} // namespace game
