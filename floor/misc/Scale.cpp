/*
 * Two tweens start each other on completion: Grow leads to Shrink and Shrink to Grow, so Start
 * sets off the loop with one call.
 */
#include "floor/misc/Scale.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Scale);

void Scale::Describe(engine::ComponentType<Scale>& type)
{
    type.Field("scaleAxis", &Scale::scaleAxis).Field("scaleInterval", &Scale::scaleInterval);
}

void Scale::Start()
{
    // Must be read before Grow changes the scale, as Shrink returns to it.
    baseScale = GetObject().LocalScale();
    Grow();
}

void Scale::Grow()
{
    // scaleAxis is the scale to reach, not a factor on baseScale.
    engine::Tween::Scale(GetObject(), scaleAxis, scaleInterval).OnComplete([this] { Shrink(); });
}

void Scale::Shrink()
{
    engine::Tween::Scale(GetObject(), baseScale, scaleInterval).OnComplete([this] { Grow(); });
}

} // namespace game
