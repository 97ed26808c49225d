#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace game {

// The food tray a customer carries to its seat; the customer manager sets its food type when it makes the customer.
class FoodHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<FoodHandler>& type);

    // Puts the model of Type's food on the tray.
    // FIXME: the tray stays empty until the food catalogue exists.
    void Init();

    FoodType Type = FoodType::Burger;
};

} // namespace game
