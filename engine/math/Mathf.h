#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace math {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
} // namespace math

// Scalar helpers with the game's conventions: angles in degrees, interpolation clamped unless the name says
// otherwise, Sign(0) is 1.
class Mathf final {
public:
    static constexpr float kPi = math::kPi;
    static constexpr float kDeg2Rad = math::kDeg2Rad;
    static constexpr float kRad2Deg = math::kRad2Deg;
    static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static constexpr float Abs(float v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static constexpr float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Steps current towards target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta)
    {
        return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
    }
    // Hermite interpolation between from and to, eased at both ends.
    static constexpr float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Loops t into 0..length.
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Bounces t back and forth between 0 and length.
    static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest signed difference from current to target, in -180..180 degrees.
    static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        return delta > 180.0f ? delta - 360.0f : delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta)
    {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta)
            return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    // A critically damped spring towards target; velocity is carried between calls by the caller.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
        float maxSpeed = kInfinity)
    {
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        float goal = current - change;
        float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        float result = goal + (change + temp) * decay;
        // Never overshoot the target.
        if ((target - current > 0.0f) == (result > target)) {
            result = target;
            velocity = deltaTime > 0 ? (result - target) / deltaTime : 0.0f;
        }
        return result;
    }
    // Equal within a relative tolerance, for values that went through float arithmetic.
    static bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
    }
    // Rounds half to even, like the engine the game was made for.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // std::llround (halves away from zero) without the library call the hot loops paid for it: the truncation and
    // the fraction left by it are both exact below 2^63; NaN and anything beyond go to the library as before.
    static int64_t RoundHalfAway(double v)
    {
        if (!(std::fabs(v) < 9.2e18))
            return std::llround(v);
        const int64_t whole = static_cast<int64_t>(v);
        const double rest = v - static_cast<double>(whole);
        return whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0);
    }
};

} // namespace engine
