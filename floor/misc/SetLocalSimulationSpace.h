#pragma once

#include "engine/scene/Component.h"

namespace game {

// Makes the main camera the simulation space of the particle system on its object. The shipped effects play in
// world space, so no shipped scene carries it.
class SetLocalSimulationSpace final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SetLocalSimulationSpace>& type);
    void Awake() override;
};

} // namespace game
