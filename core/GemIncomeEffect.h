#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class WorldLabel;
}

namespace game {

// A pooled world label of the gems a VIP customer gives ("+2"). It writes the current value when it starts and each
// time it is taken from its pool, so a value that changed while it was idle shows right; its owner moves and
// returns it.
class GemIncomeEffect final : public engine::Component {
public:
    static void Describe(engine::ComponentType<GemIncomeEffect>& type);

    void Start() override;

    // Writes "+" and the gems a VIP customer gives now.
    void RefreshText();

    engine::Ref<engine::WorldLabel> incomeText; // The label; may be null.
};

} // namespace game
