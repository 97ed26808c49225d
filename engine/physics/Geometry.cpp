/*
 * Answers the geometric questions of collision for spheres, boxes and capsules in world space:
 * bounds, nearest points, overlap, ray hits and penetration. Nothing is kept between calls.
 * Spheres and capsules reduce to a point or a core segment with a radius, so tests between them
 * compare a distance with a sum of radii. A point, segment or ray tested against a box is first
 * turned into the box's own frame, where the box is [-h, h] on each axis. Capsule overlap and
 * capsule penetration share one search for the point nearest a box.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry {

namespace {

// A direction component smaller than this counts as zero, so that nothing is divided by it. The
// capsule ray test compares a squared length with it instead.
constexpr float kParallel = 1e-8f;

float Component(Vec3 v, int axis)
{
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Numbers the axes in the same order as Component, so an axis index found with one can be turned
// into a normal with the other.
Vec3 Axis(int axis)
{
    return axis == 0 ? Vec3::Right() : (axis == 1 ? Vec3::Up() : Vec3::Forward());
}

// The point of the box nearest to local; a point inside comes back unchanged. The half extents
// must not be negative, because std::clamp needs its lower bound no greater than its upper one.
Vec3 ClampToBox(Vec3 local, Vec3 h)
{
    return { std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z) };
}

float SqrDistanceToBox(Vec3 local, Vec3 h)
{
    return (local - ClampToBox(local, h)).SqrLength();
}

// Half the derivative of the squared distance to the box [-h, h] at the point a + t d: on each axis the overshoot past
// the box times the axis's direction. It never decreases with t and is linear between the parameters where the point
// crosses a face plane.
float DistanceSlope(Vec3 a, Vec3 d, Vec3 h, float t)
{
    float slope = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float p = Component(a, axis) + t * Component(d, axis);
        const float bound = Component(h, axis);
        // An axis on which the point lies within the box adds nothing. With bound 1, p = 3 and
        // direction -4 the term is 2 * -4 = -8: going on along the segment brings it nearer.
        slope += (p - std::clamp(p, -bound, bound)) * Component(d, axis);
    }
    return slope;
}

// The parameter along a local segment a-b whose point is nearest the box [-h, h]. The squared distance is convex and
// piecewise quadratic in the parameter, so its slope is found zero between two face crossings, where it is linear.
float NearestParameterToBox(Vec3 a, Vec3 b, Vec3 h)
{
    const Vec3 d = b - a;
    float t = 0.0f;
    float lo = 0.0f;
    float slopeLo = DistanceSlope(a, d, h, 0.0f);
    // A slope of zero or more at the start can only grow, so the start is already nearest and t
    // stays 0.
    if (slopeLo < 0.0f) {
        float hi = 1.0f;
        float slopeHi = DistanceSlope(a, d, h, 1.0f);
        // Still not rising at the far end, so the distance falls all the way and the end is
        // nearest.
        if (slopeHi <= 0.0f) {
            t = 1.0f;
        } else {
            float crossings[6];
            int count = 0;
            for (int axis = 0; axis < 3; ++axis) {
                const float di = Component(d, axis);
                // An axis the segment hardly moves along has no useful crossing, and dividing by
                // its component would give huge parameters.
                if (std::fabs(di) < kParallel)
                    continue;
                for (float face : { -Component(h, axis), Component(h, axis) }) {
                    const float at = (face - Component(a, axis)) / di;
                    // Crossings at or beyond the ends are not needed, since lo and hi start there.
                    // The negated form drops a NaN as well.
                    if (!(at > 0.0f && at < 1.0f))
                        continue;
                    // Kept in order as they come: there are six at most.
                    int slot = count++;
                    for (; slot > 0 && crossings[slot - 1] > at; --slot)
                        crossings[slot] = crossings[slot - 1];
                    crossings[slot] = at;
                }
            }
            // Narrows lo and hi to the neighbouring crossings between which the slope changes
            // sign. If no crossing has a slope of zero or more, hi stays at the segment's end.
            for (int i = 0; i < count; ++i) {
                const float slope = DistanceSlope(a, d, h, crossings[i]);
                if (slope < 0.0f) {
                    lo = crossings[i];
                    slopeLo = slope;
                } else {
                    hi = crossings[i];
                    slopeHi = slope;
                    break;
                }
            }
            // slopeLo is negative and slopeHi is not, so the divisor is above zero. Slopes of -2
            // at 0.25 and 6 at 0.75 give 0.25 + 0.5 * 2 / 8 = 0.375. The clamp only catches
            // rounding.
            t = std::clamp(lo + (hi - lo) * (-slopeLo / (slopeHi - slopeLo)), lo, hi);
        }
    }
    // The ends are often the answer (a capsule standing on a box); ties go to them.
    float ft = SqrDistanceToBox(a + d * t, h);
    float fa = SqrDistanceToBox(a, h);
    float fb = SqrDistanceToBox(b, h);
    if (fa <= ft && fa <= fb)
        return 0.0f;
    if (fb <= ft)
        return 1.0f;
    return t;
}

float SqrSegmentBoxDistance(Vec3 a, Vec3 b, const WorldShape& box)
{
    // Turning and shifting keep lengths, so a distance measured in the box's frame holds in the
    // world too.
    Quat inv = box.rotation.Inverse();
    Vec3 la = inv * (a - box.center);
    Vec3 lb = inv * (b - box.center);
    // A segment starting inside the box (a walker inside a room's volume) is at no distance; the search would find
    // its first end as well.
    const Vec3 h = box.halfExtents;
    if (std::fabs(la.x) <= h.x && std::fabs(la.y) <= h.y && std::fabs(la.z) <= h.z)
        return 0.0f;
    float t = NearestParameterToBox(la, lb, h);
    return SqrDistanceToBox(la + (lb - la) * t, h);
}

// Finds where a ray enters a sphere. The direction must have unit length, because b is used as a
// distance along it. t is written only on a hit. From 3 units away, straight at a sphere of radius
// 1: b = -3, h2 = 1 and t = 3 - 1 = 2.
bool SphereRay(Vec3 c, float r, Vec3 origin, Vec3 direction, float& t)
{
    Vec3 m = origin - c;
    float b = Vec3::Dot(m, direction);
    if (Vec3::Dot(m, m) <= r * r || b > 0.0f)
        return false; // Inside, or outside and pointing away.
    // The miss distance from the closest approach, not b² - c: far from the origin that difference cancels.
    Vec3 closest = m - direction * b;
    float h2 = r * r - closest.SqrLength();
    if (h2 < 0.0f)
        return false;
    t = -b - std::sqrt(h2);
    return true;
}

bool OverlapBoxBox(const WorldShape& a, const WorldShape& b)
{
    // Separating axes: the three face normals of each box and the nine edge cross products.
    Vec3 aa[3] = { a.rotation * Vec3::Right(), a.rotation * Vec3::Up(), a.rotation * Vec3::Forward() };
    Vec3 ba[3] = { b.rotation * Vec3::Right(), b.rotation * Vec3::Up(), b.rotation * Vec3::Forward() };
    float ea[3] = { a.halfExtents.x, a.halfExtents.y, a.halfExtents.z };
    float eb[3] = { b.halfExtents.x, b.halfExtents.y, b.halfExtents.z };
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // r[i][j] is the cosine between a's axis i and b's axis j, so the table expresses b's
            // axes in a's frame and the tests below need no further rotation.
            r[i][j] = Vec3::Dot(aa[i], ba[j]);
            // The small term keeps near-parallel edges from producing a meaningless zero axis.
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;
        }
    }
    Vec3 d = b.center - a.center;
    float t[3] = { Vec3::Dot(d, aa[0]), Vec3::Dot(d, aa[1]), Vec3::Dot(d, aa[2]) };
    // Two convex boxes are apart if on some axis their centres lie further from each other than
    // both projected half sizes together. One such axis settles it, so the cheaper face normals
    // come before the edge pairs.
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) >= ea[i] + rb)
            return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) >= ra + eb[j])
            return false;
    }
    // The axis here is a's edge i crossed with b's edge j. It is perpendicular to both, so those
    // two extents drop out and only the other two of each box (i1, i2 and j1, j2) count.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float tl = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tl) >= ra + rb)
                return false;
        }
    }
    return true;
}

// Pushes a capsule whose core segment reaches inside a box out along the box axis that needs the least travel.
void PushOutOfBox(Vec3 la, Vec3 lb, float radius, const WorldShape& box, Vec3& normal, float& depth)
{
    depth = Mathf::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        float lo = std::min(Component(la, axis), Component(lb, axis));
        float hi = std::max(Component(la, axis), Component(lb, axis));
        float h = Component(box.halfExtents, axis);
        // The whole segment has to clear the face, so the end furthest from it decides. With h =
        // 1, radius 0.5 and both ends at 0.8, leaving by the plus face takes 0.7 and by the minus
        // face 2.3. Equal travels keep the one found first.
        float towardsPlus = h + radius - lo;
        float towardsMinus = hi + radius + h;
        if (towardsPlus < depth) {
            depth = towardsPlus;
            normal = box.rotation * Axis(axis);
        }
        if (towardsMinus < depth) {
            depth = towardsMinus;
            normal = box.rotation * -Axis(axis);
        }
    }
}

} // namespace

Vec3 ClosestPointOnSegment(Vec3 a, Vec3 b, Vec3 p)
{
    Vec3 ab = b - a;
    float len2 = ab.SqrLength();
    // A segment with hardly any length is treated as the point a, which avoids dividing by zero.
    if (len2 < 1e-12f)
        return a;
    float t = std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Finds the nearest pair of points of two segments, with s running along the first and t along the
// second. It solves for the infinite lines first and then brings the result back within both
// segments. Either segment may have shrunk to a point, as the core of a ball-shaped capsule does.
void ClosestPointsOfSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3& onFirst, Vec3& onSecond)
{
    Vec3 d1 = q1 - p1;
    Vec3 d2 = q2 - p2;
    Vec3 r = p1 - p2;
    float a = Vec3::Dot(d1, d1);
    float e = Vec3::Dot(d2, d2);
    float f = Vec3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= 1e-12f && e <= 1e-12f) {
        onFirst = p1;
        onSecond = p2;
        return;
    }
    if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vec3::Dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vec3::Dot(d1, d2);
            float denom = a * e - b * b;
            // denom nears zero as the segments become parallel. Many pairs are then equally near,
            // so the first segment's start is taken and t follows from it.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped the earlier s no longer belongs to it, so s is solved again for
            // that end of the second segment.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    onFirst = p1 + d1 * s;
    onSecond = p2 + d2 * t;
}

Aabb TransformedBounds(Vec3 center, Vec3 h, Quat rotation)
{
    Vec3 ax = rotation * Vec3 { h.x, 0, 0 };
    Vec3 ay = rotation * Vec3 { 0, h.y, 0 };
    Vec3 az = rotation * Vec3 { 0, 0, h.z };
    // Each world axis adds up what the three turned half edges reach along it. A box with half
    // extents of 1 turned 45 degrees about y reaches about 0.707 + 0.707 = 1.414 along x and still
    // 1 along y.
    Vec3 e { std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
        std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z) };
    return { center - e, center + e };
}

// The box around a ray's stretch, sorted per axis because the direction may point either way. The
// length must be finite: infinity times a zero component is not a number.
Aabb RayBounds(Vec3 origin, Vec3 direction, float length)
{
    Vec3 end = origin + direction * length;
    return { Vec3::Min(origin, end), Vec3::Max(origin, end) };
}

Aabb BoundsOf(const WorldShape& s)
{
    switch (s.kind) {
    case ShapeKind::Sphere: {
        Vec3 r { s.radius, s.radius, s.radius };
        return { s.center - r, s.center + r };
    }
    case ShapeKind::Box:
        return TransformedBounds(s.center, s.halfExtents, s.rotation);
    case ShapeKind::Capsule: {
        Vec3 r { s.radius, s.radius, s.radius };
        return { Vec3::Min(s.segmentA, s.segmentB) - r, Vec3::Max(s.segmentA, s.segmentB) + r };
    }
    }
    return {};
}

Vec3 ClosestPoint(const WorldShape& s, Vec3 p)
{
    switch (s.kind) {
    case ShapeKind::Sphere: {
        Vec3 d = p - s.center;
        float len = d.Length();
        // A point at the very centre has length 0 and returns here as inside, so the division
        // never sees it.
        return len <= s.radius ? p : s.center + d / len * s.radius;
    }
    case ShapeKind::Box: {
        Vec3 local = s.rotation.Inverse() * (p - s.center);
        return s.center + s.rotation * ClampToBox(local, s.halfExtents);
    }
    case ShapeKind::Capsule: {
        Vec3 core = ClosestPointOnSegment(s.segmentA, s.segmentB, p);
        Vec3 d = p - core;
        float len = d.Length();
        return len <= s.radius ? p : core + d / len * s.radius;
    }
    }
    return p;
}

bool Overlap(const WorldShape& a, const WorldShape& b)
{
    // Order the pair so that each combination is written once.
    if (static_cast<int>(a.kind) > static_cast<int>(b.kind))
        return Overlap(b, a);
    // The cases rely on ShapeKind numbering sphere, box and capsule in that order. After the swap
    // a box meets only a box or a capsule, and a capsule only another capsule.
    switch (a.kind) {
    case ShapeKind::Sphere:
        switch (b.kind) {
        case ShapeKind::Sphere: {
            float r = a.radius + b.radius;
            // Strictly less, so spheres that merely touch do not overlap. Squared lengths spare a
            // square root.
            return (a.center - b.center).SqrLength() < r * r;
        }
        case ShapeKind::Box: {
            Vec3 local = b.rotation.Inverse() * (a.center - b.center);
            return SqrDistanceToBox(local, b.halfExtents) < a.radius * a.radius;
        }
        case ShapeKind::Capsule: {
            float r = a.radius + b.radius;
            return (ClosestPointOnSegment(b.segmentA, b.segmentB, a.center) - a.center).SqrLength() < r * r;
        }
        }
        break;
    case ShapeKind::Box:
        if (b.kind == ShapeKind::Box)
            return OverlapBoxBox(a, b);
        return SqrSegmentBoxDistance(b.segmentA, b.segmentB, a) < b.radius * b.radius;
    case ShapeKind::Capsule: {
        Vec3 p;
        Vec3 q;
        ClosestPointsOfSegments(a.segmentA, a.segmentB, b.segmentA, b.segmentB, p, q);
        float r = a.radius + b.radius;
        return (p - q).SqrLength() < r * r;
    }
    }
    return false;
}

// Finds the first point where a ray enters a shape, with the surface normal there. The direction
// must have unit length for the result to be a distance. A ray that starts inside does not hit,
// and distance and normal are written only when the result is true.
bool Raycast(const WorldShape& s, Vec3 origin, Vec3 direction, float maxDistance, float& distance, Vec3& normal)
{
    float t = 0.0f;
    switch (s.kind) {
    case ShapeKind::Sphere:
        if (!SphereRay(s.center, s.radius, origin, direction, t) || t > maxDistance)
            return false;
        distance = t;
        normal = (origin + direction * t - s.center).Normalized();
        return true;
    case ShapeKind::Box: {
        Quat inv = s.rotation.Inverse();
        Vec3 o = inv * (origin - s.center);
        Vec3 d = inv * direction;
        float tMin = -Mathf::kInfinity;
        float tMax = Mathf::kInfinity;
        int hitAxis = -1;
        float hitSign = 1.0f;
        // On each axis the ray is between the two faces from t1 to t2; it is inside the box from
        // the latest entry to the earliest exit. With half extents of 1, origin (-3, 0.5, 0) and
        // direction +x, the x faces give 2 and 4, so the hit is at 2 with normal -x.
        for (int axis = 0; axis < 3; ++axis) {
            float oi = Component(o, axis);
            float di = Component(d, axis);
            float h = Component(s.halfExtents, axis);
            // A ray parallel to these faces never crosses them: it either misses for good or the
            // axis sets no limit. Running exactly along a face counts as a miss.
            if (std::fabs(di) < kParallel) {
                if (oi <= -h || oi >= h)
                    return false;
                continue;
            }
            float t1 = (-h - oi) / di;
            float t2 = (h - oi) / di;
            // A ray going towards plus enters through the minus face, so the normal points against
            // its travel.
            float enterSign = di > 0 ? -1.0f : 1.0f;
            if (t1 > t2)
                std::swap(t1, t2);
            if (t1 > tMin) {
                tMin = t1;
                hitAxis = axis;
                hitSign = enterSign;
            }
            tMax = std::min(tMax, t2);
            if (tMin > tMax)
                return false;
        }
        if (hitAxis < 0 || tMin < 0.0f || tMin > maxDistance)
            return false; // Starts inside, lies behind, or is too far.
        distance = tMin;
        normal = s.rotation * (Axis(hitAxis) * hitSign);
        return true;
    }
    case ShapeKind::Capsule: {
        float r2 = s.radius * s.radius;
        if ((ClosestPointOnSegment(s.segmentA, s.segmentB, origin) - origin).SqrLength() <= r2)
            return false;
        float best = Mathf::kInfinity;
        Vec3 bestNormal;
        Vec3 axisVec = s.segmentB - s.segmentA;
        float len = axisVec.Length();
        // A capsule without a core is a ball, and the cap test below covers it alone.
        if (len > 1e-6f) {
            Vec3 u = axisVec / len;
            Vec3 m = origin - s.segmentA;
            // Taking the part along the core out of both direction and origin leaves a ray against
            // a circle: qa t² + 2 qb t + qc = 0, solved with half the middle coefficient.
            Vec3 dp = direction - u * Vec3::Dot(direction, u);
            Vec3 mp = m - u * Vec3::Dot(m, u);
            float qa = Vec3::Dot(dp, dp);
            float qb = Vec3::Dot(mp, dp);
            float qc = Vec3::Dot(mp, mp) - r2;
            float disc = qb * qb - qa * qc;
            // qa is near zero when the ray runs along the core; it can then enter only through a
            // cap.
            if (qa > kParallel && disc >= 0.0f) {
                float tc = (-qb - std::sqrt(disc)) / qa;
                float along = Vec3::Dot(m + direction * tc, u);
                // The quadratic describes an endless cylinder, so a hit counts only beside the
                // core. Past either end the surface belongs to the caps.
                if (tc >= 0.0f && along >= 0.0f && along <= len) {
                    best = tc;
                    Vec3 p = origin + direction * tc;
                    bestNormal = (p - (s.segmentA + u * along)).Normalized();
                }
            }
        }
        for (Vec3 cap : { s.segmentA, s.segmentB }) {
            if (SphereRay(cap, s.radius, origin, direction, t) && t < best) {
                best = t;
                bestNormal = (origin + direction * t - cap).Normalized();
            }
        }
        if (best > maxDistance)
            return false;
        distance = best;
        normal = bestNormal;
        return true;
    }
    }
    return false;
}

// Tells how far a capsule with core a-b reaches into a solid. The normal points from the solid
// towards the capsule, and moving the capsule by normal * depth brings it just out of contact.
// Both are written only when the result is true.
bool CapsulePenetration(Vec3 a, Vec3 b, float radius, const WorldShape& s, Vec3& normal, float& depth)
{
    Vec3 ours;
    Vec3 theirs;
    float reach = radius;
    switch (s.kind) {
    case ShapeKind::Sphere:
        theirs = s.center;
        ours = ClosestPointOnSegment(a, b, s.center);
        reach += s.radius;
        break;
    case ShapeKind::Capsule:
        ClosestPointsOfSegments(a, b, s.segmentA, s.segmentB, ours, theirs);
        reach += s.radius;
        break;
    case ShapeKind::Box: {
        Quat inv = s.rotation.Inverse();
        Vec3 la = inv * (a - s.center);
        Vec3 lb = inv * (b - s.center);
        float t = NearestParameterToBox(la, lb, s.halfExtents);
        Vec3 local = la + (lb - la) * t;
        Vec3 onBox = ClampToBox(local, s.halfExtents);
        Vec3 diff = local - onBox;
        float dist = diff.Length();
        if (dist >= radius)
            return false;
        // With radius 0.5 and the core 0.3 from the box, depth is 0.2. A core that touches or
        // enters the box leaves no usable direction, so the push is chosen by least travel along a
        // box axis instead.
        if (dist > 1e-5f) {
            normal = s.rotation * (diff / dist);
            depth = radius - dist;
        } else {
            PushOutOfBox(la, lb, radius, s, normal, depth);
        }
        return true;
    }
    }
    // Only spheres and capsules get here; both are now a pair of nearest points and a combined
    // radius.
    Vec3 diff = ours - theirs;
    float dist = diff.Length();
    if (dist >= reach)
        return false;
    // Centres that coincide give no direction: push upwards, the way a character expects to be lifted.
    normal = dist > 1e-5f ? diff / dist : Vec3::Up();
    depth = reach - dist;
    return true;
}

} // namespace engine::geometry
