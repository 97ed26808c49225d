#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// A pulse: every frame the scale becomes the base scale + axis x scaleAmount x |sin((now - t0) x speed)|. While
// paused, t0 follows the clock, so a resumed pulse starts again from its base scale.
class Scaler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Scaler>& type);
    void Start() override;
    void Update() override;

    float speed = 1.0f;
    engine::Vec3 axis { 1, 1, 1 };
    float scaleAmount = 0.1f;
    bool pause = false;

private:
    engine::Vec3 baseScale { 1, 1, 1 };
    float t0 = 0.0f;
};

} // namespace game
