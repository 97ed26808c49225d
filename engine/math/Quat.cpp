#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Wrap360(float degrees)
{
    float r = std::fmod(degrees, 360.0f);
    if (r < 0)
        r += 360.0f;
    // Rounding can leave exactly 360 after the shift; adding zero turns -0 into 0.
    return r >= 360.0f ? 0.0f : r + 0.0f;
}
} // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis)
{
    Vec3 n = axis.Normalized();
    float half = degrees * math::kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return { n.x * s, n.y * s, n.z * s, std::cos(half) };
}

Quat Quat::Euler(Vec3 d)
{
    Quat qx = AngleAxis(d.x, Vec3::Right());
    Quat qy = AngleAxis(d.y, Vec3::Up());
    Quat qz = AngleAxis(d.z, Vec3::Forward());
    return qy * qx * qz;
}

Quat Quat::Normalized() const
{
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-9f)
        return Identity();
    return { x / len, y / len, z / len, w / len };
}

Vec3 Quat::EulerAngles() const
{
    // Matrix terms of R = Ry * Rx * Rz: m12 = -sin x, (m10, m11) = cos x (sin z, cos z), (m02, m22) = cos x (sin y,
    // cos y). The pitch comes from atan2 rather than asin, which loses precision near ±90.
    float m00 = 1 - 2 * (y * y + z * z);
    float m02 = 2 * (x * z + y * w);
    float m10 = 2 * (x * y + z * w);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - x * w);
    float m20 = 2 * (x * z - y * w);
    float m22 = 1 - 2 * (x * x + y * y);
    float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex = std::atan2(-m12, cosX);
    float ey;
    float ez;
    if (cosX > 1e-5f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so the roll is read as zero.
        ey = std::atan2(-m20, m00);
        ez = 0;
    }
    return { Wrap360(ex * math::kRad2Deg), Wrap360(ey * math::kRad2Deg), Wrap360(ez * math::kRad2Deg) };
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up)
{
    Vec3 f = forward.Normalized();
    if (f.SqrLength() < 1e-10f)
        return Identity();
    Vec3 r = Vec3::Cross(up, f);
    if (r.SqrLength() < 1e-10f) {
        // Looking straight along up: pick any right vector.
        r = Vec3::Cross(Vec3::Forward(), f);
        if (r.SqrLength() < 1e-10f)
            r = Vec3::Right();
    }
    r = r.Normalized();
    Vec3 u = Vec3::Cross(f, r);
    // Columns are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = { (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s };
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = { 0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s };
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = { (m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s };
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = { (m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s };
    }
    return q.Normalized();
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to)
{
    Vec3 f = from.Normalized();
    Vec3 t = to.Normalized();
    if (f.SqrLength() < 1e-10f || t.SqrLength() < 1e-10f)
        return Identity();
    float d = Vec3::Dot(f, t);
    if (d < -0.999999f) {
        // Opposite directions: any axis at right angles will do; prefer one in the horizontal plane.
        Vec3 axis = Vec3::Cross(Vec3::Up(), f);
        if (axis.SqrLength() < 1e-10f)
            axis = Vec3::Cross(Vec3::Right(), f);
        return AngleAxis(180.0f, axis);
    }
    Vec3 c = Vec3::Cross(f, t);
    return Quat { c.x, c.y, c.z, 1.0f + d }.Normalized();
}

Quat Quat::Lerp(Quat a, Quat b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    if (Dot(a, b) < 0)
        b = { -b.x, -b.y, -b.z, -b.w };
    Quat r { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t };
    return r.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t)
{
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t)
{
    float d = Dot(a, b);
    if (d < 0) {
        b = { -b.x, -b.y, -b.z, -b.w };
        d = -d;
    }
    if (d > 0.9995f) {
        Quat r { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t };
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return { a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb };
}

void Quat::ToAngleAxis(float& degrees, Vec3& axis) const
{
    Quat q = Normalized();
    if (q.w < 0)
        q = { -q.x, -q.y, -q.z, -q.w };
    float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    degrees = 2.0f * std::acos(std::min(q.w, 1.0f)) * math::kRad2Deg;
    axis = s < 1e-6f ? Vec3::Right() : Vec3 { q.x / s, q.y / s, q.z / s };
}

float Quat::Angle(Quat a, Quat b)
{
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * math::kRad2Deg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees)
{
    float angle = Angle(from, to);
    if (angle < 1e-4f)
        return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace engine
