#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/paint/Painter.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The clean bot's body: while its brushes turn (a run, or carried as the floor washer) it clears the dust of every
// dust layer within its cleaning range around it, each physics step. The range is the clean bot track's.
// FIXME: the status light, the soap effect over carpets and the parking trigger are still to come.
class CleanBot final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBot>& type);

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

    // Starts or stops the brushes; started, they paint the dust layers of the restaurant's dusty floor.
    void ActiveRotators(bool isActive);
    bool RotatorsActive() const { return cleanCollider.IsActive(); }
    // true: brushes on and the bot drives by itself; false: brushes off and the bot drives home.
    void ActiveBot(bool active);
    bool IsRunning() const { return isRunning; }
    // Handlers of the clean bot track's events: the new speed and range apply at once.
    void OnUpgradeSpeed();
    void OnUpgradeRange();
    float AgentSpeed() const;
    // True when the agent is within its stopping distance + 1 of the end of its path.
    bool HasReachedToDestination() const;
    // Drives to where a cleaner would stand at one of the opened blocks, picked at random; none opened keeps the
    // current destination.
    void SetRandomDestination();

    float defaultRange = 3.0f; // World units cleaned around the bot without a clean-bot track in the scene.

    engine::Painter cleanCollider; // The paint sphere.

private:
    [[nodiscard]] engine::Routine PatrolRoutine();

    engine::Vec3 originalPosition;
    engine::RoutineHandle routine;
    bool isRunning = false;
    bool isSubscribed = false;
    engine::SubscriptionId speedSubscription;
    engine::SubscriptionId rangeSubscription;
};

} // namespace game
