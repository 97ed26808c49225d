/*
 * Exposes the marker's colour and display switches to scene data; OffScreenIndicator reads them
 * each time it computes its marks.
 */
#include "engine/ui/IndicatorTarget.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(IndicatorTarget);

void IndicatorTarget::Describe(ComponentType<IndicatorTarget>& type)
{
    type.Field("color", &IndicatorTarget::color).Field("showBox", &IndicatorTarget::showBox);
    type.Field("showArrow", &IndicatorTarget::showArrow).Field("showDistance", &IndicatorTarget::showDistance);
    type.Field("boxOnScreen", &IndicatorTarget::boxOnScreen);
}

} // namespace engine
