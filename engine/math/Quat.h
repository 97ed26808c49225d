#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine {

// A rotation. Euler angles are degrees applied in the order Z, X, Y; a yaw of t turns +z to (sin t, 0, cos t).
struct Quat final {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quat Identity() { return { 0, 0, 0, 1 }; }
    static Quat Euler(Vec3 degrees);
    static Quat Euler(float x, float y, float z) { return Euler(Vec3 { x, y, z }); }
    static Quat AngleAxis(float degrees, Vec3 axis);
    // The rotation whose +z looks along forward with +y as close to up as possible; identity for a zero forward.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    // The shortest rotation that turns direction from into direction to.
    static Quat FromToRotation(Vec3 from, Vec3 to);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    static Quat Slerp(Quat a, Quat b, float t);
    static Quat SlerpUnclamped(Quat a, Quat b, float t);
    // Normalised linear interpolation along the shorter arc; t is clamped to 0..1.
    static Quat Lerp(Quat a, Quat b, float t);
    // Turns from towards to by at most maxDegrees; a negative step turns away.
    static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
    // The angle in degrees (0..180) of the rotation between a and b.
    static float Angle(Quat a, Quat b);
    static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    Quat Inverse() const { return { -x, -y, -z, w }; }
    Quat Normalized() const;
    // Euler angles of this rotation, each in 0..360.
    Vec3 EulerAngles() const;
    // The angle in degrees (0..360) and the unit axis of this rotation; the axis is +x for the identity.
    void ToAngleAxis(float& degrees, Vec3& axis) const;

    Quat operator*(Quat o) const
    {
        return { w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z };
    }
    Vec3 operator*(Vec3 v) const
    {
        // v' = v + 2w(q x v) + 2 q x (q x v)
        Vec3 q { x, y, z };
        Vec3 t = Vec3::Cross(q, v) * 2.0f;
        return v + t * w + Vec3::Cross(q, t);
    }
    bool operator==(const Quat&) const = default;
};

} // namespace engine
