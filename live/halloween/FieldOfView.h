#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class MeshRenderer;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class IEnemy;

// The player's view of the Halloween cockroaches: each frame, while the event's switch is on and a cockroach lives, the
// enemies within viewRadius, less than half of viewAngle off the player's facing and not hidden behind an obstacle are
// told they are seen (and those no longer seen are told so once). A ground marker shows the kill range: its colour says
// an enemy is in view, its alpha that one is within the radius; it is refreshed every 10th frame.
class FieldOfView final : public engine::Component {
public:
    static void Describe(engine::ComponentType<FieldOfView>& type);

    // Takes the marker's own colour.
    void Awake() override;
    void Update() override;

    // Something on the enemy layers is within the radius.
    bool IsEnemyInRange() const { return isEnemyInRange; }
    // At least one enemy is in view.
    bool IsEnemyInView() const { return isEnemyInView; }

    float viewRadius = 4.0f;                                      // World units.
    float viewAngle = 90.0f;                                      // Full opening of the view, degrees.
    engine::LayerMask targetMask = 0;                             // Layers of the enemies.
    engine::LayerMask obstacleMask = 0;                           // Layers of what hides an enemy.
    engine::Ref<engine::MeshRenderer> killRange;                  // The ground marker; may be null.
    engine::Color killRangeEnemyColor { 1.0f, 0.3f, 0.2f, 1.0f }; // Marker colour while an enemy is in view.
    engine::Color originalKillRangeColor;                         // Taken from the marker when the player is made.

private:
    void Search();
    void UpdateMarker();

    // Room for the colliders of one search; more than this many enemies in range are not looked at.
    std::array<engine::Collider*, 32> overlaps {};
    std::unordered_map<const engine::Object*, engine::Ref<engine::Component>> cachedEnemies;
    std::vector<engine::Ref<engine::Component>> enemiesInViewLastFrame;
    std::vector<engine::Ref<engine::Component>> enemiesInViewThisFrame;
    bool isEnemyInRange = false;
    bool isEnemyInView = false;
};

} // namespace game
