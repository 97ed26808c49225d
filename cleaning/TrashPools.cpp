/*
 * Maps a food type and a VIP flag to one of the pool manager's trash pools, and sends a piece back
 * by repeating that choice with the values the piece carries.
 */
#include "cleaning/TrashPools.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/customers/CustomerManager.h"
#include "floor/stacks/Trash.h"

namespace game {

PoolManager::Pool<Trash>* TrashPools::For(FoodType food, bool isVip)
{
    PoolManager* pools = PoolManager::Instance.Get();
    if (pools == nullptr)
        return nullptr;
    FoodType first = FoodType::Burger;
    if (const CustomerManager* customers = CustomerManager::Instance.Get(); customers != nullptr
        && !customers->foodTypes.empty())
        first = customers->foodTypes.front();
    const bool isFirst = food == first;
    auto& pool = isVip ? (isFirst ? pools->TrashPoolVIPFood1 : pools->TrashPoolVIPFood2)
                       : (isFirst ? pools->TrashPoolFood1 : pools->TrashPoolFood2);
    // An unset pool gives null just like a missing pool manager, and Release then destroys the
    // piece.
    return pool ? &*pool : nullptr;
}

void TrashPools::Release(Trash& piece)
{
    if (PoolManager::Pool<Trash>* pool = For(piece.foodtype, piece.isVIP))
        PoolManager::Return(*pool, &piece);
    else
        piece.GetWorld().Destroy(piece.GetObject());
}

} // namespace game
