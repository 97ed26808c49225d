#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

// The delivery customer's volume: the player's front pile touching it opens the reward popup, leaving closes it.
class DeliveryCustomerIntract final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DeliveryCustomerIntract>& type);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
