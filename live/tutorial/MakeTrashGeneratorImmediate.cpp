/*
 * Raises the immediateWashing flag on the referenced table when the scene asks for it. Nothing
 * here lowers the flag again; MakeTrashGeneratorUnImmediate is the counterpart that does.
 */
#include "live/tutorial/MakeTrashGeneratorImmediate.h"

#include "cleaning/TrashGenerator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MakeTrashGeneratorImmediate);

void MakeTrashGeneratorImmediate::Describe(engine::ComponentType<MakeTrashGeneratorImmediate>& type)
{
    type.Field("trashGen", &MakeTrashGeneratorImmediate::trashGen);
    type.Method("MakeImmediate", &MakeTrashGeneratorImmediate::MakeImmediate);
}

void MakeTrashGeneratorImmediate::MakeImmediate()
{
    if (TrashGenerator* table = trashGen.Get())
        table->immediateWashing = true;
}

} // namespace game
