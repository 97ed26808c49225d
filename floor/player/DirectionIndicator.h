#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// The guide arrow over the player: it points at `target` while staying level at its own height above the player.
class DirectionIndicator final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    engine::Vec3 target; // The point to aim at; its height is replaced by the arrow's own.
    float yOffset = 0.0f; // The arrow's height above its parent, taken on creation.
};

} // namespace game
