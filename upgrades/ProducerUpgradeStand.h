#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The floor spot of a producer's upgrade: while the player stands on it, the producer label's two buy buttons show
// on the screen; stepping off (or the spot hiding once the producer is at its top) takes them away. The label itself,
// with the level and the price, stays in view over the producer.
class ProducerUpgradeStand final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ProducerUpgradeStand>& type);

    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Object> buttons; // The label's buy buttons, hidden until the player steps on; may be null.
};

} // namespace game
