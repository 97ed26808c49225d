/*
 * Forwards each static call to the PhysicsWorld of the running world, looked up afresh every time,
 * so no state is kept here. Without a running world, queries come back empty, zero or false. The
 * Raycast overloads that take an origin and direction build a Ray and end in the Ray overload.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Of creates the physics world on first use, so even reading Gravity can add its holder object.
PhysicsWorld* Current()
{
    World* world = World::Current();
    return world != nullptr ? &PhysicsWorld::Of(*world) : nullptr;
}
} // namespace

Vec3 Physics::Gravity()
{
    PhysicsWorld* physics = Current();
    return physics != nullptr ? physics->gravity : kDefaultGravity;
}

// With no running world the value is dropped, and Gravity keeps returning the default.
void Physics::SetGravity(Vec3 gravity)
{
    if (PhysicsWorld* physics = Current())
        physics->gravity = gravity;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, QueryTriggers triggers)
{
    PhysicsWorld* physics = Current();
    return physics != nullptr ? physics->OverlapSphere(center, radius, layers, triggers) : std::vector<Collider*> {};
}

// Returns the number written, capped by the span: 8 overlaps with room for 5 store the nearest 5
// and return 5.
int Physics::OverlapSphereNonAlloc(
    Vec3 center, float radius, std::span<Collider*> results, LayerMask layers, QueryTriggers triggers)
{
    PhysicsWorld* physics = Current();
    return physics != nullptr ? physics->OverlapSphere(center, radius, results, layers, triggers) : 0;
}

bool Physics::Raycast(
    Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layers, QueryTriggers triggers)
{
    return Raycast(Ray(origin, direction), hit, maxDistance, layers, triggers);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, QueryTriggers triggers)
{
    RaycastHit ignored;
    return Raycast(Ray(origin, direction), ignored, maxDistance, layers, triggers);
}

// A miss leaves hit as the caller passed it.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layers, QueryTriggers triggers)
{
    PhysicsWorld* physics = Current();
    return physics != nullptr && physics->Raycast(ray, hit, maxDistance, layers, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, QueryTriggers triggers)
{
    PhysicsWorld* physics = Current();
    return physics != nullptr ? physics->RaycastAll(ray, maxDistance, layers, triggers) : std::vector<RaycastHit> {};
}

// Runs no step: trigger events caused by the moves wait for the next one.
void Physics::SyncTransforms()
{
    if (PhysicsWorld* physics = Current())
        physics->SyncTransforms();
}

} // namespace engine
