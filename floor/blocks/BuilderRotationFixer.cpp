/*
 * Sets the object's rotation once at Start, using the main camera's forward direction if there is
 * one.
 */
#include "floor/blocks/BuilderRotationFixer.h"

#include "engine/camera/Camera.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BuilderRotationFixer);

void BuilderRotationFixer::Describe(engine::ComponentType<BuilderRotationFixer>& type)
{
    (void)type;
}

void BuilderRotationFixer::Start()
{
    engine::Object& self = GetObject();
    if (const engine::Camera* main = engine::Camera::Main())
        self.SetRotation(engine::Quat::LookRotation(main->GetObject().Forward(), engine::Vec3 { 0, 0, 1 }));
    // Only the z angle of the look rotation survives. Without a main camera it is the object's own
    // z.
    self.SetEulerAngles({ 90, 0, self.EulerAngles().z });
}

} // namespace game
