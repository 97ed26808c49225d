#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Object;
class Rigidbody;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// Which objects the vacuum's pieces may take: loose trash only, by tag or by layer, and never anything of the
// player's own (the player's tags or an object in the player's hierarchy), so a volume that moves with the player
// cannot pull in or destroy the player, its stacks or its tools.
// trashTag: tag of loose trash pieces, empty matches no tag; trashLayer: their layer, -1 matches no layer.
bool IsLooseTrash(const engine::Object& object, const std::string& trashTag, int trashLayer);

// The trigger volume on the vacuum head. Every loose trash body that enters is pulled toward the nozzle at each
// physics step (force: the way to the nozzle x vacuumForce x the step's length) while it shrinks by trashScaleFactor
// per step, and it is destroyed 0.2 s after it first came into range: at the default 1.05 a piece shrinks to about
// 0.38 of its size over the 20 steps of 0.01 s. Bodies stay listed after they leave; destroyed ones are skipped.
class VacuumMagnet final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VacuumMagnet>& type);
    static constexpr double kDestroyAfter = 0.2; // Seconds from a piece's first pull to its removal.

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    size_t AffectedCount() const { return affectedTrashObjects.size(); }

    float vacuumForce = 30.0f;                 // Pull strength.
    engine::Ref<engine::Object> trashTarget;   // The nozzle the pieces are pulled to; null pulls toward the head.
    float trashScaleFactor = 1.05f;            // Divisor of a piece's scale at every physics step; 1 keeps the size.
    std::string trashTag = "Vacuumable";       // Tag of the pieces it takes; empty matches no tag.
    int trashLayer = -1;                       // Layer of the pieces it takes; -1 matches no layer.

private:
    struct Pulled final {
        engine::Ref<engine::Rigidbody> body;
        double destroyAt = -1.0; // Game time of the removal; set at the first pull.
    };
    std::vector<Pulled> affectedTrashObjects;
};

} // namespace game
