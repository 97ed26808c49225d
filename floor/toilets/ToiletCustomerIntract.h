#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "floor/customers/ICustomerIntract.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class Block;
class Customer;
class MoneyGenerator;
class Station;
class TrashGenerator;

// The seat of a toilet. A customer sent here uses it while it is clean and pays into its money pile on leaving;
// after the block's permitted uses it is dirty and must be washed like a table before anyone can use it again. A
// customer who finds it dirty leaves angry.
class ToiletCustomerIntract final : public engine::Component, public ICustomerIntract {
public:
    static void Describe(engine::ComponentType<ToiletCustomerIntract>& type);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Object& Transform() const override { return GetObject(); }
    engine::Object& CustomerEndPointTransform() const override;
    Station* GetStation() const override;

    // The toilet needs washing.
    void CallServiceRequired();
    TrashGenerator* TrashGen() const;
    bool ServiceIsReset() const { return serviceIsReset; }

    engine::Ref<engine::Object> customerEndPointTransform;
    engine::Ref<MoneyGenerator> moneyGenerator;
    bool isVIP = false;

private:
    void ShowDirt(bool shown);

    engine::Ref<Block> block;
    bool serviceIsReset = true;
    engine::Ref<engine::Collider> targetedCustomer;
    engine::Ref<Customer> customer;
};

} // namespace game
