#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A tutorial trigger volume: the place the guide points the player to. The player walking in always raises the
// tutorial step (and clears the guide line); a customer walking in or out raises it only where the volume is set
// to. Each contact may also make the volume destroy itself. A volume for a step already passed hides itself when it
// first becomes active, so a restart never shows an old place again. In a scene without a tutorial (none, or one that carries only the hints) it does nothing.
class TutorialCollider final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TutorialCollider>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool destroyOnPlayerEnter = false;
    bool destroyOnPlayerExit = false;
    bool destroyOnCustomerEnter = false;
    bool destroyOnCustomerExit = false;
    bool StepPlusCustomerEnter = false; // A customer walking in raises the step.
    bool StepPlusCustomerExit = false;  // A customer walking out raises the step.
    int minTutorialStep = 0;            // The step the volume belongs to; below the current step it hides.

private:
    void DestroySelf();
};

} // namespace game
