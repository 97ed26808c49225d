#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CashDeskManager;
class Customer;

// The cash desk's checkout clock: once a second, while no one is being served, the head of the queue is checked
// out if it has reached the desk; its value flies as coins into the desk's money box.
class CashDeskPlayerIntract final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CashDeskPlayerIntract>& type);
    static constexpr float ProcessCustomersInterval = 1.0f;

    void Awake() override;
    void Update() override;
    void ProcessCustomers();
    bool IsProcessingCustomer() const { return isProcessingCustomer; }

private:
    engine::Routine Checkout(engine::Ref<Customer> served, int value);

    engine::Ref<CashDeskManager> cashDeskManager;
    float intervalCounter = 0.0f;
    bool isProcessingCustomer = false;
    engine::Ref<Customer> customer;
};

} // namespace game
