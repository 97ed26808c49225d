/*
 * These tests check that very long or infinite durations never run out, whether given to a
 * routine's wait, a delayed call or a tween. Seconds are turned into 64-bit microseconds, where a
 * large value could overflow into a negative time that already lies in the past. One parameterised
 * test starts each kind of timer and runs the world for a while; the last test checks the
 * saturating arithmetic directly.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

// Durations far beyond any game session (or infinite) mean "never": they must not wrap round into the past.
namespace {

// Offers one routine per kind of wait; the flag is set only if the wait comes to an end.
class Sleeper final : public engine::Component {
public:
    engine::Routine Game(double seconds)
    {
        co_await engine::WaitSeconds(seconds);
        ended = true;
    }
    engine::Routine Real(double seconds)
    {
        co_await engine::WaitRealSeconds(seconds);
        ended = true;
    }
    bool ended = false;
};

// Selects which timer the test starts and also which results are expected at its end.
enum class Kind { WaitSeconds, WaitRealSeconds, Invoke, InvokeRepeating, TweenDuration, TweenDelay, TweenLoops };
struct DurationCase {
    const char* name;
    Kind kind;
    double seconds;
};

// WithParamInterface adds the parameter to the existing world fixture. TestWithParam would bring
// in a second testing::Test base.
class HugeDuration : public testing_support::WorldTest, public testing::WithParamInterface<DurationCase> { };

TEST_P(HugeDuration, NeverEnds)
{
    const DurationCase& c = GetParam();
    engine::Object& o = W().CreateObject("Sleeper");
    Sleeper& s = o.AddComponent<Sleeper>();
    // The calls and tweens get their duration as a float. The table's values still fit: infinity
    // stays infinite and the largest float is unchanged.
    const float asFloat = static_cast<float>(c.seconds);
    int fired = 0;
    engine::Tween tween;
    switch (c.kind) {
    case Kind::WaitSeconds:
        (void)s.StartRoutine(s.Game(c.seconds));
        break;
    case Kind::WaitRealSeconds:
        (void)s.StartRoutine(s.Real(c.seconds));
        break;
    case Kind::Invoke:
        s.Invoke("Later", asFloat, [&] { ++fired; });
        break;
    case Kind::InvokeRepeating:
        // The first call comes after 0.05 s and only the repeat interval is huge, so exactly one
        // call is expected here and none for the other kinds.
        s.InvokeRepeating("Again", 0.05f, asFloat, [&] { ++fired; });
        break;
    case Kind::TweenDuration:
        tween = engine::Tween::MoveX(o, 1.0f, asFloat).OnComplete([&] { ++fired; });
        break;
    case Kind::TweenDelay:
        tween = engine::Tween::MoveX(o, 1.0f, 1.0f).SetDelay(asFloat).OnComplete([&] { ++fired; });
        break;
    case Kind::TweenLoops:
        // Three loops of a duration whose triple passes the 64-bit limit in microseconds.
        tween = engine::Tween::MoveX(o, 1.0f, asFloat).SetLoops(3).OnComplete([&] { ++fired; });
        break;
    }
    W().SetTimeScale(100.0f); // 2 s of frames are 200 s of game time.
    RunFor(2.0);
    EXPECT_FALSE(s.ended) << "the wait ended";
    EXPECT_EQ(fired, c.kind == Kind::InvokeRepeating ? 1 : 0) << "a call or completion came";
    if (c.kind == Kind::TweenDuration || c.kind == Kind::TweenDelay || c.kind == Kind::TweenLoops) {
        // A tween that did not report completion could also have been dropped; it must still be
        // running.
        EXPECT_TRUE(tween.IsActive());
    }
    // During the delay the object must not have begun to move. A tween with a long duration gets
    // no such check, as it is already under way.
    if (c.kind == Kind::TweenDelay) {
        EXPECT_FLOAT_EQ(o.Position().x, 0.0f) << "the delay has not passed";
    }
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kFloatMax = static_cast<double>(std::numeric_limits<float>::max());

// The limit of a signed 64-bit count is about 9.22e18 microseconds. 9.3e12 s is 9.3e18 and lies
// just beyond it. 4e12 s is 4e18 and still fits, but three loops make 1.2e19 and do not, so that
// case tests the multiplication and not the conversion.
INSTANTIATE_TEST_SUITE_P(Cases, HugeDuration,
    testing::Values(DurationCase { "WaitSecondsInfinite", Kind::WaitSeconds, kInfinity },
        DurationCase { "WaitSecondsHuge", Kind::WaitSeconds, 1e30 },
        DurationCase { "WaitSecondsAtTheLimit", Kind::WaitSeconds, 9.3e12 },
        DurationCase { "WaitRealSecondsInfinite", Kind::WaitRealSeconds, kInfinity },
        DurationCase { "WaitRealSecondsHuge", Kind::WaitRealSeconds, 1e30 },
        DurationCase { "InvokeInfinite", Kind::Invoke, kInfinity },
        DurationCase { "InvokeFloatMax", Kind::Invoke, kFloatMax },
        DurationCase { "InvokeRepeatingEveryFloatMax", Kind::InvokeRepeating, kFloatMax },
        DurationCase { "TweenDurationInfinite", Kind::TweenDuration, kInfinity },
        DurationCase { "TweenDurationFloatMax", Kind::TweenDuration, kFloatMax },
        DurationCase { "TweenDelayFloatMax", Kind::TweenDelay, kFloatMax },
        DurationCase { "TweenLoopsPastTheLimit", Kind::TweenLoops, 4e12 }),
    [](const testing::TestParamInfo<DurationCase>& param) { return std::string(param.param.name); });

// Conversion, addition and multiplication all stop at the "never" value. Negative seconds and NaN
// become 0, so such a duration is over at once and does not last for ever.
TEST(TimeMicros, SaturatesAtNever)
{
    struct Case {
        const char* name;
        double seconds;
        int64_t micros;
    };
    const Case cases[] = {
        { "zero", 0.0, 0 },
        { "negative", -1.0, 0 },
        { "not a number", std::nan(""), 0 },
        { "a frame", 0.01, 10000 },
        { "0.6 s", 0.6, 600000 },
        { "infinity", kInfinity, engine::Time::kNeverMicros },
        { "float max", kFloatMax, engine::Time::kNeverMicros },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::Time::SecondsToMicros(c.seconds), c.micros);
    }
    const int64_t never = engine::Time::kNeverMicros;
    // Five below the limit plus ten would pass it by five, so the sum is held at the limit.
    EXPECT_EQ(engine::Time::AddMicros(never - 5, 10), never);
    EXPECT_EQ(engine::Time::AddMicros(never, never), never);
    EXPECT_EQ(engine::Time::AddMicros(5, 10), 15);
    // Half the limit times three is one and a half times the limit and is held too; 7 times 3
    // shows that ordinary products are left alone.
    EXPECT_EQ(engine::Time::MultiplyMicros(never / 2, 3), never);
    EXPECT_EQ(engine::Time::MultiplyMicros(7, 3), 21);
}

} // namespace
