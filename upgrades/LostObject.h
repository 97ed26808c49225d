#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// A hidden object the player finds: touched, it flies up to the HUD's lost-object counter and counts one.
class LostObject final : public engine::Component {
public:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsFlying() const { return isFlying; }

private:
    bool isFlying = false;
};

} // namespace game
