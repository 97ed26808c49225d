/*
 * Gives the order its one food by the current restaurant and marks the first rack slot with the
 * same type.
 */
#include "floor/visitors/VIPCustomerRequestHandler.h"

#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VIPCustomerRequestHandler);

void VIPCustomerRequestHandler::Describe(engine::ComponentType<VIPCustomerRequestHandler>& type)
{
    DescribeCommon(type);
}

void VIPCustomerRequestHandler::InitItemTypes()
{
    const GameManager* hub = GameManager::Instance.Get();
    // Without a game manager the order falls back to the first restaurant's food.
    const RestaurantName area = hub != nullptr ? hub->CurrentArea : RestaurantName::Restaurant1;
    // Clearing first keeps a repeated call from adding a second food.
    resturantItems.clear();
    switch (area) {
    case RestaurantName::Restaurant1: resturantItems.push_back(ServiceType::Hamber); break;
    case RestaurantName::Restaurant2: resturantItems.push_back(ServiceType::Fish); break;
    case RestaurantName::Restaurant3: resturantItems.push_back(ServiceType::Pizza); break;
    case RestaurantName::Restaurant4: resturantItems.push_back(ServiceType::Coffe); break;
    case RestaurantName::Restaurant5: resturantItems.push_back(ServiceType::Chicken); break;
    // Any other area leaves the list empty, so the rack below keeps its service type.
    default: break;
    }
    if (TakerGiver* rack = Slot(0); rack != nullptr && !resturantItems.empty())
        rack->serviceType = resturantItems.front();
}

} // namespace game
