/*
 * Exposes the shared colour and pointer settings of drawn elements to scene data and combines
 * colour with tint.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIRect.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Graphic);

void Graphic::Describe(ComponentType<Graphic>& type)
{
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    type.Method("SetEnabled", &Graphic::SetEnabled).Method("SetAlpha", &Graphic::SetAlpha);
}

void Graphic::Awake()
{
    UIRect::Of(GetObject());
}

Color Graphic::DrawnColor() const
{
    // Multiplying leaves the stored colour untouched, and a white tint changes nothing; alpha 0.5
    // under tint alpha 0.5 draws at 0.25.
    return { color.r * transitionTint.r, color.g * transitionTint.g, color.b * transitionTint.b,
        color.a * transitionTint.a };
}

UIRect& Graphic::Rect() const
{
    return UIRect::Of(GetObject());
}

} // namespace engine
