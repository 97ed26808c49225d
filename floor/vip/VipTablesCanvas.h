#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Canvas;
} // namespace engine

namespace game {

// The canvas of the VIP tables' upgrade panels, drawn through the main camera where the tables stand.
class VipTablesCanvas final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VipTablesCanvas>& type);

    void Awake() override;

    engine::Ref<engine::Canvas> canvas; // The canvas on its own object; found there when unset.
};

} // namespace game
