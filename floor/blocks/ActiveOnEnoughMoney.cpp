/*
 * Hides the marker on waking, then polls the wallet from a routine started in Start. The first
 * check that finds enough coins ends the loop and shows the marker, so spending coins later does
 * not hide it again.
 */
#include "floor/blocks/ActiveOnEnoughMoney.h"

#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Builder.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActiveOnEnoughMoney);

void ActiveOnEnoughMoney::Describe(engine::ComponentType<ActiveOnEnoughMoney>& type)
{
    type.Field("builder", &ActiveOnEnoughMoney::builder).Field("activeObject", &ActiveOnEnoughMoney::activeObject);
}

void ActiveOnEnoughMoney::Awake()
{
    if (engine::Object* marker = activeObject.Get())
        marker->SetActive(false);
}

void ActiveOnEnoughMoney::Start()
{
    StartRoutine(WaitForMoney());
}

engine::Routine ActiveOnEnoughMoney::WaitForMoney()
{
    while (true) {
        // The wait comes before the first check, so the marker appears a second after the start at
        // the earliest. A null manager or buy point just means another round.
        co_await engine::WaitSeconds(1.0);
        const GameManager* hub = GameManager::Instance.Get();
        const Builder* point = builder.Get();
        // Reaching the exact cost is enough: 50 coins against a cost of 50 ends the loop.
        if (hub != nullptr && point != nullptr && hub->coinAmount >= static_cast<float>(point->CurrentCost()))
            break;
    }
    if (engine::Object* marker = activeObject.Get())
        marker->SetActive(true);
}

} // namespace game
