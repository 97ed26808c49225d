#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The three-dimensional map's drag camera: a finger dragged across the screen turns the object's yaw and pitch,
// within limits. The map reads only whether the current finger has moved the camera, so that lifting a drag over a
// restaurant does not open it.
class CameraUIMove final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CameraUIMove>& type);

    void Update() override;

    // False from the moment a finger touches the screen; true once that finger's drag has moved the camera, until
    // the next touch.
    bool IsDragged() const { return isDragged; }

    float sensitivity = 0.1f;   // Degrees per pixel dragged.
    float minPitch = 30.0f;     // Degrees.
    float maxPitch = 80.0f;     // Degrees.
    float minYaw = -40.0f;      // Degrees.
    float maxYaw = 40.0f;       // Degrees.
    float dragThreshold = 8.0f; // Pixels a finger moves before the drag counts.

private:
    bool isDragged = false;
};

} // namespace game
