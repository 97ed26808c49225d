#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class WorldLabel;
}

namespace game {

// A pooled world label that rises over the place where money was earned ("+12"). The HUD takes it from the pool,
// writes it, moves it and returns it (UIManager::MoneyIncomeEffect and MoneyIncomeEffect2).
class MoneyIncomeEffect final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MoneyIncomeEffect>& type);

    // Writes "+" and the coins one money piece is worth. Nothing calls it; the HUD writes the label itself.
    void UpdateUI();

    engine::Ref<engine::WorldLabel> incomeText; // The label; may be null.
};

} // namespace game
