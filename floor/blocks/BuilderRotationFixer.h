#pragma once

#include "engine/scene/Component.h"

namespace game {

// Turns a buy point's label to the camera once, lying flat: angles (90, 0, z).
class BuilderRotationFixer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BuilderRotationFixer>& type);
    void Start() override;
};

} // namespace game
