#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class ComponentType;
// The engine demo's marker: walks on the ground as the on-screen joystick or the arrow and WASD keys say, screen-up
// being away from the camera, and stays inside its bounds.
class DemoMover final : public Component {
public:
    static void Describe(ComponentType<DemoMover>& type);
    void Update() override;

    float speed = 4.0f;            // Units a second at full deflection.
    Vec2 bounds { 5.5f, 3.5f };    // Half extents (x, z) of the area around the origin it keeps to.
};

} // namespace engine
