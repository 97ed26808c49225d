#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

// Lines its children up along axis, distance apart (the food catalogue's spacing with useExtraFoodYSpace). The
// shipped racks and tables place their items slot by slot themselves, so no shipped scene carries it.
class OrderChilds final : public engine::Component {
public:
    static void Describe(engine::ComponentType<OrderChilds>& type);
    void Start() override;

    float distance = 0.0f;
    engine::Vec3 axis { 0, 1, 0 };
    bool useExtraFoodYSpace = false;
};

} // namespace game
