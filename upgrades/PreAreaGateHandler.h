#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// A gate a restaurant may hold at its edge, meant to take the player to the pre-area. The game has no pre-area to
// open yet, so crossing it leaves play as it is: the player is never stopped for a load that does not come. No
// shipped restaurant carries one.
class PreAreaGateHandler final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    void GoToPreArea();
};

} // namespace game
