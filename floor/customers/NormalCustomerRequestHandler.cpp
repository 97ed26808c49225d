/*
 * Supplies the regular customer's part of the shared order logic: the extra food of the current
 * restaurant and the upper bound of the order's size. RequestHandler asks for the food in Start,
 * and again at an order whose list is still empty.
 */
#include "floor/customers/NormalCustomerRequestHandler.h"

#include "core/GameManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NormalCustomerRequestHandler);

void NormalCustomerRequestHandler::Describe(engine::ComponentType<NormalCustomerRequestHandler>& type)
{
    DescribeCommon(type);
}

void NormalCustomerRequestHandler::InitItemTypes()
{
    const GameManager* hub = GameManager::Instance.Get();
    const RestaurantName area = hub != nullptr ? hub->CurrentArea : RestaurantName::Restaurant1;
    // Cleared first, because the base may call this more than once and the list must not gather
    // duplicates.
    resturantItems.clear();
    switch (area) {
    case RestaurantName::Restaurant1:
    case RestaurantName::Restaurant2:
        resturantItems.push_back(ServiceType::ExtraFoodSoda);
        break;
    case RestaurantName::Restaurant3:
        resturantItems.push_back(ServiceType::ExtraFoodFrenchFries);
        break;
    case RestaurantName::Restaurant4:
        resturantItems.push_back(ServiceType::ExtraFoodDonut);
        break;
    case RestaurantName::Restaurant5:
        resturantItems.push_back(ServiceType::ExtraFoodSalad);
        break;
    default:
        // No extra food is sold here, so no order is made.
        break;
    }
    if (TakerGiver* rack = Slot(0); rack != nullptr && !resturantItems.empty())
        rack->serviceType = resturantItems.front();
}

int NormalCustomerRequestHandler::GetMaxItemCount() const
{
    // The base treats this as an exclusive bound: 4 gives 1 to 3 items, and 1 or less still gives
    // 1, before the rack's slots cap it.
    return RemoteConfigManager::ExtraFoodMaxRequest();
}

} // namespace game
