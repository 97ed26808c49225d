#pragma once

#include "engine/scene/Component.h"

namespace game {

// Destroys its own object destroyTime seconds after it is shown. The short-lived things of the shipped scenes (income
// labels, coins, effects) go back to their pools instead, so no shipped scene carries one.
class DestroyOnTime final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DestroyOnTime>& type);
    void OnEnable() override;

    float destroyTime = 1.0f;
};

} // namespace game
