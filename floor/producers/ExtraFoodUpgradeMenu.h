#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class GeneralProducerMachine;

// Sits on an extra-food machine's upgrade panel and reports the rewarded-ad offers each time the panel opens: one
// per track that is not at its highest level.
class ExtraFoodUpgradeMenu final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ExtraFoodUpgradeMenu>& type);
    void OnEnable() override;

    engine::Ref<GeneralProducerMachine> producer; // The machine whose panel this is.
};

} // namespace game
