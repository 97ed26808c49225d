#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class NavAgent;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The chosen pet: it stands still for its first second, then walks after the player on the navigation area, firing
// "Run" when it starts moving and "Idle A" when it stops.
class PetFollow final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PetFollow>& type);
    void Start() override;
    void Update() override;

    // Switches the agent on (the delayed call "EnableAgent", 1 s after start).
    void EnableAgent();

    engine::Ref<engine::Animator> anim;    // Taken from the pet's own object at start; may be null.
    bool follow = true;                    // Not read.
    engine::Ref<engine::NavAgent> agent;   // Taken from the pet's own object at start; may be null.
    bool isWalking = false;

private:
    engine::Vec3 askedFor; // The player's position the agent last walks to.
    bool hasAsked = false;
};

} // namespace game
