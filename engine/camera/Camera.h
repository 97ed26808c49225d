#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class ComponentType;

// A view into the world from its object's position and rotation (looking along the object's +z, +y up). Screen
// points are in pixels from the bottom-left corner, with z the distance in front of the camera along its forward
// axis; viewport points are the same in 0..1. The main camera is the first enabled one tagged "MainCamera".
class Camera final : public Component {
public:
    static void Describe(ComponentType<Camera>& type);
    static constexpr const char* kMainCameraTag = "MainCamera";

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera on an active object tagged "MainCamera" in the running world; null when none.
    static Camera* Main();

    // Width over height: the aspect field when set, else the pixel size's.
    float Aspect() const;
    // The pixel size: the fields when set, else the screen's.
    int PixelWidth() const;
    int PixelHeight() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The world point at the screen point, screen.z units in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The ray from the camera through the screen point (for an orthographic camera, parallel to its forward axis).
    Ray ScreenPointToRay(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const { return ScreenPointToRay(Vec3 { screen.x, screen.y, 0.0f }); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Ray ViewportPointToRay(Vec3 viewport) const;

    float fieldOfView = 60.0f;      // Vertical, degrees, of a perspective camera.
    bool orthographic = false;      // Parallel projection: the view is 2 x orthographicSize units tall.
    float orthographicSize = 5.0f;  // Half the view's height in units, orthographic only.
    float nearClipPlane = 0.3f;     // Units in front of the camera; recorded.
    float farClipPlane = 1000.0f;   // Units in front of the camera; recorded.
    float aspect = 0.0f;            // Width over height; 0 follows the pixel size.
    int pixelWidth = 0;             // Pixels; 0 follows the screen's width.
    int pixelHeight = 0;            // Pixels; 0 follows the screen's height.
};

} // namespace engine
