/*
 * Turns its object to the camera's facing each time it is enabled; Awake settles which camera that
 * is, and OnEnable uses it.
 */
#include "floor/misc/BillBoardOnEnable2.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/misc/BillBoardOnEnable.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BillBoardOnEnable2);

void BillBoardOnEnable2::Describe(engine::ComponentType<BillBoardOnEnable2>& type)
{
    type.Field("cam", &BillBoardOnEnable2::cam).Field("fixX", &BillBoardOnEnable2::fixX);
}

void BillBoardOnEnable2::Awake()
{
    // A camera named by the scene wins over the main one.
    if (cam.Get() == nullptr)
        cam = MainCameraObject();
}

void BillBoardOnEnable2::OnEnable()
{
    FaceCameraDirection(GetObject(), cam.Get(), fixX);
}

} // namespace game
