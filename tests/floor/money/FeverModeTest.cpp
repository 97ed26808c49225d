/*
 * Drives the fever meter through washes, waiting and remote settings, and checks the meter, its
 * bar, the background and the income multiplier together. IncreaseFever raises the meter at once
 * while the bar follows over time; a full meter starts fever, which doubles Money2x and drains the
 * meter until both are reset. The multiplier lives in the shared Meta object and not in the
 * handler, so starting and destroying a handler must also leave it at 1.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "floor/money/FeverModeHandler.h"
#include "floor/misc/Scaler.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;

class FeverModeTest : public FloorTest {
protected:
    // Wires the handler's references first and then runs 0.02 s, so that it has started and worked
    // out its factors by the time the caller gets it. Remote values must therefore be set before
    // this call.
    game::FeverModeHandler& MakeHandler()
    {
        engine::Object& bar = W().CreateObject("FeverBar");
        fill = &bar.AddComponent<engine::Image>();
        game::Scaler& pulse = bar.AddComponent<game::Scaler>();
        engine::Object& bg = W().CreateObject("FeverBG");
        bg.SetActive(false);
        game::FeverModeHandler& handler = bar.AddComponent<game::FeverModeHandler>();
        handler.feverModeFill = engine::Ref<engine::Image>(*fill);
        handler.scaler = engine::Ref<game::Scaler>(pulse);
        handler.activeBG = engine::Ref<engine::Object>(bg);
        background = &bg;
        RunFor(0.02);
        return handler;
    }

    // Both pointers refer to objects of the latest MakeHandler call and own nothing. The image
    // shares its object with the handler, so it is gone once the handler's object is destroyed.
    engine::Image* fill = nullptr;
    engine::Object* background = nullptr;
};

TEST_F(FeverModeTest, FourWashesInOneFrameStartFeverThatDrainsInSixtySeconds)
{
    game::FeverModeHandler& fever = MakeHandler();
    // A quarter per wash: four washes reach 4 x 0.25 = 1, the level at which fever starts.
    EXPECT_FLOAT_EQ(fever.cleanTableFactor, 0.25f);
    for (int i = 0; i < 4; ++i)
        fever.IncreaseFever(); // all in one frame, before any rise has finished
    EXPECT_TRUE(fever.inFeverMode) << "every wash counts at once, not only when the bar's rise ends";
    EXPECT_FLOAT_EQ(fever.feverValue, 1.0f);
    EXPECT_EQ(Meta().Money2x, 2);
    EXPECT_TRUE(background->ActiveSelf());

    fever.IncreaseFever();
    RunFor(30.0);
    EXPECT_TRUE(fever.inFeverMode);
    // Draining from 1 over 60 s leaves 30 / 60 = 0.5 at this point.
    EXPECT_NEAR(fever.feverValue, 0.5f, 0.02f) << "a wash during fever does not lengthen it";
    RunFor(30.5);
    EXPECT_FALSE(fever.inFeverMode);
    EXPECT_EQ(Meta().Money2x, 1);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_FALSE(background->ActiveSelf());
}

TEST_F(FeverModeTest, WashesDuringTheBarsRiseAllCountAndTheMeterIsCappedAtOne)
{
    game::FeverModeHandler& fever = MakeHandler();
    fever.IncreaseFever();
    RunFor(0.05); // mid-rise
    fever.IncreaseFever();
    RunFor(0.05);
    fever.IncreaseFever();
    // Three washes give 0.75; the tolerance leaves room for the meter's own slow fall between
    // them.
    EXPECT_NEAR(fever.feverValue, 0.75f, 0.01f);
    EXPECT_LT(fill->FillAmount(), fever.feverValue) << "the bar trails the meter while it rises";
    RunFor(0.3);
    EXPECT_NEAR(fill->FillAmount(), fever.feverValue, 1e-4f) << "the bar catches up";

    fever.feverValue = 0.9f;
    fever.IncreaseFever();
    EXPECT_TRUE(fever.inFeverMode);
    // The cap matters for the length of fever: a drain of 1/60 a second from 1.15 would take 69 s
    // instead of 60.
    EXPECT_FLOAT_EQ(fever.feverValue, 1.0f) << "not 1.15";
}

TEST_F(FeverModeTest, TheMeterFallsOnItsOwnAndStopsAtZero)
{
    game::FeverModeHandler& fever = MakeHandler();
    fever.feverValue = 0.5f;
    RunFor(24.0);
    EXPECT_GT(fever.feverValue, 0.0f);
    RunFor(1.5);
    EXPECT_LE(fever.feverValue, 0.0f);
    // The last step may carry the meter slightly below zero, so the later check compares with the
    // value reached and not with 0.
    const float reached = fever.feverValue;
    RunFor(5.0);
    EXPECT_FLOAT_EQ(fever.feverValue, reached) << "no further fall below zero";
    EXPECT_FALSE(fever.inFeverMode);
}

TEST_F(FeverModeTest, RemoteDivisorsOfZeroOrLessAreClamped)
{
    struct Case {
        int activeTime, threshold, decrease;
    };
    // The first case has zero divisors, the second negative values throughout. A divisor clamped
    // to 1 gives a factor of 1, so one wash starts fever and it ends after 1 s.
    for (const Case c : { Case { 0, 0, 20 }, Case { -5, -1, -3 } }) {
        remote->SetValue("I_FEVER_MODE_ACTIVE_TIME", nlohmann::json(c.activeTime));
        remote->SetValue("I_FEVER_MODE_CLEAN_TABLE_THRESHOLD", nlohmann::json(c.threshold));
        remote->SetValue("I_FEVER_MODE_BAR_DECREASE_SPEED", nlohmann::json(c.decrease));
        game::FeverModeHandler& fever = MakeHandler();
        EXPECT_FLOAT_EQ(fever.rewardDecreaseFactor, 1.0f);
        EXPECT_FLOAT_EQ(fever.cleanTableFactor, 1.0f);
        // A negative fall would make the meter climb without any wash.
        EXPECT_GE(fever.normalDecreaseFactor, 0.0f);
        fever.IncreaseFever();
        EXPECT_TRUE(fever.inFeverMode);
        RunFor(1.1);
        EXPECT_FALSE(fever.inFeverMode);
        // Removed before the next case builds its own handler, since both would write the same
        // multiplier. The reference is dead after this.
        W().Destroy(fever.GetObject());
        RunFor(0.02);
    }
}

TEST_F(FeverModeTest, DoubledIncomeNeverOutlivesTheHandler)
{
    Meta().Money2x = 2; // left over from another restaurant
    game::FeverModeHandler& fever = MakeHandler();
    EXPECT_EQ(Meta().Money2x, 1) << "a starting handler resets the multiplier";
    fever.feverValue = 0.9f;
    fever.IncreaseFever();
    ASSERT_EQ(Meta().Money2x, 2);
    W().Destroy(fever.GetObject());
    RunFor(0.02);
    EXPECT_EQ(Meta().Money2x, 1) << "a handler destroyed mid-fever (scene change) resets it";
}

} // namespace
