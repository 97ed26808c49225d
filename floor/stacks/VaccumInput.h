#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

// The vacuum's intake: it swallows (destroys) what it touches, with a soft haptic pulse 6 times in 10 and, of
// those, the suck sound 5 times in 10. Only objects with one of the tags it is meant for are swallowed, and never
// anything of the player's own (the player's tags, or an object inside the player's hierarchy): an intake volume
// moving with the player would otherwise touch the player's stacks and character.
class VaccumInput final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VaccumInput>& type);

    void OnTriggerEnter(engine::Collider& other) override;

    // Tags of the objects the intake swallows; an empty list swallows nothing.
    std::vector<std::string> swallowTags { "Vacuumable" };
};

} // namespace game
