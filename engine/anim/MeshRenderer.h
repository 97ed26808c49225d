#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/scene/Component.h"
#include "engine/math/TweenTargets.h"

namespace engine {

template <typename T>
class ComponentType;

// The look of a model as state the renderer may show: its material slots, each a name and a colour with alpha.
// Colour and alpha changes and tweens act on the first slot (the main material); materials can be swapped whole.
class MeshRenderer final : public Component, public ColorTweenTarget {
public:
    static void Describe(ComponentType<MeshRenderer>& type);

    // The main material's colour; white with no material.
    Color MainColor() const;
    void SetMainColor(Color value);
    void SetAlpha(float alpha);

    // The material in a slot, or nullptr past the last one.
    const Material* MaterialAt(size_t index) const;
    // Replaces a slot, adding slots as needed.
    void SetMaterial(size_t index, Material material);
    // Swaps the material asset of a slot by name, keeping its colour.
    void SwapMaterial(size_t index, std::string_view name);

    Color TweenColor() const override { return MainColor(); }
    void SetTweenColor(Color value) override { SetMainColor(value); }

    std::vector<Material> materials; // Slot 0 is the main material.
};

} // namespace engine
