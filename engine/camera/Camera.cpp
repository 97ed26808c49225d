#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/view/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

void Camera::Describe(ComponentType<Camera>& type)
{
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("aspect", &Camera::aspect);
}

namespace {

// Enabled cameras in the order they enabled. A handle reads null once its camera is destroyed, before its
// OnDisable takes it off the list at the end of the frame.
std::vector<Ref<Camera>>& EnabledCameras()
{
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

// Half the view's extent at one unit of depth (perspective) or at any depth (orthographic).
void HalfExtents(const Camera& camera, float& halfWidth, float& halfHeight)
{
    if (camera.orthographic) {
        halfHeight = camera.orthographicSize;
    } else {
        float fov = std::clamp(camera.fieldOfView, 1e-3f, 179.0f);
        halfHeight = std::tan(fov * 0.5f * math::kDeg2Rad);
    }
    halfWidth = halfHeight * camera.Aspect();
}

} // namespace

void Camera::OnEnable()
{
    EnabledCameras().push_back(Ref<Camera>(this));
}

void Camera::OnDisable()
{
    // Destroyed cameras leave too: their handles already read null.
    std::erase_if(EnabledCameras(), [&](const Ref<Camera>& c) { return c.Id() == Handle() || c.IsNull(); });
}

Camera* Camera::Main()
{
    World* world = World::Current();
    if (world == nullptr)
        return nullptr;
    for (const Ref<Camera>& ref : EnabledCameras()) {
        Camera* camera = ref.Get();
        if (camera != nullptr && &camera->GetWorld() == world && camera->GetObject().CompareTag(kMainCameraTag))
            return camera;
    }
    return nullptr;
}

float Camera::Aspect() const
{
    if (aspect > 0.0f)
        return aspect;
    int height = PixelHeight();
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

int Camera::PixelWidth() const
{
    return pixelWidth > 0 ? pixelWidth : std::max(Screen::Width(), 1);
}

int Camera::PixelHeight() const
{
    return pixelHeight > 0 ? pixelHeight : std::max(Screen::Height(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Object& object = GetObject();
    Vec3 view = object.Rotation().Inverse() * (world - object.Position());
    float halfWidth = 1.0f;
    float halfHeight = 1.0f;
    HalfExtents(*this, halfWidth, halfHeight);
    float depth = orthographic ? 1.0f : view.z;
    // A point exactly in the camera's plane has no projection; report it at the centre rather than divide by zero.
    if (std::fabs(depth) < 1e-7f)
        return { 0.5f, 0.5f, view.z };
    float nx = view.x / (depth * halfWidth);
    float ny = view.y / (depth * halfHeight);
    return { (nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, view.z };
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    const Object& object = GetObject();
    float halfWidth = 1.0f;
    float halfHeight = 1.0f;
    HalfExtents(*this, halfWidth, halfHeight);
    float nx = viewport.x * 2.0f - 1.0f;
    float ny = viewport.y * 2.0f - 1.0f;
    float scale = orthographic ? 1.0f : viewport.z;
    Vec3 view { nx * halfWidth * scale, ny * halfHeight * scale, viewport.z };
    return object.Position() + object.Rotation() * view;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const
{
    return { screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight()), screen.z };
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const
{
    float w = static_cast<float>(PixelWidth());
    float h = static_cast<float>(PixelHeight());
    return { viewport.x * w, viewport.y * h, viewport.z };
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec3 viewport) const
{
    const Object& object = GetObject();
    if (orthographic) {
        Vec3 origin = ViewportToWorldPoint({ viewport.x, viewport.y, nearClipPlane });
        return Ray(origin, object.Forward());
    }
    Vec3 through = ViewportToWorldPoint({ viewport.x, viewport.y, 1.0f });
    Vec3 eye = object.Position();
    Vec3 direction = (through - eye).Normalized();
    // The ray starts on the near plane, as a pick through the screen would.
    float along = Vec3::Dot(direction, object.Forward());
    Vec3 origin = along > 1e-6f ? eye + direction * (nearClipPlane / along) : eye;
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

} // namespace engine
