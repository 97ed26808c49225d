#pragma once

#include "engine/scene/Component.h"

namespace game {

// A small quad of a random colour at the origin, meant to keep a mobile renderer's buffers warm. Our renderer needs
// no such help, so it draws nothing: the quad would only be noise, and no shipped scene carries it.
class MemoryFix final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MemoryFix>& type);
};

} // namespace game
