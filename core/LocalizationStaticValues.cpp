/*
 * Registers the component under its class and exposes its one number as a scene field.
 */
#include "core/LocalizationStaticValues.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void LocalizationStaticValues::Describe(engine::ComponentType<LocalizationStaticValues>& type)
{
    type.Field("number", &LocalizationStaticValues::number);
}
ENGINE_REGISTER_COMPONENT(LocalizationStaticValues);

} // namespace game
