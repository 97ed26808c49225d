/*
 * Registers the component and names its two fields to the engine; it has no behaviour of its own.
 */
#include "floor/misc/ColorQuadRenderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ColorQuadRenderer);

void ColorQuadRenderer::Describe(engine::ComponentType<ColorQuadRenderer>& type)
{
    type.Field("material", &ColorQuadRenderer::material).Field("meshFilter", &ColorQuadRenderer::meshFilter);
}

} // namespace game
