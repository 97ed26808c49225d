/*
 * Turns its object to the camera's heading once, in Start, and with fixX set then clears the x
 * angle. Awake falls back to the main camera when cam is unset, so it has to run first. Later
 * camera turns are not followed.
 */
#include "floor/BillBoardOnStart.h"

#include "engine/camera/Camera.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BillBoardOnStart);

void BillBoardOnStart::Describe(engine::ComponentType<BillBoardOnStart>& type)
{
    type.Field("cam", &BillBoardOnStart::cam).Field("fixX", &BillBoardOnStart::fixX);
}

namespace {

// Faces the way the camera faces.
void FaceCamera(engine::Object& self, const engine::Object* cam)
{
    if (cam == nullptr)
        return;
    self.SetRotation(engine::Quat::LookRotation(cam->Forward()));
}

void FixX(engine::Object& self)
{
    const engine::Vec3 e = self.EulerAngles();
    // Keeps y and z, so angles of (30, 90, 0) become (0, 90, 0).
    self.SetEulerAngles({ 0, e.y, e.z });
}

engine::Ref<engine::Object> MainCameraObject()
{
    engine::Camera* main = engine::Camera::Main();
    return main != nullptr ? engine::Ref<engine::Object>(main->GetObject()) : engine::Ref<engine::Object>();
}

} // namespace

void BillBoardOnStart::Awake()
{
    if (cam.Get() == nullptr)
        cam = MainCameraObject();
}

void BillBoardOnStart::Start()
{
    FaceCamera(GetObject(), cam.Get());
    // Runs even when no camera was found; it then only clears the object's own x angle.
    if (fixX)
        FixX(GetObject());
}

} // namespace game
