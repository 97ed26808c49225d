/*
 * Registers the light component and exposes its colour, intensity and range as named fields.
 */
#include "engine/anim/Light.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light);

void Light::Describe(ComponentType<Light>& type)
{
    type.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("range", &Light::range);
}

} // namespace engine
