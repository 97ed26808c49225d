#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// Each time it is shown it turns to face the way the main camera faces.
class BillBoardOnEnable final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BillBoardOnEnable>& type);
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::Object> cam;
};

} // namespace game
