#pragma once

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game {

// Shakes a UI element in bursts of duration seconds, strength units, with 1.5 x duration of rest between.
class UIShake final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIShake>& type);
    void Awake() override;

    void StartShake();
    void StopShake();
    bool IsPaused() const { return paused; }

    float duration = 0.5f;
    float strength = 20.0f;

private:
    engine::Routine Shake();

    engine::Vec3 rest {};
    bool paused = true;
    float restTime = 0.75f;
    engine::RoutineHandle shaking;
};

} // namespace game
