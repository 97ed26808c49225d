#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The parking volume at the clean bot's home. When the bot (tagged "CleanBot") drives in after a run, its navigation
// agent stops, it slides to its parked pose (local zero under its parent) in 0.5 s, then turns straight in 1 s, and
// its collider goes off. During a run, or while the player carries it as the floor washer, the volume does nothing.
class CleanBotRestCollider final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBotRestCollider>& type);
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kTurnSeconds = 1.0f;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
