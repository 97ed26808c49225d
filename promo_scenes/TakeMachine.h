#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Collider;
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A cleaning machine standing in a staged scene. The player walking into it (the volume tagged "Player") picks it
// up, once: its own volume switches off, the vacuum switches on, the standing machines hide and, when there are
// any, the player's own machine shows in place of this one; with twoHandAnim the player takes the two-handed
// animation setup.
class TakeMachine final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TakeMachine>& type);

    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<engine::Ref<engine::Object>> machines;  // Hidden at the pickup; with none, the two below stay.
    engine::Ref<engine::Object> playerCurrentMachine;   // Shown at the pickup; may be null.
    engine::Ref<engine::Object> thisMachine;            // Hidden at the pickup; may be null.
    bool twoHandAnim = false;                           // Swap the player's animation setup.
    engine::Ref<engine::Animator> playerAnim;           // The player's animator; may be null.
    std::string animatorController;                     // The setup it takes; empty keeps its own.

private:
    bool isTaken = false;
};

} // namespace game
