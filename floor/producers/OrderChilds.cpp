/*
 * Places the children once, at Start, so a child added later is not moved into line.
 */
#include "floor/producers/OrderChilds.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/producers/FoodManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OrderChilds);

void OrderChilds::Describe(engine::ComponentType<OrderChilds>& type)
{
    type.Field("distance", &OrderChilds::distance)
        .Field("axis", &OrderChilds::axis)
        .Field("useExtraFoodYSpace", &OrderChilds::useExtraFoodYSpace);
}

void OrderChilds::Start()
{
    if (useExtraFoodYSpace) {
        const FoodManager* foods = FoodManager::Instance.Get();
        distance = foods != nullptr ? foods->extraFoodYSpace : 0.5f;
    }
    engine::Object& self = GetObject();
    // Child 0 sits at the local origin; with axis (0, 1, 0) and distance 0.5, child 2 sits at y =
    // 1. The axis is not normalized, so its length scales the spacing.
    for (size_t i = 0; i < self.ChildCount(); ++i)
        self.Child(i)->SetLocalPosition(axis * (distance * static_cast<float>(i)));
}

} // namespace game
