/*
 * Provides the 2D and 3D vectors and the colour that the rest of the engine passes by value, with
 * their arithmetic and geometry. Operators and helpers return new values, and compound assignments
 * write such a result back into the object. Most of the geometry rests on Dot, Cross and the
 * length functions. Normalized, MoveTowards and Angle measure a length first and take a fixed
 * answer when it is too small to divide by. No state is shared between values, so calls need no
 * particular order.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// Plain value types of the world: y up, left-handed (+z forward, +x right), angles in degrees.

struct Vec2 final {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_)
        : x(x_)
        , y(y_)
    {
    }
    constexpr Vec2 operator+(Vec2 o) const { return { x + o.x, y + o.y }; }
    constexpr Vec2 operator-(Vec2 o) const { return { x - o.x, y - o.y }; }
    constexpr Vec2 operator-() const { return { -x, -y }; }
    constexpr Vec2 operator*(float s) const { return { x * s, y * s }; }
    // Division does not test s; callers that divide by a length, such as Normalized and
    // MoveTowards, rule out tiny lengths first.
    constexpr Vec2 operator/(float s) const { return { x / s, y / s }; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares components exactly, with no tolerance, so two results that differ by rounding are
    // unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const
    {
        float len = Length();
        // A length of 1e-5 or less gives the zero vector instead of magnified rounding noise, so
        // the result has length 1 or 0 and callers may have to handle the zero.
        return len > 1e-5f ? *this / len : Vec2 {};
    }
    static constexpr Vec2 Zero() { return { 0, 0 }; }
    static constexpr Vec2 One() { return { 1, 1 }; }
    static constexpr Vec2 Up() { return { 0, 1 }; }
    static constexpr Vec2 Down() { return { 0, -1 }; }
    static constexpr Vec2 Right() { return { 1, 0 }; }
    static constexpr Vec2 Left() { return { -1, 0 }; }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return { a.x * b.x, a.y * b.y }; }
    // t is clamped, so the result stays between a and b; LerpUnclamped extrapolates instead, for
    // example to a + (b - a) * 1.5 for t = 1.5.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta)
    {
        Vec2 d = target - current;
        float dist = d.Length();
        // Returning target itself makes the arrival exact, so a later comparison with target
        // holds. The second test keeps the division below away from a zero distance when maxDelta
        // is negative.
        if (dist <= maxDelta || dist < 1e-6f)
            return target;
        return current + d / dist * maxDelta;
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    static float Angle(Vec2 from, Vec2 to)
    {
        // One root of the product of the squared lengths gives the product of the lengths, which
        // saves a second root.
        float denominator = std::sqrt(from.SqrLength() * to.SqrLength());
        if (denominator < 1e-15f)
            return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns
        // NaN; the clamp keeps it in range.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * math::kRad2Deg;
    }
};

// Lets the scalar stand on the left, as in 2.0f * v; the member operator covers only v * 2.0f.
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 final {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_)
        : x(x_)
        , y(y_)
        , z(z_)
    {
    }
    constexpr Vec3 operator+(Vec3 o) const { return { x + o.x, y + o.y, z + o.z }; }
    constexpr Vec3 operator-(Vec3 o) const { return { x - o.x, y - o.y, z - o.z }; }
    constexpr Vec3 operator-() const { return { -x, -y, -z }; }
    constexpr Vec3 operator*(float s) const { return { x * s, y * s, z * s }; }
    constexpr Vec3 operator/(float s) const { return { x / s, y / s, z / s }; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    Vec3& operator/=(float s) { return *this = *this / s; }
    // Exact comparison, as for Vec2. NavArea::Grid relies on it to notice even the smallest move
    // of an area.
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const
    {
        float len = Length();
        return len > 1e-5f ? *this / len : Vec3 {};
    }

    static constexpr Vec3 Zero() { return { 0, 0, 0 }; }
    static constexpr Vec3 One() { return { 1, 1, 1 }; }
    static constexpr Vec3 Up() { return { 0, 1, 0 }; }
    static constexpr Vec3 Down() { return { 0, -1, 0 }; }
    static constexpr Vec3 Forward() { return { 0, 0, 1 }; }
    static constexpr Vec3 Back() { return { 0, 0, -1 }; }
    static constexpr Vec3 Right() { return { 1, 0, 0 }; }
    static constexpr Vec3 Left() { return { -1, 0, 0 }; }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Cross(Forward(), Right()) is (0, 1, 0), which is
    // Up(), and swapping them gives Down(). SignedAngle depends on this.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b)
    {
        return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return { a.x * b.x, a.y * b.y, a.z * b.z }; }
    // Works per component, so the result can be a point that is neither a nor b: Min of (1, 5, 0)
    // and (3, 2, 0) is (1, 2, 0). Together with Max this gives the corners of a bounding box.
    static constexpr Vec3 Min(Vec3 a, Vec3 b)
    {
        return { Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z) };
    }
    static constexpr Vec3 Max(Vec3 a, Vec3 b)
    {
        return { Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z) };
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t)
    {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static constexpr Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves current towards target by at most maxDelta, never overshooting.
    static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta)
    {
        Vec3 d = target - current;
        float dist = d.Length();
        if (dist <= maxDelta || dist < 1e-6f)
            return target;
        // Dividing by dist makes d a unit direction, which is then scaled to the step. From (0, 0,
        // 0) to (3, 4, 0) with maxDelta 2, dist is 5 and the result is (1.2, 1.6, 0).
        return current + d / dist * maxDelta;
    }
    // Unsigned angle in degrees, 0..180; 0 when the product of the two lengths is below 1e-15.
    static float Angle(Vec3 from, Vec3 to)
    {
        float denominator = std::sqrt(from.SqrLength() * to.SqrLength());
        if (denominator < 1e-15f)
            return 0.0f;
        // The clamp keeps rounding from handing acos a value outside -1..1, which would return
        // NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * math::kRad2Deg;
    }
    // Angle in degrees, signed as a turn about axis: a positive yaw (+z towards +x about +y) reads positive.
    static float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
    {
        float angle = Angle(from, to);
        // Only the sign of the dot product matters, so axis need not be a unit vector. About +y,
        // from +z to +x gives 90 and from +x to +z gives -90. A dot product of zero, as for
        // exactly opposite vectors, leaves the angle positive.
        return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
    }
    static Vec3 ClampMagnitude(Vec3 v, float maxLength)
    {
        float sqr = v.SqrLength();
        // Comparing squares avoids the root for vectors that are already short enough. It also
        // returns a zero vector here, so the division below never sees a zero length.
        if (sqr <= maxLength * maxLength)
            return v;
        return v / std::sqrt(sqr) * maxLength;
    }
    static constexpr Vec3 Project(Vec3 v, Vec3 onNormal)
    {
        float sqr = Dot(onNormal, onNormal);
        // Dividing by the squared length means onNormal need not be normalised: (3, 4, 0) onto (0,
        // 2, 0) is 8 / 4 = 2 times (0, 2, 0), which is (0, 4, 0). A nearly zero onNormal gives
        // zero, and ProjectOnPlane then returns v unchanged.
        return sqr < 1e-12f ? Vec3 {} : onNormal * (Dot(v, onNormal) / sqr);
    }
    static constexpr Vec3 ProjectOnPlane(Vec3 v, Vec3 planeNormal) { return v - Project(v, planeNormal); }
    static constexpr Vec3 Reflect(Vec3 direction, Vec3 normal)
    {
        // normal must have unit length, since nothing here divides by it. (1, -1, 0) against (0,
        // 1, 0) has a dot product of -1 and becomes (1, 1, 0).
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// A default colour is opaque white. Components are not clamped, so values above 1 are kept.
struct Color final {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return { 1, 1, 1, 1 }; }
    static constexpr Color Black() { return { 0, 0, 0, 1 }; }
    // Transparent black, not transparent white: halfway from White() to Clear() is (0.5, 0.5, 0.5,
    // 0.5), so such a fade darkens as well as thins.
    static constexpr Color Clear() { return { 0, 0, 0, 0 }; }
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return { x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t };
    }
};

} // namespace engine
