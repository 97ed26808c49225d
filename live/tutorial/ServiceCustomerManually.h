#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The cash desk during the first steps of the tutorial, before a cashier works there: while the player stands in
// its volume, every physics step asks the customer manager to seat the head of the burger line at a free clean
// burger table (nothing when there is none or nobody waits). Anything else that stays inside, a customer in the
// line for one, seats nobody.
class ServiceCustomerManually final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ServiceCustomerManually>& type);

    void OnTriggerStay(engine::Collider& other) override;
};

} // namespace game
