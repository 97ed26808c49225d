#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine

namespace game {

// The player character of a restaurant scene.
// FIXME: only the instance and the booster looks exist so far; the character does not move yet.
class CharacterMovement final : public engine::Component {
public:
    // The scene's player: the first copy; a later copy stays alive without the instance.
    static inline engine::StaticInstance<CharacterMovement> Instance;

    void Awake() override;
    void OnDestroy() override;

    // No finger is on the game's joystick (GameManager.Joystick); true while none has been chosen.
    bool IsPointerUp() const;
    // Holds the player still, or lets it go: one flag, the last caller wins.
    void StopMovement(bool value);
    bool IsStopped() const { return stop; }

    engine::Ref<engine::Object> skate;              // Skateboard model, shown while the speed or night booster runs.
    engine::Ref<engine::ParticleSystem> dumbellVFX; // Plays while the capacity booster runs.

private:
    bool stop = false;
};

} // namespace game
