#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// Holds a mesh renderer reference for the scene; it does nothing itself, so no shipped scene carries it.
class GetMeshRenderer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<GetMeshRenderer>& type);
    engine::Ref<engine::MeshRenderer> meshRenderer;
};

} // namespace game
