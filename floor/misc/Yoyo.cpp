/*
 * Update places the object along an axis from a sine of the time since the last pause.
 */
#include "floor/misc/Yoyo.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Yoyo);

void Yoyo::Describe(engine::ComponentType<Yoyo>& type)
{
    type.Field("offset", &Yoyo::offset)
        .Field("MaxRange", &Yoyo::MaxRange)
        .Field("speed", &Yoyo::speed)
        .Field("axis", &Yoyo::axis)
        .Field("pause", &Yoyo::pause);
}

void Yoyo::Update()
{
    const float now = engine::Time::time();
    if (pause) {
        t0 = now;
        return;
    }
    // This replaces the whole local position, so the placing is about the parent's origin: with
    // the defaults it runs between x -7 and 7.
    GetObject().SetLocalPosition(axis * (offset + MaxRange * std::sin((now - t0) * speed)));
}

} // namespace game
