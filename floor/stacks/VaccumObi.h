#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

// Puts the vacuum hose back into its rest pose: the nozzle and handle at their local positions of the start, with
// no rotation. A dirty zone calls it when the player walks out.
//
// While the player holds the hose the nozzle is freed from it and hangs at the hose's end: each physics step it is
// placed at nozzleReach in the hose's own frame, so it sweeps the floor ahead of the player as the rope would drag it.
class VaccumObi final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VaccumObi>& type);

    void Start() override;
    void FixedUpdate() override;
    void ResetPosition();

    engine::Ref<engine::Object> vacuumObject; // The nozzle. May be null.
    engine::Ref<engine::Object> vacuumHandle; // The handle. May be null.
    engine::Vec3 nozzleReach { 0.0f, -0.9f, 1.2f }; // Where the freed nozzle hangs, in the hose's frame.

private:
    engine::Vec3 originalVaccumObjectPos;
    engine::Vec3 originalVacuumHandlePos;
};

} // namespace game
