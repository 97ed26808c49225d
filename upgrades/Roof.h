#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// The roof over the restaurant: a found lost object that reaches it on its flight counts at once (and goes); one
// still lying in its hiding place under it does not count.
class Roof final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
