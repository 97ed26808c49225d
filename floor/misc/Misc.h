#pragma once

#include "engine/scene/Component.h"

namespace game {

// An empty marker component; it does nothing, so no shipped scene carries it.
class Misc final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Misc>& type);
};

} // namespace game
