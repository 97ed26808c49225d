#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class DeliveryCustomerFoodProducer;

// The delivery food producer's tutorial hint: once the player carries something in front, the hint moves on to the
// delivery customer's arrow. It sits on the producer's hint box, which the delivery visitor's first arrival shows;
// hidden before it has moved on, it watches again when shown again.
class DeliveryCustomerFoodTableCollider final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DeliveryCustomerFoodTableCollider>& type);
    void Awake() override;
    void OnEnable() override;

    float delay = 1.0f; // Seconds between two looks at the player's front pile.

private:
    engine::Routine Watch();

    engine::Ref<DeliveryCustomerFoodProducer> foodProducer;
    engine::RoutineHandle watching;
    bool isDone = false;
};

} // namespace game
