#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// Starts a staged scene with the vacuum on and the player running 1.5 times as fast.
class EnableVacuum final : public engine::Component {
public:
    static void Describe(engine::ComponentType<EnableVacuum>& type);

    void Start() override;
};

} // namespace game
