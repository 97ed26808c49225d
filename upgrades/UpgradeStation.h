#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// A floor spot with a trigger volume that opens the upgrade panel while the player stands on it: stepping on opens
// it, stepping off hides it.
class UpgradeStation final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
