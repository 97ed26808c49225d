#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// Receives the visitors' models' "FootSteps" animation event; it does nothing.
class NPCAnimation final : public engine::Component {
public:
    static void Describe(engine::ComponentType<NPCAnimation>& type);
    void FootSteps() { }
};

} // namespace game
