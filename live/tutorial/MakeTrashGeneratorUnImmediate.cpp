/*
 * Lowers the immediateWashing flag that MakeTrashGeneratorImmediate raises. The two share no other
 * state, so for both to act on one table their references must name the same one.
 */
#include "live/tutorial/MakeTrashGeneratorUnImmediate.h"

#include "cleaning/TrashGenerator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MakeTrashGeneratorUnImmediate);

void MakeTrashGeneratorUnImmediate::Describe(engine::ComponentType<MakeTrashGeneratorUnImmediate>& type)
{
    type.Field("trashGen", &MakeTrashGeneratorUnImmediate::trashGen);
    type.Method("MakeUnImmediate", &MakeTrashGeneratorUnImmediate::MakeUnImmediate);
}

void MakeTrashGeneratorUnImmediate::MakeUnImmediate()
{
    if (TrashGenerator* table = trashGen.Get())
        table->immediateWashing = false;
}

} // namespace game
