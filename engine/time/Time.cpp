/*
 * Reads game time from the current world on each call and gives a neutral value when there is
 * none: zero for times and counts, one for the scale. The fixed and unscaled deltas come from the
 * step constant and need no world.
 */
#include "engine/time/Time.h"

#include "engine/scene/World.h"

namespace engine {

namespace {
const World* W()
{
    return World::Current();
}
} // namespace

float Time::time()
{
    // Dividing as double keeps the microseconds exact until the final narrowing to float.
    return W() ? static_cast<float>(static_cast<double>(W()->GameMicros()) / 1e6) : 0.0f;
}
double Time::timeAsDouble()
{
    return W() ? static_cast<double>(W()->GameMicros()) / 1e6 : 0.0;
}
float Time::deltaTime()
{
    return W() ? W()->DeltaTime() : 0.0f;
}
float Time::fixedDeltaTime()
{
    return static_cast<float>(kStepMicros) / 1e6f;
}
float Time::unscaledTime()
{
    return W() ? static_cast<float>(static_cast<double>(W()->RealMicros()) / 1e6) : 0.0f;
}
float Time::unscaledDeltaTime()
{
    return static_cast<float>(kStepMicros) / 1e6f;
}
float Time::timeScale()
{
    return W() ? W()->TimeScale() : 1.0f;
}
void Time::SetTimeScale(float scale)
{
    if (World* w = World::Current())
        w->SetTimeScale(scale);
}
int64_t Time::frameCount()
{
    return W() ? W()->FrameCount() : 0;
}
int64_t Time::timeMicros()
{
    return W() ? W()->GameMicros() : 0;
}
int64_t Time::unscaledTimeMicros()
{
    return W() ? W()->RealMicros() : 0;
}

} // namespace engine
