#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// An endless pulse between its own scale and scaleAxis, scaleInterval seconds each way. What pulses in the shipped
// scenes pulses through its animator or the HUD's own effects, so no shipped scene carries it.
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
