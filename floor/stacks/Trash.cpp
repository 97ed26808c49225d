/*
 * Registers the trash piece and describes its three values as named fields, adding no behaviour.
 */
#include "floor/stacks/Trash.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Trash);

void Trash::Describe(engine::ComponentType<Trash>& type)
{
    type.Field("trashLevel", &Trash::trashLevel).Field("foodtype", &Trash::foodtype).Field("isVIP", &Trash::isVIP);
}

} // namespace game
