#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The producer of the delivery visitor's food. Only its instance exists so far, for the HUD's tour button.
class DeliveryCustomerFoodProducer final : public engine::Component {
public:
    static inline engine::StaticInstance<DeliveryCustomerFoodProducer> Instance;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
