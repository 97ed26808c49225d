/*
 * Finds the enemies around the player, tells those in view that they are seen and those just lost
 * that they are not, then paints the ground marker from the result. Update calls Search only while
 * the manager reports a living enemy; Search sets the two flags, and UpdateMarker turns them into
 * colour and alpha. The lists of this search and the one before are compared to find who dropped
 * out of view.
 */
#include "live/halloween/FieldOfView.h"

#include <algorithm>

#include "core/RemoteConfigManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "live/halloween/HalloweenManager.h"
#include "live/halloween/IEnemy.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FieldOfView);

namespace {

constexpr float kRangeAlpha = 0.6f;
constexpr float kIdleAlpha = 0.3f;

// A null reference gives null as well, so one test covers both a destroyed enemy and a component
// that is no enemy.
IEnemy* EnemyOf(const engine::Ref<engine::Component>& ref) { return dynamic_cast<IEnemy*>(ref.Get()); }

bool Holds(const std::vector<engine::Ref<engine::Component>>& set, const engine::Component* enemy)
{
    return std::any_of(
        set.begin(), set.end(), [enemy](const engine::Ref<engine::Component>& r) { return r.Get() == enemy; });
}

} // namespace

void FieldOfView::Describe(engine::ComponentType<FieldOfView>& type)
{
    type.Field("viewRadius", &FieldOfView::viewRadius)
        .Field("viewAngle", &FieldOfView::viewAngle)
        .Field("targetMask", &FieldOfView::targetMask)
        .Field("obstacleMask", &FieldOfView::obstacleMask)
        .Field("killRange", &FieldOfView::killRange)
        .Field("killRangeEnemyColor", &FieldOfView::killRangeEnemyColor);
}

void FieldOfView::Awake()
{
    // Read before UpdateMarker first paints the marker; later it would give back a tint set by
    // this class.
    if (const engine::MeshRenderer* marker = killRange.Get())
        originalKillRangeColor = marker->MainColor();
}

void FieldOfView::Update()
{
    if (!RemoteConfigManager::HalloweenEventEnable())
        return;
    const HalloweenManager* halloween = HalloweenManager::Instance.Get();
    if (halloween != nullptr && halloween->IsEnemyExists()) {
        Search();
    } else {
        isEnemyInRange = false;
        isEnemyInView = false;
    }
    // Stands after both branches, so the marker is also hidden once the last enemy is gone.
    if (GetWorld().FrameCount() % 10 == 0)
        UpdateMarker();
}

void FieldOfView::Search()
{
    enemiesInViewThisFrame.clear();
    const engine::Vec3 origin = Transform().Position();
    const engine::Vec3 forward = Transform().Forward();
    const int count = engine::Physics::OverlapSphereNonAlloc(origin, viewRadius, overlaps, targetMask);
    // Set before the angle and obstacle tests: an enemy behind the player or behind a wall still
    // counts as in range.
    isEnemyInRange = count > 0;
    bool enemyInView = false;
    for (int k = 0; k < count; ++k) {
        engine::Collider* collider = overlaps[static_cast<size_t>(k)];
        const engine::Object& target = collider->GetObject();
        const engine::Vec3 offset = target.Position() - origin;
        const float distance = offset.Length();
        const engine::Vec3 direction = offset.Normalized();
        // Half of the opening lies on each side of the facing: with 90 degrees, a target 44
        // degrees off passes and one at exactly 45 does not.
        if (engine::Vec3::Angle(forward, direction) >= viewAngle / 2.0f)
            continue;
        // The ray ends at the target's distance, so an obstacle behind the enemy does not hide it.
        if (engine::Physics::Raycast(origin, direction, distance, obstacleMask, engine::QueryTriggers::Ignore))
            continue;
        // Spares the walk over the components. Objects without an enemy are not entered and are
        // walked again at the next search.
        auto cached = cachedEnemies.find(&target);
        if (cached == cachedEnemies.end()) {
            engine::Component* enemy = nullptr;
            for (const auto& component : target.Components()) {
                if (dynamic_cast<IEnemy*>(component.get()) != nullptr && component->IsAlive()) {
                    enemy = component.get();
                    break;
                }
            }
            if (enemy == nullptr)
                continue;
            cached = cachedEnemies.emplace(&target, engine::Ref<engine::Component>(enemy)).first;
        }
        IEnemy* enemy = EnemyOf(cached->second);
        if (enemy == nullptr) {
            // A destroyed enemy whose object's memory was reused must not be found under it again.
            cachedEnemies.erase(cached);
            continue;
        }
        enemiesInViewThisFrame.push_back(cached->second);
        // Called on every search that finds the enemy in view, not only the first, so
        // implementations must bear repeated calls.
        enemy->OnPlayerEnter();
        enemyInView = true;
    }
    isEnemyInView = enemyInView;
    for (const engine::Ref<engine::Component>& seen : enemiesInViewLastFrame) {
        IEnemy* enemy = EnemyOf(seen);
        if (enemy != nullptr && !Holds(enemiesInViewThisFrame, seen.Get()))
            enemy->OnPlayerExit();
    }
    // Swapping keeps the storage of both lists; the older one is emptied when the next search
    // starts.
    std::swap(enemiesInViewLastFrame, enemiesInViewThisFrame);
}

void FieldOfView::UpdateMarker()
{
    engine::MeshRenderer* marker = killRange.Get();
    if (marker == nullptr)
        return;
    const HalloweenManager* halloween = HalloweenManager::Instance.Get();
    const bool anyEnemy = halloween != nullptr && halloween->IsEnemyExists();
    if (marker->GetObject().ActiveSelf() != anyEnemy)
        marker->GetObject().SetActive(anyEnemy);
    engine::Color color = isEnemyInView ? killRangeEnemyColor : originalKillRangeColor;
    // Replaces the alpha of either colour: in range but out of view gives the marker's own colour
    // at 0.6.
    color.a = isEnemyInRange ? kRangeAlpha : kIdleAlpha;
    marker->SetMainColor(color);
}

} // namespace game
