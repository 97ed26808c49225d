/*
 * Turns its object to the camera's heading each time it is enabled, and with fixX set then clears
 * the x angle. Awake falls back to the main camera when cam is unset. Without a camera the turn is
 * skipped, but fixX still applies.
 */
#include "floor/BillBoardOnEnable2.h"

#include "engine/camera/Camera.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BillBoardOnEnable2);

void BillBoardOnEnable2::Describe(engine::ComponentType<BillBoardOnEnable2>& type)
{
    type.Field("cam", &BillBoardOnEnable2::cam).Field("fixX", &BillBoardOnEnable2::fixX);
}

namespace {

// Faces the way the camera faces.
void FaceCamera(engine::Object& self, const engine::Object* cam)
{
    if (cam == nullptr)
        return;
    // Takes the camera's direction, not its position, so where the object stands makes no
    // difference.
    self.SetRotation(engine::Quat::LookRotation(cam->Forward()));
}

void FixX(engine::Object& self)
{
    const engine::Vec3 e = self.EulerAngles();
    self.SetEulerAngles({ 0, e.y, e.z });
}

engine::Ref<engine::Object> MainCameraObject()
{
    engine::Camera* main = engine::Camera::Main();
    return main != nullptr ? engine::Ref<engine::Object>(main->GetObject()) : engine::Ref<engine::Object>();
}

} // namespace

void BillBoardOnEnable2::Awake()
{
    if (cam.Get() == nullptr)
        cam = MainCameraObject();
}

void BillBoardOnEnable2::OnEnable()
{
    FaceCamera(GetObject(), cam.Get());
    // Must follow FaceCamera, which replaces the whole rotation.
    if (fixX)
        FixX(GetObject());
}

} // namespace game
