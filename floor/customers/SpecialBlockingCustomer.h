#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

class Customer;

// The hold ring under a special customer: while the player stands in it the ring fills, and once full (2 s) the
// customer turns normal again and pays ten times the customer profit. Walking away empties the ring.
class SpecialBlockingCustomer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SpecialBlockingCustomer>& type);
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static constexpr float fillSpeed = 0.5f; // Ring fill per second.

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> containerImage;
    bool isPlayerInRange = false;
    float Fill() const { return fill; }

private:
    void FadeTo(float alpha, float seconds);
    engine::Ref<Customer> customer;
    float fill = 0.0f;
};

} // namespace game
