/*
 * Gives testers buttons for jumping between restaurants and unlocking blocks. Each method hands
 * straight over to the loader or the block manager and keeps no state; the whole file compiles to
 * nothing unless TIDYTABLES_DEVELOPER is defined.
 */
#include "live/services/AllScenesPanel.h"

#ifdef TIDYTABLES_DEVELOPER

#include "core/GameTypes.h"
#include "core/Loader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "floor/blocks/BlockManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AllScenesPanel);

namespace {

void Travel(RestaurantName restaurant)
{
    // Without a loader the press does nothing.
    if (Loader* loader = Loader::Instance.Get())
        loader->LoadArea(restaurant);
}

} // namespace

void AllScenesPanel::Describe(engine::ComponentType<AllScenesPanel>& type)
{
    type.Method("Area1", &AllScenesPanel::Area1)
        .Method("Area2", &AllScenesPanel::Area2)
        .Method("Area3", &AllScenesPanel::Area3)
        .Method("OpenAllRelaxPos", &AllScenesPanel::OpenAllRelaxPos);
}

void AllScenesPanel::Area1()
{
    Travel(RestaurantName::Restaurant1);
}

void AllScenesPanel::Area2()
{
    Travel(RestaurantName::Restaurant2);
}

void AllScenesPanel::Area3()
{
    Travel(RestaurantName::Restaurant3);
}

void AllScenesPanel::OpenAllRelaxPos()
{
    // Acts on whichever block manager is current, so travel has to come first to unlock another
    // restaurant.
    if (BlockManager* blocks = BlockManager::Instance.Get())
        blocks->UnlockAllBlocks();
}

} // namespace game

#endif
