/*
 * Turns normalised time into eased progress through one switch over the ease, with helpers for the
 * power and bounce families. An Out curve is its In curve turned around the centre point, and an
 * InOut curve plays a half-size In followed by a half-size Out, meeting at t = 0.5. The results
 * depend on the arguments alone.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/scene/EnumTable.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;
// Each half of InOutBack covers half the distance, so the plain constant would overshoot by about
// 5% instead of 10%. The larger value, about 2.595, brings it back to 10%.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

float Power(float t, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float InPower(float t, int n)
{
    return Power(t, n);
}

float OutPower(float t, int n)
{
    return 1.0f - Power(1.0f - t, n);
}

float InOutPower(float t, int n)
{
    // The factor makes the halves meet: for n = 3 the left side reaches 4 * 0.125 = 0.5 at the
    // middle, and the right side starts from 1 - 1 / 2 = 0.5.
    if (t < 0.5f)
        return Power(2.0f, n - 1) * Power(t, n);
    return 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Scene data names eases and loop types by their member names; the order follows the enumerations.
constexpr std::string_view kEaseNames[] = { "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
    "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint",
    "InOutQuint", "InExpo", "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InBack", "OutBack",
    "InOutBack", "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce", "InOutBounce" };
// Compares counts only: a missing name stops the build, two swapped names do not.
static_assert(std::size(kEaseNames) == static_cast<size_t>(Ease::InOutBounce) + 1);
constexpr std::string_view kLoopTypeNames[] = { "Restart", "Yoyo", "Incremental" };

} // namespace

ENGINE_REGISTER_ENUM_NAMES(Ease, kEaseNames);
ENGINE_REGISTER_ENUM_NAMES(LoopType, kLoopTypeNames);

// NaN fails the first comparison and gives 0, like zero and negative times. Between the end points
// the Back and Elastic curves leave the range 0..1, so a caller must not count on a bounded
// result.
float Easing::Evaluate(Ease ease, float t)
{
    // The end points are pinned here so that no curve's rounding can leave a tween short of its target.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // At t = 0 this formula alone would give 2^-10, about 0.001; the check at the top of the
        // function supplies the exact 0.
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Runs backwards first: at t = 0.5 it gives about 0.338 - 0.425 = -0.088.
        return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float s = kBackInOutOvershoot;
        if (t < 0.5f)
            return (4.0f * t * t * ((s + 1.0f) * 2.0f * t - s)) / 2.0f;
        // Maps the second half of the time onto -1..0, so u is 0 at the end and the result is 2 /
        // 2 = 1.
        float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    case Ease::InElastic: {
        // One full wave per 0.3 of t, because 10 * 0.3 * c is one turn.
        constexpr float c = 2.0f * kPi / 3.0f;
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c);
    }
    case Ease::OutElastic: {
        constexpr float c = 2.0f * kPi / 3.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * c) + 1.0f;
    }
    case Ease::InOutElastic: {
        // A wave here takes 0.225 of t. At t = 0.5 the sine's argument is -1.125 * c, a quarter
        // turn back, so both branches give 0.5.
        constexpr float c = 2.0f * kPi / 4.5f;
        if (t < 0.5f)
            return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f;
        return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2.0f + 1.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is none of the enumerators, which then plays as linear.
    return t;
}

} // namespace engine
