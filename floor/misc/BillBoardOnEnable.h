#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// What the three billboards share: the main camera's object (the camera a billboard faces when the scene names
// none), and turning `self` to face the way `cam` faces, its x angle cleared when asked. Nothing without a camera.
engine::Ref<engine::Object> MainCameraObject();
void FaceCameraDirection(engine::Object& self, const engine::Object* cam, bool clearX = false);

// Each time it is shown it turns to face the way the main camera faces. No shipped scene carries it: the game is
// drawn from straight above, where a label's facing does not show; a scene that tilts its camera may add it.
class BillBoardOnEnable final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BillBoardOnEnable>& type);
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::Object> cam;
};

} // namespace game
