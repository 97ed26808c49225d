#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class TrashGenerator;

// Puts a table back on its usual washing rule: it no longer asks for washing as soon as it is free. The scene calls MakeUnImmediate.
class MakeTrashGeneratorUnImmediate final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MakeTrashGeneratorUnImmediate>& type);

    void MakeUnImmediate();

    engine::Ref<TrashGenerator> trashGen; // The table; null does nothing.
};

} // namespace game
