#pragma once

#include "engine/scene/Component.h"
#include "floor/stacks/CarrierInterfaces.h"

namespace game {

// A sink on a buy point: any object handed to it jumps in and is gone. It always has room. Only the promotional
// scenes hand it objects.
class ObjectTaker final : public engine::Component, public ITaker {
public:
    static void Describe(engine::ComponentType<ObjectTaker>& type);

    int GetCapacity() const override { return 1; }
    int GetCurrentStackCount() const override { return 0; }
    // Makes the object a child, jumps it here (power 2, one jump, 0.2 s) and destroys it when it lands.
    void Take(engine::Object& object, GiverType giver) override;
};

} // namespace game
