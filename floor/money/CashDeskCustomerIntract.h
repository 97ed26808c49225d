#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class CashDeskManager;

// The cash desk's customer volume: a customer touching it joins the desk's queue.
class CashDeskCustomerIntract final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CashDeskCustomerIntract>& type);
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<CashDeskManager> manager;
};

} // namespace game
