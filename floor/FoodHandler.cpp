/*
 * Registers the tray component and its food type field; Init has no effect yet.
 */
#include "floor/FoodHandler.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FoodHandler);

void FoodHandler::Describe(engine::ComponentType<FoodHandler>& type)
{
    type.Field("Type", &FoodHandler::Type);
}

void FoodHandler::Init() { }

} // namespace game
