#pragma once

#include "engine/paint/ChannelCounter.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// Points its painted-share counter at whichever dust layer it touches (a volume tagged "DustyFloor" on a layer of
// the restaurant's dusty floor), for displays set up in the scene. Nothing in the game reads the counter and no
// shipped display watches one, so no shipped scene carries it.
class DustyFloorDetector final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DustyFloorDetector>& type);

    void OnTriggerEnter(engine::Collider& other) override;

    engine::ChannelCounter channelCounter; // Watches the last dust layer touched; nothing before the first.
};

} // namespace game
