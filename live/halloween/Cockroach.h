#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "live/halloween/IEnemy.h"

namespace engine {
class Animator;
class Image;
class IndicatorTarget;
class NavAgent;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A cockroach of the Halloween event. It wanders between free reward spots of the player's zone, picking a new one
// every 1 to 3 s. While the player keeps it in view a ring over it fills at killSpeed per second (about 1.43 s at 0.7);
// leaving the view empties the ring. A full ring makes the player strike, and 0.3 s later the cockroach goes in a puff
// and the player earns one Halloween point. The tutorial cockroach stands still and, once killed, starts the event's
// spawning.
class Cockroach final : public engine::Component, public IEnemy {
public:
    static void Describe(engine::ComponentType<Cockroach>& type);

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPlayerEnter() override;
    void OnPlayerExit() override;
    // The puff, the sound, the point (and for the tutorial cockroach the spawning), then the cockroach goes.
    void DestroyEnemy();

    bool IsKilling() const { return isKilling; }
    bool IsKilled() const { return isKilled; }

    engine::Ref<engine::Image> fillImage;                // The kill ring, filled 0..1. May be null, like the next two.
    engine::Ref<engine::Image> containerImage;           // The ring's frame.
    engine::Ref<engine::Image> exclamationImage;         // The alert mark shown while not being killed.
    float killSpeed = 0.7f;                              // Fill per second in view.
    bool isTutorial = false;                             // The tutorial's cockroach: it does not walk.
    engine::Ref<engine::IndicatorTarget> tutorialTarget; // What the player's guide arrow points at; may be null.

private:
    void NewDestination();
    void FadeRing(float ringAlpha);

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Animator> anim;
    float walkTime = 0.0f;
    float changeDestTime = 0.0f;
    float fill = 0.0f;
    bool isPlayerInRange = false;
    bool isKilling = false;
    bool isKilled = false;
};

} // namespace game
