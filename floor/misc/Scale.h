#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// An endless pulse between its own scale and scaleAxis, scaleInterval seconds each way.
class Scale final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Scale>& type);
    void Start() override;

    engine::Vec3 scaleAxis { 1.1f, 1.1f, 1.1f };
    float scaleInterval = 0.5f;

private:
    void Grow();
    void Shrink();

    engine::Vec3 baseScale { 1, 1, 1 };
};

} // namespace game
