#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// The taxi stop of a restaurant: standing on it opens the restaurant map, stepping off closes it.
class TaxiStationCollider final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace game
