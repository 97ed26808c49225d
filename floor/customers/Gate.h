#pragma once

#include "engine/scene/Component.h"

namespace game {

// A gate on the customers' way: a customer walking through it is sent on again to where it was going, so a path
// that the gate's geometry bends is found anew from the gate.
class Gate final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
