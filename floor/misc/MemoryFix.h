#pragma once

#include "engine/scene/Component.h"

namespace game {

// A rendering workaround of the original platform; here it draws nothing (its random-coloured quad at the origin would only be noise).
class MemoryFix final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MemoryFix>& type);
};

} // namespace game
