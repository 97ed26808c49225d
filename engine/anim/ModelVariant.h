#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class ComponentType;

// Which of a model's visual variants shows (a table's upgrade look, a skin), as state the renderer may show.
class ModelVariant final : public Component {
public:
    static void Describe(ComponentType<ModelVariant>& type);

    // Selects a variant; an index outside the list is clamped into it.
    void SetIndex(int value);
    int Index() const { return index; }
    // The name of the shown variant; empty without variants.
    const std::string& Current() const;

    std::vector<std::string> variants; // Names of the variants, in index order.
    int index = 0;                     // The variant shown at start.
};

} // namespace engine
