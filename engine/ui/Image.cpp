/*
 * Exposes the picture and fill settings to scene data and keeps fill amounts set through
 * SetFillAmount within range.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image);

void Image::Describe(ComponentType<Image>& type)
{
    type.Inherit<Graphic>();
    type.Field("sprite", &Image::sprite).Field("imageType", &Image::imageType).Field("fillMethod", &Image::fillMethod);
    type.Field("fillOrigin", &Image::fillOrigin).Field("fillClockwise", &Image::fillClockwise);
    type.Field("fillAmount", &Image::fillAmount);
    type.Method("SetFillAmount", &Image::SetFillAmount).Method("SetSprite", &Image::SetSprite);
}

void Image::SetFillAmount(float value)
{
    // std::clamp would let a NaN through, so non-finite values become 0; that includes positive
    // infinity, which does not become 1.
    fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

} // namespace engine
