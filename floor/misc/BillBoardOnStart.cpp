/*
 * Turns its object once, in Start, to the camera's facing; nothing here turns it again if the
 * camera later moves.
 */
#include "floor/misc/BillBoardOnStart.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/misc/BillBoardOnEnable.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BillBoardOnStart);

void BillBoardOnStart::Describe(engine::ComponentType<BillBoardOnStart>& type)
{
    type.Field("cam", &BillBoardOnStart::cam).Field("fixX", &BillBoardOnStart::fixX);
}

void BillBoardOnStart::Awake()
{
    // The main camera only fills an empty field.
    if (cam.Get() == nullptr)
        cam = MainCameraObject();
}

void BillBoardOnStart::Start()
{
    FaceCameraDirection(GetObject(), cam.Get(), fixX);
}

} // namespace game
