/*
 * Steps a test world in fixed frames of 0.01 s and checks how game time, real time, the frame
 * count and the wall clock move under different time scales. The clocks are read through static
 * calls while the frames come from the fixture, so a test takes a reading, runs frames and
 * compares. The cases of a test share one world without a reset, which is why the loops compare
 * differences and not absolute times.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {

class TimeScaleTest : public testing_support::WorldTest { };

TEST_F(TimeScaleTest, TimeValuesAfterTenFramesAtEachScale)
{
    struct Case {
        float scale;
        int64_t gameMicros; // Exact: engine time is whole microseconds.
        float deltaTime;
    };
    const Case cases[] = {
        { 1.0f, 100'000, 0.01f },
        { 0.5f, 50'000, 0.005f },
        { 2.0f, 200'000, 0.02f },
        { 0.0f, 0, 0.0f },
        { 0.25f, 25'000, 0.0025f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        int64_t game = engine::Time::timeMicros();
        int64_t real = engine::Time::unscaledTimeMicros();
        int64_t frames = engine::Time::frameCount();
        int64_t wall = engine::Clock::Now();
        engine::Time::SetTimeScale(c.scale);
        RunFor(0.1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale);
        // Ten frames of 10'000 us at scale 0.25 give 10 * 2'500 = 25'000 us. The integers are
        // compared exactly, so even one lost microsecond fails.
        EXPECT_EQ(engine::Time::timeMicros() - game, c.gameMicros);
        EXPECT_EQ(engine::Time::unscaledTimeMicros() - real, 100'000) << "real time ignores the scale";
        EXPECT_EQ(engine::Time::frameCount() - frames, 10);
        EXPECT_FLOAT_EQ(engine::Time::deltaTime(), c.deltaTime);
        EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.01f);
        // The five cases share the world and add up to only 0.5 s of real time.
        EXPECT_EQ(engine::Clock::Now(), wall) << "a tenth of a second does not reach the next wall-clock second";
    }
}

TEST_F(TimeScaleTest, ScalesOutsideTheRangeAreClamped)
{
    struct Case {
        const char* name;
        float scale;
        float clamped;
        int64_t gameMicrosPerFrame;
    };
    // NaN has its own row because it compares false with everything, so a plain pair of range
    // checks would let it through. At the limit of 100, one 0.01 s frame is 1 s of game time, or
    // 1'000'000 us.
    const Case cases[] = {
        { "negative stops time rather than running it back", -3.0f, 0.0f, 0 },
        { "not a number stops time", std::numeric_limits<float>::quiet_NaN(), 0.0f, 0 },
        { "huge is held at a hundred", 1e9f, 100.0f, 1'000'000 },
        { "infinite is held at a hundred", std::numeric_limits<float>::infinity(), 100.0f, 1'000'000 },
        { "a hundred itself", 100.0f, 100.0f, 1'000'000 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.scale);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.clamped);
        int64_t before = engine::Time::timeMicros();
        W().Step();
        EXPECT_EQ(engine::Time::timeMicros() - before, c.gameMicrosPerFrame);
    }
}

TEST_F(TimeScaleTest, WaitsOfCommonLengthsAreWholeFrames)
{
    struct Case {
        double seconds;
        int64_t micros;
    };
    // Each length is a multiple of the 0.01 s frame, yet values such as 0.6 have no exact double.
    // A frame count cut off instead of rounded could lose a frame; 0.6 s has to give 60.
    const Case cases[] = { { 0.04, 40'000 }, { 0.05, 50'000 }, { 0.1, 100'000 }, { 0.6, 600'000 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        int64_t before = engine::Time::timeMicros();
        RunFor(c.seconds);
        EXPECT_EQ(engine::Time::timeMicros() - before, c.micros);
    }
    // 0.04 + 0.05 + 0.1 + 0.6 = 0.79, so this also requires game time to begin at zero.
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.79f);
}

} // namespace
