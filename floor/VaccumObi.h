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
class VaccumObi final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VaccumObi>& type);

    void Start() override;
    void ResetPosition();

    engine::Ref<engine::Object> vacuumObject; // The nozzle. May be null.
    engine::Ref<engine::Object> vacuumHandle; // The handle. May be null.

private:
    engine::Vec3 originalVaccumObjectPos;
    engine::Vec3 originalVacuumHandlePos;
};

} // namespace game
