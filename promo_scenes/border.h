#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// Marks the edge of a staged scene's set (the walls the camera frames); it does nothing by itself.
class border final : public engine::Component {
public:
    static void Describe(engine::ComponentType<border>& type);
};

} // namespace game
