#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

// A small volume at the bar cleaner's rest point: a second after anything enters, the bar cleaner turns (0.2 s) to
// face its bar.
class BarCleanerRestCollider final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BarCleanerRestCollider>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void Rotate();

    engine::Ref<engine::Object> barCleaner; // The bar cleaner's object; may be null.
};

} // namespace game
