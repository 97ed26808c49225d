#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class ModelVariant;
template <typename R>
class RecordType;
} // namespace engine

namespace game {

// One model of a decorated block and its looks, one per decoration choice.
struct ObjectMesh final {
    static void Describe(engine::RecordType<ObjectMesh>& type);

    // Shows look `index` (entry `index` of meshes) on the model; an index past the list shows the last look.
    void SetMeshIndex(int index) const;

    engine::Ref<engine::ModelVariant> meshFilter; // The model's look slot; may be null.
    std::vector<std::string> meshes;              // The looks by choice, by the slot's variant names.
};

} // namespace game
