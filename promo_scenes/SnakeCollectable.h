#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// Marks a loose piece on the vacuum snake's floor. When its volume touches the vacuum head's current collecting
// volume it hands itself to the head (SnakeStackManager::Take, given by the player); a full vacuum leaves it lying,
// and once the vacuum has room again its volume switches back on around the piece, which then enters anew.
class SnakeCollectable final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SnakeCollectable>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
