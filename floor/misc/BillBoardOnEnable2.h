#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// As BillBoardOnEnable; with fixX its x angle is then cleared. Carried by no shipped scene, as BillBoardOnEnable.
class BillBoardOnEnable2 final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BillBoardOnEnable2>& type);
    void Awake() override;
    void OnEnable() override;

    bool fixX = false;
    engine::Ref<engine::Object> cam;
};

} // namespace game
