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
    // Rounding can leave exactly 360 after the shift.
    return r >= 360.0f ? 0.0f : r;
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
    // Matrix terms of R = Ry * Rx * Rz.
    float m02 = 2 * (x * z + y * w);
    float m10 = 2 * (x * y + z * w);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - x * w);
    float m20 = 2 * (x * z - y * w);
    float m00 = 1 - 2 * (y * y + z * z);
    float m22 = 1 - 2 * (x * x + y * y);
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey;
    float ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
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

Quat Quat::Slerp(Quat a, Quat b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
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
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace engine
