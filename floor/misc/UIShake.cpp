/*
 * Runs a routine that alternates bursts of random offsets with rests for as long as paused is
 * false. StartShake clears the flag and starts the routine; StopShake only sets it, and the
 * routine ends at its next check.
 */
#include "floor/misc/UIShake.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIShake);

void UIShake::Describe(engine::ComponentType<UIShake>& type)
{
    type.Field("duration", &UIShake::duration).Field("strength", &UIShake::strength);
    type.Method("StartShake", &UIShake::StartShake).Method("StopShake", &UIShake::StopShake);
}

void UIShake::Awake()
{
    rest = GetObject().LocalPosition();
    paused = true;
    // Worked out once: 0.5 s gives 0.75 s, and later changes to duration do not alter it.
    restTime = 1.5f * duration;
}

void UIShake::StartShake()
{
    if (!paused)
        return;
    paused = false;
    // After StopShake the old routine may still be in a burst or its rest; left alone, it would
    // see paused cleared and shake alongside the new one.
    StopRoutine(shaking);
    GetObject().SetLocalPosition(rest);
    shaking = StartRoutine(Shake());
}

void UIShake::StopShake()
{
    paused = true;
}

engine::Routine UIShake::Shake()
{
    while (!paused) {
        for (float t = 0.0f; t < duration; t += engine::Time::deltaTime()) {
            GetObject().SetLocalPosition(rest + engine::Random::InsideUnitSphere() * strength);
            co_await engine::NextFrame();
        }
        GetObject().SetLocalPosition(rest);
        co_await engine::WaitSeconds(restTime);
    }
}

} // namespace game
