#pragma once

#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;

// The running world's physics as the game calls it: gravity and queries. With no running world every query finds
// nothing. Queries see colliders where the last physics step placed them (colliders enabled since are placed at
// once); SyncTransforms brings every shape up to date first when a caller moved things and must see them moved.
class Physics final {
public:
    static constexpr Vec3 kDefaultGravity = kStandardGravity;

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    // Colliders overlapping a sphere, nearest centre first. The pointers are for the current call only.
    static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
        QueryTriggers triggers = QueryTriggers::Collide);
    static int OverlapSphereNonAlloc(Vec3 center, float radius, std::span<Collider*> results,
        LayerMask layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    // The nearest hit within maxDistance; a ray that starts inside a collider does not hit that one.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Mathf::kInfinity,
        LayerMask layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = Mathf::kInfinity,
        LayerMask layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::kInfinity,
        LayerMask layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::kInfinity,
        LayerMask layers = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);

    static void SyncTransforms();
};

} // namespace engine
