#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A coin piece on the floor: the player picks it up by walking over it (not within 0.3 s of its making), a magnet
// pulls it to the player. A collected piece is gone for good.
class CollectableMoney final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CollectableMoney>& type);

    void Awake() override;
    // A piece switched off is gone: it removes its own object.
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool PauseSFX = false; // No pick-up sound (set by the scene or the opening clean-up).

private:
    void EnableCollider();
    bool isTaken = false;
};

} // namespace game
