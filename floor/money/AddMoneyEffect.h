#pragma once

#include "engine/scene/Component.h"

namespace game {

// An income label's motion: rises 2 units in 0.4 s, then shrinks away in 0.2 s. The shipped income labels are
// moved by the HUD's own income effect when they are taken from their pool, so none carries this one as well.
class AddMoneyEffect final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AddMoneyEffect>& type);
    void OnEnable() override;
};

} // namespace game
