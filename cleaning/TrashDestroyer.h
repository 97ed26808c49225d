#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A catch volume placed in a scene: a loose trash piece that touches it is destroyed at once, and the catcher itself
// goes 2 s after its first catch. Anything else passes. The shipped vacuum zones take every piece into the player's
// pile, so no shipped scene carries one.
class TrashDestroyer final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TrashDestroyer>& type);
    static constexpr float kSelfDestroyAfter = 2.0f;

    void OnTriggerEnter(engine::Collider& other) override;

    std::string trashTag = "Vacuumable"; // Tag of the pieces it destroys; empty matches no tag.
    int trashLayer = -1;                 // Layer of the pieces it destroys; -1 matches no layer.

private:
    bool isLeaving = false;
};

} // namespace game
