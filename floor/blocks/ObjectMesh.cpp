#include "floor/blocks/ObjectMesh.h"

#include <algorithm>

#include "engine/anim/ModelVariant.h"
#include "engine/scene/RecordType.h"

namespace game {

void ObjectMesh::Describe(engine::RecordType<ObjectMesh>& type)
{
    type.Field("meshFilter", &ObjectMesh::meshFilter).Field("meshes", &ObjectMesh::meshes);
}

void ObjectMesh::SetMeshIndex(int index) const
{
    engine::ModelVariant* slot = meshFilter.Get();
    if (slot == nullptr || meshes.empty())
        return;
    const std::string& look = meshes[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(meshes.size()) - 1))];
    const auto found = std::find(slot->variants.begin(), slot->variants.end(), look);
    if (found == slot->variants.end()) {
        // A look the slot does not list yet joins it, so scene data may name looks on the handler alone.
        slot->variants.push_back(look);
        slot->SetIndex(static_cast<int>(slot->variants.size()) - 1);
        return;
    }
    slot->SetIndex(static_cast<int>(found - slot->variants.begin()));
}

} // namespace game
