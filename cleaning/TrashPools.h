#pragma once

#include "core/GameTypes.h"
#include "core/PoolManager.h"

namespace game {

class Trash;

// Which of the four trash pools serves a piece: the first pools for the first food line of the customer manager
// (Burger when the scene has none), the second pools for every other line, the VIP pools for VIP tables. A piece
// goes back to the pool chosen the same way from its own food type and VIP flag.
class TrashPools final {
public:
    // The pool for that food and flag, or null when the scene has no pools.
    static PoolManager::Pool<Trash>* For(FoodType food, bool isVip);
    // Back to its pool (inactive, no parent); destroyed when the scene has no pools.
    static void Release(Trash& piece);
};

} // namespace game
