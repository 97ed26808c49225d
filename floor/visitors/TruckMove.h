#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// Drives the garbage truck round its loop of waypoints without end, one physics step at a time, standing at the
// waypoints marked as stops for their pause time.
class TruckMove final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TruckMove>& type);
    static constexpr float kArrivalDistance = 0.05f;

    void Start() override;
    void FixedUpdate() override;

    // Ends a stop.
    void Play();
    // 0 pauses the truck; any other speed drives on from where it stands toward the current target.
    void SetMoveSpeed(float value);

    float speed = 0.5f;
    bool doRotate = false;
    bool smoothRotation = false;
    float rotationSpeed = 10.0f;
    std::vector<engine::Ref<engine::Object>> road;

    engine::Event<> OnTakingTrash; // The truck stopped at a stop.
    engine::Event<> OnMove;        // It drives on.

    bool IsPaused() const { return isPaused; }
    int TargetIndex() const { return targetIndex; }

private:
    engine::Vec3 WaypointPosition(int index) const;

    engine::Vec3 startPoint {};
    engine::Vec3 targetPoint {};
    int targetIndex = 1;
    bool isPaused = false;
};

} // namespace game
