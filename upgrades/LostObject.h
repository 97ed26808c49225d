#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class RotatorX;

// A hidden object the player finds: touched, its spinner starts and it flies up to the HUD's lost-object counter,
// where it counts one. An object without a spinner flies all the same.
class LostObject final : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsFlying() const;

private:
    engine::Ref<RotatorX> spinner;
    bool isFlying = false;
};

} // namespace game
