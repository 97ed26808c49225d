#pragma once

#include "engine/scene/Component.h"

namespace game {

// Turns a buy point's label to the camera once, lying flat: angles (90, 0, z). The game is drawn from straight
// above, where every buy point's sign reads flat on the floor as it stands, so no shipped scene carries it.
class BuilderRotationFixer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BuilderRotationFixer>& type);
    void Start() override;
};

} // namespace game
