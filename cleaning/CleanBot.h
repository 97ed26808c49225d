#pragma once

#include "engine/core/Event.h"
#include "engine/anim/AnimTypes.h"
#include "engine/math/Vector.h"
#include "engine/paint/Painter.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class Collider;
class MeshRenderer;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The clean bot's body: while its brushes turn (a run, or carried as the floor washer) it clears the dust of every
// dust layer within its cleaning range around it, each physics step. The range is the clean bot track's. During a
// run its status light (the body's second material) blinks once a second between its own colour and black; off a
// run it is black. Over a carpet (a volume tagged "Carpet") it shows its soap effect. Its own collider, off when
// created, is switched on for a run or while carried; the parking volume at its home switches it off again.
class CleanBot final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBot>& type);

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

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

    // The bot's own collider; null without one.
    engine::BoxCollider* BotCollider() const;
    void SetBotColliderEnabled(bool isEnabled);
    // The status light's colour now; black with no light.
    engine::Color LightColor() const;

    float defaultRange = 3.0f; // World units cleaned around the bot without a clean-bot track in the scene.

    engine::Painter cleanCollider; // The paint sphere.
    engine::Ref<engine::MeshRenderer> body;      // The body; its material 1 is the status light. May be null.
    engine::Ref<engine::ParticleSystem> soapVFX; // Soap over a carpet; may be null.

private:
    [[nodiscard]] engine::Routine PatrolRoutine();

    void SetLight(engine::Color colour);

    engine::Vec3 originalPosition;
    engine::Color originalLEDColor { 0, 0, 0, 1 };
    bool odd = false;
    engine::RoutineHandle routine;
    bool isRunning = false;
    bool isSubscribed = false;
    engine::SubscriptionId speedSubscription;
    engine::SubscriptionId rangeSubscription;
};

} // namespace game
