#pragma once

#include "engine/scene/Component.h"

namespace game {

// Hides its own object a few seconds after it is shown. On a customer's reaction bubble it also frees the
// restaurant-wide reaction text for the next customer.
class AutoDisable final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AutoDisable>& type);
    void OnEnable() override;

    float disableTime = 3.0f; // Seconds the object stays shown.

private:
    void Disable();
};

} // namespace game
