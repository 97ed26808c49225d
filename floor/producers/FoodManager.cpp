/*
 * Finds dish models by food type in two separate lists, normal and VIP, which are exposed as
 * described fields. Both getters go through the same linear search. Awake claims the shared
 * Instance and OnDestroy gives it up.
 */
#include "floor/producers/FoodManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RecordType.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FoodManager);
ENGINE_REGISTER_ENUM(GeneralFoodType, { "Normal", GeneralFoodType::Normal }, { "VIP", GeneralFoodType::VIP });

namespace {

engine::TemplateRef FirstOf(const std::vector<Food>& list, FoodType foodType)
{
    // List order matters: with two entries of one type the first wins, even when its prefab is
    // unset.
    for (const Food& food : list) {
        if (food.foodType == foodType)
            return food.prefab;
    }
    // No match gives an unset template, which callers have to expect.
    return {};
}

} // namespace

void Food::Describe(engine::RecordType<Food>& type)
{
    type.Field("foodType", &Food::foodType).Field("prefab", &Food::prefab);
}

void FoodManager::Describe(engine::ComponentType<FoodManager>& type)
{
    type.Field("extraFoodYSpace", &FoodManager::extraFoodYSpace)
        .Field("foods", &FoodManager::foods)
        .Field("vipFoods", &FoodManager::vipFoods);
}

void FoodManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void FoodManager::OnDestroy()
{
    Instance.ClearIf(this);
}

engine::TemplateRef FoodManager::GetFoodPrefab(FoodType foodType) const
{
    return FirstOf(foods, foodType);
}

engine::TemplateRef FoodManager::GetVIPFoodPrefab(FoodType foodType) const
{
    return FirstOf(vipFoods, foodType);
}

} // namespace game
