/*
 * Keeps a list of material slots and routes colour and alpha changes to the first, adding slots
 * when a write needs them.
 */
#include "engine/anim/MeshRenderer.h"

#include <string>
#include <utility>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(ComponentType<MeshRenderer>& type)
{
    type.Field("materials", &MeshRenderer::materials);
    type.Method("SetAlpha", &MeshRenderer::SetAlpha);
}

Color MeshRenderer::MainColor() const
{
    return materials.empty() ? Color::White() : materials.front().color;
}

void MeshRenderer::SetMainColor(Color value)
{
    if (materials.empty())
        materials.push_back(Material {});
    materials.front().color = value;
}

void MeshRenderer::SetAlpha(float alpha)
{
    // Starts from the current colour so that only alpha changes; without materials this creates a
    // white one.
    Color c = MainColor();
    c.a = alpha;
    SetMainColor(c);
}

const Material* MeshRenderer::MaterialAt(size_t index) const
{
    return index < materials.size() ? &materials[index] : nullptr;
}

void MeshRenderer::SetMaterial(size_t index, Material material)
{
    // Writing slot 3 of a one-slot list makes four slots, with default materials in slots 1 and 2.
    if (index >= materials.size())
        materials.resize(index + 1);
    materials[index] = std::move(material);
}

void MeshRenderer::SwapMaterial(size_t index, std::string_view name)
{
    if (index >= materials.size())
        materials.resize(index + 1);
    materials[index].name = std::string(name);
}

} // namespace engine
