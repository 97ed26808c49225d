/*
 * Turns an object to the camera's viewing direction once per enabling, so it does not follow a
 * camera that rotates afterwards.
 */
#include "floor/misc/BillBoardOnEnable.h"

#include "engine/camera/Camera.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BillBoardOnEnable);

void BillBoardOnEnable::Describe(engine::ComponentType<BillBoardOnEnable>& type)
{
    type.Field("cam", &BillBoardOnEnable::cam);
}

engine::Ref<engine::Object> MainCameraObject()
{
    engine::Camera* main = engine::Camera::Main();
    return main != nullptr ? engine::Ref<engine::Object>(main->GetObject()) : engine::Ref<engine::Object>();
}

void FaceCameraDirection(engine::Object& self, const engine::Object* cam, bool clearX)
{
    if (cam == nullptr)
        return;
    // Uses the camera's forward direction, not the line to the camera, so objects turned this way
    // stand parallel wherever they are.
    self.SetRotation(engine::Quat::LookRotation(cam->Forward()));
    if (clearX) {
        const engine::Vec3 e = self.EulerAngles();
        self.SetEulerAngles({ 0, e.y, e.z });
    }
}

void BillBoardOnEnable::Awake()
{
    // A camera set in the scene takes precedence over the main one.
    if (cam.Get() == nullptr)
        cam = MainCameraObject();
}

void BillBoardOnEnable::OnEnable()
{
    FaceCameraDirection(GetObject(), cam.Get());
}

} // namespace game
