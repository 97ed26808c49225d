#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// Spins its object about `axis` (in its own space) at a speed drawn once between minSpeed and maxSpeed degrees per
// second, in a random direction when randomizeDirection is set.
class RotatorX final : public engine::Component {
public:
    static void Describe(engine::ComponentType<RotatorX>& type);
    void Awake() override;
    void Update() override;

    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    engine::Vec3 axis { 0, 1, 0 };
    bool randomizeDirection = false;

    float Speed() const { return speed; }
    int Direction() const { return direction; }

private:
    float speed = 0.0f;
    int direction = 1;
};

} // namespace game
