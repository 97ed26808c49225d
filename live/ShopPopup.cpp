/*
 * Registers the ShopPopup component, which adds no behaviour of its own.
 */
#include "live/ShopPopup.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopPopup);

} // namespace game
