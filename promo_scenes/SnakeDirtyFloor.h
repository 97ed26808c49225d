#pragma once

#include <memory>
#include <vector>

#include "engine/paint/ChannelCounter.h"
#include "engine/paint/PaintLayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The dirty floor of the vacuum-snake scene: a paint grid of sizeX x sizeZ centred on its object, fully dirty at
// start. Every frame each active cleaner (the vacuum's collecting volumes) clears a disc of cleanRadius under it, so
// a full vacuum, whose volume is off, cleans nothing. The dirt left (the painted share of channel "alpha", 1 at
// start) is what the snake's head reads, and shows as the tint's alpha.
class SnakeDirtyFloor final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SnakeDirtyFloor>& type);

    void Awake() override;
    void Update() override;

    // The share of the floor still dirty, 0..1.
    float DirtRatio() const { return channelCounter.AlphaShare(); }
    engine::PaintLayer* Layer() const { return layer.get(); }

    float sizeX = 20.0f;       // World units of the grid along x.
    float sizeZ = 12.0f;       // World units of the grid along z.
    float cellsPerUnit = 4.0f; // Grid resolution.
    float cleanRadius = 1.0f;  // Units of the disc each cleaner clears.
    std::vector<engine::Ref<engine::Object>> cleaners; // Clean while active in the scene.
    engine::Ref<engine::MeshRenderer> dirtTint;        // Its alpha follows the dirt left; may be null.

private:
    std::unique_ptr<engine::PaintLayer> layer;
    engine::ChannelCounter channelCounter;
    float shownRatio = -1.0f;
};

} // namespace game
