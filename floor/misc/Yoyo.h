#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// Swings along axis: offset + MaxRange x sin((now - t0) x speed); while paused, t0 follows the clock.
class Yoyo final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Yoyo>& type);
    void Update() override;

    float offset = 0.0f;
    float MaxRange = 7.0f;
    float speed = 1.0f;
    engine::Vec3 axis { 1, 0, 0 };
    bool pause = false;

private:
    float t0 = 0.0f;
};

} // namespace game
