#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace game {

// The marker on the model of every carried service item: its kind. Racks and the front stack read it.
class Item final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Item>& type);

    ServiceType serviceType = ServiceType::Hamber; // The item's kind.
};

} // namespace game
