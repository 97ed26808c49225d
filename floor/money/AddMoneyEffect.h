#pragma once

#include "engine/scene/Component.h"

namespace game {

// An income label's motion: rises 2 units in 0.4 s, then shrinks away in 0.2 s.
class AddMoneyEffect final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AddMoneyEffect>& type);
    void OnEnable() override;
};

} // namespace game
