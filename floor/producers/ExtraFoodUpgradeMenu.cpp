/*
 * Reads the linked machine's next price for both tracks on enable and raises an ad suggestion for
 * a track unless its price is -10, the machine's mark for a track with nothing left to buy.
 */
#include "floor/producers/ExtraFoodUpgradeMenu.h"

#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "floor/producers/GeneralProducerMachine.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ExtraFoodUpgradeMenu);

void ExtraFoodUpgradeMenu::Describe(engine::ComponentType<ExtraFoodUpgradeMenu>& type)
{
    type.Field("producer", &ExtraFoodUpgradeMenu::producer);
}

void ExtraFoodUpgradeMenu::OnEnable()
{
    const GeneralProducerMachine* machine = producer.Get();
    if (machine == nullptr)
        return;
    // The tracks are tested apart, so one opening can report none, one or both.
    if (EventManager::Instance && machine->SpeedCost() != -10)
        EventManager::RewardedAdSuggested("ExtraFoodUpgradeSpeed");
    if (EventManager::Instance && machine->CapacityCost() != -10)
        EventManager::RewardedAdSuggested("ExtraFoodUpgradeCapacity");
}

} // namespace game
