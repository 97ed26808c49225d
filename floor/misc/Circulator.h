#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// Circles round its starting local position: range units away, speed radians per second. No shipped scene has a
// prop that circles, so none carries it.
class Circulator final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Circulator>& type);
    void Start() override;
    void Update() override;

    float range = 0.1f;
    float speed = 10.0f;

private:
    engine::Vec3 centre {};
    float angle = 0.0f;
};

} // namespace game
