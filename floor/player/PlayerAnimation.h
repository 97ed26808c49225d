#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// Receives the player model's "FootSteps" animation event. The footstep sound is the player controller's, so the
// event itself does nothing.
class PlayerAnimation final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PlayerAnimation>& type);
    void FootSteps() { }
};

} // namespace game
