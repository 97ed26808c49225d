#pragma once

#include "engine/scene/Component.h"

namespace game {

// Dry ground inside water: a swimmer ("Swimmer") or customer standing on it is out of the water every physics step,
// and back in it when it steps off. Customers also switch between walk and swim poses. Cleaners are not handled.
class WalkableArea final : public engine::Component {
public:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
