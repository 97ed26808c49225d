#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// Staggers the animations of a staged crowd: its object's animator is switched off at start and on again after a
// delay drawn from the game's seeded random numbers, uniformly between 0 and 2 s.
class AnimDelay final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AnimDelay>& type);
    static constexpr float kMaxDelay = 2.0f;

    void Start() override;

    float Delay() const { return delay; }

private:
    float delay = 0.0f;
};

} // namespace game
