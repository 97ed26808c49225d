#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The clean bot's upgrade stand on the floor: a trigger volume that shows the clean bot's upgrade view while the
// player stands on it, queued on the HUD like the upgrade panel (the player stops while it heads the queue). The clean
// bot's track shows the stand only once the player has cleaned a floor by hand and some level can still rise.
class CleanBotUpgradeStation final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBotUpgradeStation>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Object> cleanBotUpgradePanel; // The HUD's clean-bot upgrade view; may be null (nothing opens).
};

} // namespace game
