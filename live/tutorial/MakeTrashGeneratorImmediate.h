#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class TrashGenerator;

// Makes a table ask for washing as soon as it is free, empty and unwashed (the tutorial's first wash). The scene calls MakeImmediate.
class MakeTrashGeneratorImmediate final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MakeTrashGeneratorImmediate>& type);

    void MakeImmediate();

    engine::Ref<TrashGenerator> trashGen; // The table; null does nothing.
};

} // namespace game
