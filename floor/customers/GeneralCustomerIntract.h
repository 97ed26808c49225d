#pragma once

#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/scene/BindingList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "floor/customers/ICustomerIntract.h"

namespace game {

class Block;
class Customer;
class TableFoodHandler;

// One seat of a table or sun bed. When the customer sent to this very seat arrives it is seated: the block turns
// busy, the customer starts its meal and glides onto the seated pose, and the table starts making trash a second
// later. When it leaves, the table is freed once nobody sits at it any more and waits to be washed, and the chair
// is pushed aside. A customer that only brushes the seat on its way to another one is not seated here. While a
// customer sits, the seat's food display shows what it eats: the table's dish and the extra food of its order, or a
// VIP customer's stack of VIP dishes.
class GeneralCustomerIntract final : public engine::Component, public ICustomerIntract {
public:
    static void Describe(engine::ComponentType<GeneralCustomerIntract>& type);
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Object& Transform() const override { return GetObject(); }
    engine::Object& CustomerEndPointTransform() const override;
    Station* GetStation() const override;
    Block* GetBlock() const;

    // The customer seated here; null while the seat is free.
    Customer* SeatedCustomer() const;
    // Customers seated anywhere at the block, counted over its station's seats.
    static int SeatedAt(const Block& block);
    // Switches the table's trash making on (run 1 s after a customer sits down).
    void Active();

    engine::Ref<engine::Object> customerEndPointTransform; // Seated pose; null uses the seat's own object.
    bool setCustomerAsChild = false;  // The seated customer becomes a child of the seated pose.
    engine::Ref<TableFoodHandler> tableFoodHandler; // The seat's food display; may be null.
    engine::Ref<engine::Object> chair; // Pushed aside when the customer leaves; may be null.
    engine::BindingList onCustomerEnter;
    engine::BindingList onCustomerExit;

    // The chair's local rotation at creation; the washing puts the chair back to it.
    engine::Quat chairOriginalRotation;

private:
    engine::Ref<Block> block;
    engine::Ref<engine::Collider> targetedCustomer; // The seated customer's collider.
    engine::Ref<Customer> customer;                 // The last customer that touched the seat.
};

} // namespace game
