/*
 * Registers the component and names its one reference field to the engine; no behaviour is
 * attached to it.
 */
#include "floor/misc/GetMeshRenderer.h"

#include "engine/anim/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GetMeshRenderer);

void GetMeshRenderer::Describe(engine::ComponentType<GetMeshRenderer>& type)
{
    type.Field("meshRenderer", &GetMeshRenderer::meshRenderer);
}

} // namespace game
