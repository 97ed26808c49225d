#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A tutorial panel that takes its turn on the HUD's popup queue each time its object is enabled; the player stands
// still while it shows.
class TutPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TutPanel>& type);

    void OnEnable() override;

    engine::Ref<engine::Object> panel; // Queued not yet shown; null queues nothing.
};

} // namespace game
