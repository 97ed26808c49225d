#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "floor/producers/FoodManager.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

class Block;

// The food display of one seat: while a customer sits, the table's dish, the extra food of the customer's order
// stacked beside it, or for a VIP customer a stack of VIP dishes (each item extraFoodYSpace above the last).
class TableFoodHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TableFoodHandler>& type);

    void Awake() override;
    void Start() override;

    // A customer sits: Normal shows the dish and extraFoodCount items of the extra-food machine's kind; VIP shows
    // foodCount VIP dishes and keeps the dish hidden.
    void ActiveFood(GeneralFoodType type, int foodCount, int extraFoodCount);
    // The customer leaves: the dish hides, the VIP and extra-food models go.
    void DeactiveFood();
    // Takes room for the largest orders this seat can be served (extra-food items, VIP dishes), so that a customer
    // with a larger order than any before does not make the table allocate mid-day.
    void ReserveFood(size_t extraFoodRoom, size_t vipFoodRoom);

    engine::Ref<engine::Object> normalFoodParent; // Parents of the models; each may be null.
    engine::Ref<engine::Object> vipFoodParent;
    engine::Ref<engine::Object> extraFoodParent;

    // The models of one parent: the template they are copies of, those on the table and those put away. A
    // customer who leaves puts them away (inactive, at the scene's root) and the next one takes them out again, so
    // a seat makes each model once instead of once per customer.
    struct Shelf {
        engine::TemplateRef prefab;
        std::vector<engine::Ref<engine::Object>> shown;
        std::vector<engine::Ref<engine::Object>> idle;
    };

private:
    void Stack(Shelf& shelf, const engine::TemplateRef& prefab, engine::Object* parent, int count);
    static void PutAway(Shelf& shelf, engine::Object* parent);

    engine::Ref<Block> block;
    Shelf vipShelf;
    Shelf extraShelf;
};

} // namespace game
