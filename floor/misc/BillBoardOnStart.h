#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// Once, when it starts, faces the way the main camera faces; with fixX its x angle is then cleared. Carried by no
// shipped scene, as BillBoardOnEnable.
class BillBoardOnStart final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BillBoardOnStart>& type);
    void Awake() override;
    void Start() override;

    bool fixX = false;
    engine::Ref<engine::Object> cam;
};

} // namespace game
