#pragma once

#include "engine/scene/Component.h"

namespace game {

// A sink on a buy point: any object handed to it jumps in and is gone. It always has room. Only the promotional
// scenes hand it objects.
// FIXME: implements the carriers' taker interface once the stacks bring it.
class ObjectTaker final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ObjectTaker>& type);

    int GetCapacity() const { return 1; }
    int GetCurrentStackCount() const { return 0; }
    // Makes the object a child, jumps it here (power 2, one jump, 0.2 s) and destroys it when it lands.
    void Take(engine::Object* object, engine::Object* giver);
};

} // namespace game
