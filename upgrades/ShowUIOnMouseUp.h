#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// A floor spot that goes away once the player stands on it with the finger lifted. The shipped restaurants mark no
// such spot (their buy points wait for the lifted finger themselves), so none carries it.
class ShowUIOnMouseUp final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Routine WaitForRelease();
    engine::RoutineHandle check {};
};

} // namespace game
