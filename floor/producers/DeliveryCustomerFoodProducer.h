#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "floor/producers/TimedProducer.h"

namespace game {

class Block;

// The producer of the delivery visitor's food, one per scene: a timed producer (see TimedProducer), its level saved
// under the object's name + "_DelProducer_Level". A second one in a scene removes itself. The delivery visitor waits
// for its block to be bought; the HUD's tour button flies the camera to it.
class DeliveryCustomerFoodProducer final : public TimedProducer {
public:
    static void Describe(engine::ComponentType<DeliveryCustomerFoodProducer>& type);
    static inline engine::StaticInstance<DeliveryCustomerFoodProducer> Instance;

    DeliveryCustomerFoodProducer()
        : TimedProducer("_DelProducer_Level")
    {
    }

    void Awake() override;
    void OnDestroy() override;

    // The block on the producer's own object, found on creation; null when it has none.
    engine::Ref<Block> block;
};

} // namespace game
