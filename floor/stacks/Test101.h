#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

// A pick-up station that lends the player a vacuum while the player stands in it: entering shows the player's
// vacuum and the rope and frees the station's nozzle; leaving hangs the nozzle back on the player's root, hidden.
// The shipped restaurants hand the vacuum over at their dirty zones' vacuum stands instead, so none carries it.
class Test101 final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Test101>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Object> vacObject; // The station's vacuum. May be null.
    engine::Ref<engine::Object> playerVac; // The vacuum model on the player. May be null.
    engine::Ref<engine::Object> obiSolver; // The rope. May be null.
};

} // namespace game
