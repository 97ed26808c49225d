#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
template <typename R>
class RecordType;
} // namespace engine

namespace game {

// Normal or VIP dishes.
enum class GeneralFoodType { Normal = 0, VIP };

// One entry of the food catalogue: a food type and the model of its dish.
struct Food final {
    static void Describe(engine::RecordType<Food>& type);

    FoodType foodType = FoodType::Burger;
    engine::TemplateRef prefab; // The dish's model; unset makes no model.
};

// The scene's catalogue of dishes by food type, for the seats' food displays and the customers' carried food. A
// second one in a scene removes itself.
class FoodManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<FoodManager>& type);
    static inline engine::StaticInstance<FoodManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The model of the first entry with that food type; unset when there is none.
    engine::TemplateRef GetFoodPrefab(FoodType foodType) const;
    engine::TemplateRef GetVIPFoodPrefab(FoodType foodType) const;

    float extraFoodYSpace = 0.5f; // Vertical spacing of stacked food items.
    std::vector<Food> foods;      // Normal dishes.
    std::vector<Food> vipFoods;   // VIP dishes.
};

} // namespace game
