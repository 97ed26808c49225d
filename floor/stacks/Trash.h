#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace game {

// A trash piece that tables make and carriers take to the bins; it lives in the pools of PoolManager. Its values
// come from the piece's template.
class Trash final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Trash>& type);

    TrashLevel trashLevel = TrashLevel::Level1; // Level of the piece; nothing in the game reads it.
    FoodType foodtype = FoodType::Burger;       // The food whose table made it; picks the pool it returns to.
    bool isVIP = false;                         // From a VIP table: pays 1.5 times the profit when binned.
};

} // namespace game
