#pragma once

#include "engine/scene/Component.h"

namespace game {

// The door customers come in by and go home through: a customer that reaches its volume ends its visit there and
// waits, hidden, for the next one.
class EntranceManager final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
