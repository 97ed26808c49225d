#pragma once

#include "core/GameTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// A zone's volume: whatever meets it is taken to be the player, and the player's current zone becomes this one. The
// volume tells the player from everyone else by layer, not by tag: only colliders on its contact layers count, and
// the player's volumes are the only ones on the player layer, so customers and cleaners walking through never move
// the player's zone.
class ZoneCollider final : public engine::Component {
public:
    static constexpr int kPlayerLayer = 8; // The layer of the player's body and volumes.

    static void Describe(engine::ComponentType<ZoneCollider>& type);
    void OnTriggerEnter(engine::Collider& other) override;

    ZoneName currentZone = ZoneName::Zone1;
    // Layers whose colliders change the zone; the player layer unless the scene says otherwise.
    engine::LayerMask contactLayers = engine::LayerBit(kPlayerLayer);
};

} // namespace game
