#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class TakerGiver;
class TruckMove;

// The garbage truck's loading: while it stands at a stop it moves one item every 0.3 s out of the restaurant's
// giver rack (`producer`) into its own rack.
class Truck final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Truck>& type);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EnableTakeTrash() { isTakingTrash = true; }
    void DisableTakeTrash() { isTakingTrash = false; }

    engine::Ref<TruckMove> truckMove;
    engine::Ref<TakerGiver> producer;
    engine::Ref<TakerGiver> selfTaker;
    engine::Ref<engine::ParticleSystem> moneyVFX;
    bool isTakingTrash = false;

private:
    engine::Routine Loading();

    engine::RoutineHandle loading;
    engine::SubscriptionId onTaking {};
    engine::SubscriptionId onMove {};
};

} // namespace game
