#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// A rendering workaround of the original platform; here it draws nothing (a random-coloured quad over the view would only hide the game).
class ColorQuadRenderer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ColorQuadRenderer>& type);
    std::string material;                  // Kept for the scene; unused.
    engine::Ref<engine::Object> meshFilter; // Kept for the scene; unused.
};

} // namespace game
