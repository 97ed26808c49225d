/*
 * Registers a component without fields, which scenes use as a marker.
 */
#include "promo_scenes/border.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(border);

void border::Describe(engine::ComponentType<border>&) { }

} // namespace game
