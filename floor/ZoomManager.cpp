/*
 * Registers the component and gives its three zoom calls empty bodies that change nothing.
 */
#include "floor/ZoomManager.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ZoomManager);

void ZoomManager::ToggleZoom() { }
void ZoomManager::ZoomOut() { }
void ZoomManager::ZoomIn() { }

} // namespace game
