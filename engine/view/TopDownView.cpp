/*
 * Turns a camera into a flat, affine mapping between world points and screen pixels. Main picks
 * the camera and FromCamera reduces it to a centre, a yaw, a height lean and a scale;
 * WorldToScreen and ScreenToWorld then use only those values, so a view is a snapshot that does
 * not follow later camera moves.
 */
#include "engine/view/TopDownView.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/math/Quat.h"
#include "engine/view/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
constexpr float kDefaultFieldOfView = 60.0f;
constexpr float kMinUnits = 0.5f;
} // namespace

Vec3 TopDownView::ScreenUp() const
{
    // At yaw 90 screen-up is +x and screen-right is -z.
    float r = yawDegrees * math::kDeg2Rad;
    return { std::sin(r), 0.0f, std::cos(r) };
}

Vec3 TopDownView::ScreenRight() const
{
    float r = yawDegrees * math::kDeg2Rad;
    return { std::cos(r), 0.0f, -std::sin(r) };
}

Vec2 TopDownView::WorldToScreen(Vec3 world) const
{
    Vec3 d = world - center;
    float height = d.y;
    d.y = 0.0f;
    float ppu = PixelsPerUnit();
    // With the default view (1920 / 20 = 96 pixels per unit), the world point (1, 0, 2) lands at
    // (540 + 96, 960 + 192) = (636, 1152).
    return { Vec3::Dot(d, ScreenRight()) * ppu + screenSize.x * 0.5f,
        (Vec3::Dot(d, ScreenUp()) + height * heightLean) * ppu + screenSize.y * 0.5f };
}

Vec3 TopDownView::ScreenToWorld(Vec2 screen, float groundY) const
{
    float ppu = PixelsPerUnit();
    float right = (screen.x - screenSize.x * 0.5f) / ppu;
    // Takes off the lean that WorldToScreen adds for height, so the two undo each other for points
    // at groundY.
    float up = (screen.y - screenSize.y * 0.5f) / ppu - (groundY - center.y) * heightLean;
    Vec3 p = center + ScreenRight() * right + ScreenUp() * up;
    p.y = groundY;
    return p;
}

bool TopDownView::IsOnScreen(Vec2 screen, float marginPixels) const
{
    return screen.x >= -marginPixels && screen.y >= -marginPixels && screen.x <= screenSize.x + marginPixels
        && screen.y <= screenSize.y + marginPixels;
}

TopDownView TopDownView::FromCamera(const Object& camera, bool orthographic, float orthographicSize,
    float fieldOfView, Vec2 screenSize)
{
    TopDownView view;
    view.screenSize = screenSize;
    Vec3 position = camera.Position();
    Vec3 forward = camera.Forward();
    float distance = std::max(position.y, 1.0f);
    view.center = { position.x, 0.0f, position.z };
    // A view that is level, nearly level or upward meets the ground very far off or not at all; it
    // keeps the point beneath the camera as centre and its height, at least 1, as distance.
    if (forward.y < -0.05f && position.y > 0.0f) {
        // Steps along the view until height 0: from height 10 with forward.y -0.5, t is 20. It
        // serves as the distance because forward has unit length.
        float t = -position.y / forward.y;
        view.center = position + forward * t;
        view.center.y = 0.0f;
        distance = t;
    }
    // Screen-up follows the camera's heading; a camera looking straight down takes its own up instead.
    Vec3 heading { forward.x, 0.0f, forward.z };
    if (heading.SqrLength() < 1e-4f) {
        Vec3 up = camera.Up();
        heading = { up.x, 0.0f, up.z };
    }
    // With no usable heading the yaw stays 0, so screen-up is +z.
    if (heading.SqrLength() > 1e-8f)
        view.yawDegrees = std::atan2(heading.x, heading.z) * math::kRad2Deg;
    // sin(tilt) where tilt is the angle between the view and straight down.
    float down = std::clamp(-forward.y, 0.0f, 1.0f);
    // For forward.y -0.8 the lean is sqrt(1 - 0.64) = 0.6. The inner max keeps rounding from
    // giving the root a negative number.
    view.heightLean = std::sqrt(std::max(0.0f, 1.0f - down * down));
    if (orthographic) {
        view.unitsPerScreenHeight = std::max(kMinUnits, 2.0f * orthographicSize);
    } else {
        float fov = fieldOfView > 1.0f && fieldOfView < 179.0f ? fieldOfView : kDefaultFieldOfView;
        // At 60 degrees and distance 20 this is 2 * 20 * tan(30), about 23.1 units. The lower
        // bound keeps PixelsPerUnit from dividing by zero.
        view.unitsPerScreenHeight = std::max(kMinUnits, 2.0f * distance * std::tan(fov * 0.5f * math::kDeg2Rad));
    }
    return view;
}

TopDownView TopDownView::Main(const World& world, Vec2 screenSize)
{
    const Camera* camera = Camera::Main();
    // Camera::Main() is not asked for a particular world, so a camera belonging to another one is
    // passed over here.
    if (camera != nullptr && &camera->GetWorld() == &world) {
        return FromCamera(camera->GetObject(), camera->orthographic, camera->orthographicSize, camera->fieldOfView,
            screenSize);
    }
    // An object tagged as the main camera without a camera component still gives the view its place.
    if (const Object* tagged = world.FindWithTag(Camera::kMainCameraTag))
        return FromCamera(*tagged, false, 5.0f, kDefaultFieldOfView, screenSize);
    TopDownView view;
    view.screenSize = screenSize;
    return view;
}

TopDownView TopDownView::Main(const World& world)
{
    return Main(world, { static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()) });
}

} // namespace engine
