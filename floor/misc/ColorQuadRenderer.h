#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// A full-view quad of a random colour, meant to keep a mobile renderer's first frame from showing stale memory.
// Our renderer clears every frame, so it draws nothing: the quad would only hide the game, and no shipped scene
// carries it.
class ColorQuadRenderer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ColorQuadRenderer>& type);
    std::string material;                  // Kept for the scene; unused.
    engine::Ref<engine::Object> meshFilter; // Kept for the scene; unused.
};

} // namespace game
