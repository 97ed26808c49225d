#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The delivery visitor of a restaurant scene. Only its instance exists so far, for the HUD's tour button.
class DeliveryCustomer final : public engine::Component {
public:
    static inline engine::StaticInstance<DeliveryCustomer> Instance;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
