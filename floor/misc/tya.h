#pragma once

#include "engine/scene/Component.h"

namespace game {

// An empty marker component; it does nothing, so no shipped scene carries it.
class tya final : public engine::Component {
public:
    static void Describe(engine::ComponentType<tya>& type);
};

} // namespace game
