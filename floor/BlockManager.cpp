/*
 * Groups the scene's bought tables by food type and adds up their seats, for free-table and
 * capacity queries. Start builds these lists first, then starts the customer process once the
 * remote variables are ready. The lists are a snapshot, so CalculateUnlockedBlocks has to run
 * again after a table is bought.
 */
#include "floor/BlockManager.h"

#include "engine/core/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "floor/Block.h"
#include "floor/CustomerManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BlockManager);

void BlockManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void BlockManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void BlockManager::Start()
{
    CalculateUnlockedBlocks(true);
    engine::RemoteVariables& remote = engine::Services::Remote();
    // Values that are already there start the customers at once; otherwise the callback does it
    // later.
    if (remote.IsInitialized())
        OnRemoteConfigInitialized();
    else
        remote.onInitialized.Subscribe([this] { OnRemoteConfigInitialized(); }, Liveness());
}

void BlockManager::OnRemoteConfigInitialized()
{
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->StartCustomerProcess(true);
}

void BlockManager::CalculateUnlockedBlocks(bool isFirstCall)
{
    // Both maps are emptied together, or a rebuild would count the same seats twice. Two bought
    // burger tables with 2 and 4 seats give a capacity of 6.
    unlockedBlockesByFoodType.clear();
    customerCapacityByFoodType.clear();
    for (Block* block : GetWorld().FindAll<Block>(true)) {
        if (!block->isRelaxPosition || !block->IsBuildingUnlocked())
            continue;
        unlockedBlockesByFoodType[block->foodType].emplace_back(block);
        customerCapacityByFoodType[block->foodType] += block->CustomerCapacity();
    }
    // Comes after the loop so that the customer manager finds the finished lists.
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->InitCustomers(isFirstCall);
}

Block* BlockManager::GetFreeAndCleanBlock(FoodType foodType)
{
    auto it = unlockedBlockesByFoodType.find(foodType);
    if (it == unlockedBlockesByFoodType.end())
        return nullptr;
    // Takes the first match in list order and does not mark it. Until IsBusy or IsTargeted is set
    // on that block, the next call can return it again.
    for (const engine::Ref<Block>& ref : it->second) {
        Block* block = ref.Get();
        if (block != nullptr && !block->IsBusy && !block->IsTargeted && block->IsClean())
            return block;
    }
    return nullptr;
}

int BlockManager::CustomerCapacityByFoodType(FoodType foodType) const
{
    auto it = customerCapacityByFoodType.find(foodType);
    return it == customerCapacityByFoodType.end() ? 0 : it->second;
}

const std::vector<engine::Ref<Block>>& BlockManager::UnlockedBlocksByFoodType(FoodType foodType) const
{
    // Static, so that the returned reference stays valid for a food type without an entry. A
    // reference to a real entry ends with the next rebuild, which clears the map.
    static const std::vector<engine::Ref<Block>> kNone;
    auto it = unlockedBlockesByFoodType.find(foodType);
    return it == unlockedBlockesByFoodType.end() ? kNone : it->second;
}

void BlockManager::UnlockAllBlocks() { }

} // namespace game
