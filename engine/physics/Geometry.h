#pragma once

#include "engine/physics/PhysicsTypes.h"

// The narrow phase: exact tests between placed shapes (spheres, oriented boxes, capsules). Surfaces that only touch
// do not overlap.
namespace engine::geometry {

Aabb BoundsOf(const WorldShape& shape);
bool Overlap(const WorldShape& a, const WorldShape& b);

// The point of the shape nearest to p; p itself when it lies inside.
Vec3 ClosestPoint(const WorldShape& shape, Vec3 p);

// The first entry of a ray into the shape within maxDistance. A ray that starts inside the shape does not hit it.
// direction must be normalised.
bool Raycast(const WorldShape& shape, Vec3 origin, Vec3 direction, float maxDistance, float& distance, Vec3& normal);

// How far a capsule (end-cap centres a, b, radius r) reaches into the shape, and the direction (unit, pointing away
// from the shape) that pushes it out. False when they do not overlap.
bool CapsulePenetration(Vec3 a, Vec3 b, float radius, const WorldShape& shape, Vec3& normal, float& depth);

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p);
// The closest points between segments p1-q1 and p2-q2.
void ClosestPointsOfSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& onFirst, Vec3& onSecond);

Aabb TransformedBounds(Vec3 center, Vec3 halfExtents, Quat rotation);
Aabb RayBounds(Vec3 origin, Vec3 direction, float length);

} // namespace engine::geometry
