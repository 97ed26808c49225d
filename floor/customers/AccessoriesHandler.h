#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TemplateRef.h"

namespace game {

// Gives its object one accessory, a copy of a template chosen at random. The shipped visitors are drawn as one
// picture each, with nothing to wear, so no shipped scene carries it.
class AccessoriesHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AccessoriesHandler>& type);
    void Start() override;

    std::vector<engine::TemplateRef> objects;
};

} // namespace game
