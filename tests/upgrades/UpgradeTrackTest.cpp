/*
 * Drives UpgradeTrack objects directly against the preference store, comparing the level in memory
 * with the number saved under the track's key. Load and LoadWithin bring a saved level into range,
 * Set writes a new one, and Price and CanRise follow from the current level. The key is a prefix
 * plus the suffix in the terms, so a track that needs a fixed prefix gets it before its first load
 * or write.
 */
#include "upgrades/UpgradeTrack.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

// The track value on its own, with terms of the test's own: five levels priced 100 coins per level reached. The
// managers' tests show the shipped tracks; these pin the rules each of them inherits.
namespace {

using game::UpgradeTrack;
using testing_support::WorldTest;

// Level 4 costs 400, and from the top level 5 on the price is -10, meaning nothing is left to buy.
// A top of 5 lies well below the built-in 22, so the load cases can tell the two limits apart.
const UpgradeTrack::Terms kPriced {
    "-Test",
    { "TestSink", "TestPlacement", ":Test" },
    [] { return 5; },
    [](int level) { return level < 5 ? level * 100 : -10; },
};
// Without functions for the top level and the price, the bound has to be passed to LoadWithin, and
// Price() gives 0.
const UpgradeTrack::Terms kSceneBounded { "-TestTotal", {} };

class UpgradeTrackValue : public WorldTest {
protected:
    // Keeps a missing key apart from a stored 0, which a plain default value would blur.
    std::optional<int> Saved(const char* key)
    {
        if (!prefs->HasKey(key))
            return std::nullopt;
        return prefs->GetInt(key, 0);
    }
};

TEST_F(UpgradeTrackValue, ASavedLevelIsReadIntoTheTracksRangeAndTheSaveKeepsWhatItHeld)
{
    // The expected levels fit a cap that is the larger of 22 and the track's own top plus
    // extraLevels: a save of 40 with 30 extra plays as 5 + 30 = 35. A save below 1 is rewritten as
    // 1, but one above the cap is left alone.
    struct Case {
        const char* name;
        std::optional<int> saved;
        int extraLevels;
        int played;
        int savedAfter;
    };
    // The longest built-in price list reaches level 22, so a level up to 22 plays as saved whatever today's top.
    const Case cases[] = {
        { "a fresh install starts at 1 and stores it", std::nullopt, 0, 1, 1 },
        { "a damaged level below 1 starts again", -3, 0, 1, 1 },
        { "zero is damaged too", 0, 0, 1, 1 },
        { "a level inside the range", 4, 0, 4, 4 },
        { "above today's top but within the built-in lists", 20, 0, 20, 20 },
        { "a tampered level far past every list", INT_MAX, 0, 22, INT_MAX },
        { "levels added by something other than a purchase reach further", 40, 30, 35, 40 },
        { "added levels saturate instead of wrapping", INT_MAX, INT_MAX, INT_MAX, INT_MAX },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store, so a level left by the row before must not reach this one.
        prefs->DeleteKey("Restaurant1Player-Test");
        if (c.saved)
            prefs->SetInt("Restaurant1Player-Test", *c.saved);
        UpgradeTrack track(kPriced);
        track.FixKeyPrefix("Restaurant1Player");
        track.Load(c.extraLevels);
        EXPECT_EQ(track.level, c.played);
        EXPECT_EQ(Saved("Restaurant1Player-Test"), c.savedAfter);
    }
}

TEST_F(UpgradeTrackValue, ATrackBoundedByItsSceneReadsItsLevelWithinThatBound)
{
    struct Case {
        const char* name;
        int saved, highest, played;
    };
    const Case cases[] = {
        { "inside the bound", 3, 4, 3 },
        { "past the bound", 9, 4, 4 },
        { "a bound below 1 still plays level 1", 2, 0, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No prefix is fixed here, so the key starts with the running restaurant, Restaurant1 by
        // default.
        prefs->SetInt("Restaurant1-TestTotal", c.saved);
        UpgradeTrack track(kSceneBounded);
        track.LoadWithin(c.highest);
        EXPECT_EQ(track.level, c.played);
        EXPECT_EQ(Saved("Restaurant1-TestTotal"), c.saved);
        EXPECT_EQ(track.Price(), 0) << "a scene-bounded track sells nothing";
    }
}

TEST_F(UpgradeTrackValue, ThePriceAndWhetherItCanRiseFollowTheLevel)
{
    struct Case {
        int level, price;
        bool canRise;
    };
    // Level 7 lies past the top of 5, as a loaded save may, and must behave like the top itself:
    // no price and no rise.
    const Case cases[] = { { 1, 100, true }, { 4, 400, true }, { 5, -10, false }, { 7, -10, false } };
    UpgradeTrack track(kPriced);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        track.level = c.level;
        EXPECT_EQ(track.MaxLevel(), 5);
        EXPECT_EQ(track.Price(), c.price);
        EXPECT_EQ(track.CanRise(), c.canRise);
    }
}

TEST_F(UpgradeTrackValue, ASetLevelIsSavedAndLoadsAgainAfterARestart)
{
    UpgradeTrack track(kPriced);
    track.FixKeyPrefix("Restaurant1Player");
    track.Load();
    track.Set(3);
    EXPECT_EQ(Saved("Restaurant1Player-Test"), 3);

    track.level = 4;
    EXPECT_EQ(Saved("Restaurant1Player-Test"), 3) << "a plain write is not saved";

    // A second track on the same store plays the part of a restart; it finds the 3 from Set, and
    // the unsaved 4 is gone.
    UpgradeTrack restarted(kPriced);
    restarted.FixKeyPrefix("Restaurant1Player");
    restarted.Load();
    EXPECT_EQ(restarted.level, 3);
}

TEST_F(UpgradeTrackValue, WithoutAFixedPrefixTheKeyFollowsTheRunningRestaurantAtEveryWrite)
{
    UpgradeTrack track(kPriced);
    EXPECT_EQ(track.Key(), "Restaurant1-Test");
    track.Set(2);
    EXPECT_EQ(Saved("Restaurant1-Test"), 2);

    // The play order's second restaurant is running now.
    prefs->SetInt("CurrentLevelIndex", 1);
    track.Set(3);
    EXPECT_EQ(Saved("Restaurant2-Test"), 3);
    EXPECT_EQ(Saved("Restaurant1-Test"), 2);

    UpgradeTrack fixed(kPriced);
    // The second restaurant is still the running one, so landing on a Restaurant1 key shows that
    // the fixed prefix wins.
    fixed.FixKeyPrefix("Restaurant1_CleanBot");
    fixed.Set(4);
    EXPECT_EQ(Saved("Restaurant1_CleanBot-Test"), 4) << "a fixed prefix stays whatever restaurant runs";
}

} // namespace
