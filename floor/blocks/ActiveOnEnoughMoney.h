#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Builder;

// An "affordable" marker: hidden at first, shown for good once the coin wallet covers the buy point's remaining cost
// (checked once a second).
class ActiveOnEnoughMoney final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ActiveOnEnoughMoney>& type);

    void Awake() override;
    void Start() override;

    engine::Ref<Builder> builder;             // May be null.
    engine::Ref<engine::Object> activeObject; // The marker; may be null.

private:
    engine::Routine WaitForMoney();
};

} // namespace game
