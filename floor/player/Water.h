#pragma once

#include "engine/scene/Component.h"

namespace game {

// A water volume: swimmers ("Swimmer": the player's body; "AssistantSwimmer": a cleaner, found on it or its children)
// are in water while inside; customers ("Customer") also take their swim pose, and leave the water when they leave.
class Water final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
