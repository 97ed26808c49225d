#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace game {

// The food tray a customer carries to its seat; the customer manager sets its food type when it makes the customer.
class FoodHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<FoodHandler>& type);

    // Puts a copy of the catalogue's model of Type's food on the tray (nothing when the catalogue has none).
    void Init();

    FoodType Type = FoodType::Burger;
};

} // namespace game
