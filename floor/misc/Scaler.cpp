/*
 * Start records the base scale, and Update sets the scale afresh from it and the clock, so no
 * rounding builds up from frame to frame.
 */
#include "floor/misc/Scaler.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Scaler);

void Scaler::Describe(engine::ComponentType<Scaler>& type)
{
    type.Field("speed", &Scaler::speed)
        .Field("axis", &Scaler::axis)
        .Field("scaleAmount", &Scaler::scaleAmount)
        .Field("pause", &Scaler::pause);
}

void Scaler::Start()
{
    baseScale = GetObject().LocalScale();
}

void Scaler::Update()
{
    const float now = engine::Time::time();
    if (pause) {
        t0 = now;
        return;
    }
    // fabs folds the sine's negative half upwards. At speed 1 the pulse peaks after about 1.57 s
    // and is back at the base after about 3.14 s.
    const float pulse = std::fabs(std::sin((now - t0) * speed));
    GetObject().SetLocalScale(baseScale + axis * (scaleAmount * pulse));
}

} // namespace game
