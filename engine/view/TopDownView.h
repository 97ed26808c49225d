#pragma once

#include "engine/math/Vector.h"

namespace engine {

class Object;
class World;

// How the renderer looks at the world: straight down onto the ground plane, the screen centred on the point the main
// camera looks at, with the camera's heading as screen-up. A camera that looks down at a slant leans heights towards
// screen-up (by the sine of its tilt), so what stands higher is drawn further up, as the camera would see it; the
// ground itself is not foreshortened. The mapping is affine. Screen points are pixels, origin at the bottom-left.
struct TopDownView final {
    Vec2 screenSize { 1080, 1920 };
    Vec3 center;                       // The ground point at the middle of the screen.
    float unitsPerScreenHeight = 20.0f; // World units from the bottom of the screen to the top.
    float yawDegrees = 0.0f;           // 0: screen-up is +z and screen-right +x.
    float heightLean = 0.0f;           // Screen-up units per unit of height above the centre; 0 straight down.

    float PixelsPerUnit() const { return screenSize.y / unitsPerScreenHeight; }
    Vec3 ScreenUp() const;
    Vec3 ScreenRight() const;
    Vec2 WorldToScreen(Vec3 world) const;
    // The ground point (at height groundY) under a screen point.
    Vec3 ScreenToWorld(Vec2 screen, float groundY = 0.0f) const;
    bool IsOnScreen(Vec2 screen, float marginPixels = 0.0f) const;

    // Seen from a camera object: a camera looking down is centred where its view meets the ground (height 0);
    // an orthographic camera spans twice its size, a perspective one 2 d tan(fov / 2) at its distance d from that
    // point.
    static TopDownView FromCamera(const Object& camera, bool orthographic, float orthographicSize, float fieldOfView,
        Vec2 screenSize);
    // Through the world's main camera (Camera::Main(), else an object tagged "MainCamera" seen as a 60-degree
    // camera); with none, centred on the origin, 20 units high.
    static TopDownView Main(const World& world, Vec2 screenSize);
    // The same at the current Screen size.
    static TopDownView Main(const World& world);
};

} // namespace engine
