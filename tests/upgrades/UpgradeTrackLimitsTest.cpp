/*
 * Pushes levels, prices, tuning and wallet sizes to the edges of their number ranges and checks
 * that results stay exact or saturate. The scene tests first write remote values and saved keys,
 * then call Open(), which builds the managers and runs one frame, and only then read the stats.
 * The last test needs no scene and feeds the clamping helpers directly.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "core/ClampedMath.h"
#include "upgrades/UpgradeTrack.h"
#include "tests/upgrades/UpgradeTestWorld.h"

namespace {

using upgrade_test::UpgradeWorldTest;

class UpgradeTrackLimits : public UpgradeWorldTest { };

TEST_F(UpgradeTrackLimits, ACoinPurchaseNearABillionCoinsChargesExactlyItsPrice)
{
    remote->SetValue("S_REST1_PLAYER_CAPACITY_COST", std::string("200;300"));
    prefs->SetInt("CoinAmount", 1000000000);
    Open();
    ASSERT_EQ(Hub().CoinAmount(), 1000000000.0) << "an older save's whole coins load unchanged";

    Player().UpgradeStackWithMoney();
    EXPECT_EQ(Player().StackLevel(), 2);
    // A float near a billion moves in steps of 64, so taking off 200 would land on 999999808; this
    // match needs a wallet with finer precision than that.
    EXPECT_EQ(Hub().CoinAmount(), 999999800.0);
    EXPECT_EQ(SavedInt("CoinAmount"), 999999800) << "saved under the same key, as whole coins";

    // Fractions of trash income stay exact next to a large wallet too.
    Hub().SetCoinAmount(Hub().CoinAmount() + 0.5);
    // The stack is at level 2 now, so this buys at the second list entry: 999999800.5 - 300 =
    // 999999500.5.
    Player().UpgradeStackWithMoney();
    EXPECT_EQ(Hub().CoinAmount(), 999999500.5);
    EXPECT_EQ(SavedInt("CoinAmount"), 999999500);
}

TEST_F(UpgradeTrackLimits, TamperedSavedLevelsPlayWithinTheRangeOfTheirTracks)
{
    // The longest built-in price list has 21 entries, so no track's level reads above 22 while its list is shorter.
    ASSERT_EQ(game::upgrade_track::HighestBuiltInLevel(), 22);
    for (const char* key : { "Restaurant1Player-STK", "Restaurant1Player-TotalLevel", "Restaurant1_AllTrBin-Cap",
             "Restaurant1_CleanBot-ACTIM", "Restaurant1_AllCust-PRF", "Restaurant1_AllCln-STK" })
        prefs->SetInt(key, INT_MAX);
    Open();

    // Capacity 3 + 2 per level.
    EXPECT_EQ(Player().StackLevel(), 22);
    EXPECT_EQ(Player().StackCount(), 47);
    // The total level has its own, much lower bound than the 22 of the priced tracks, though its
    // save holds INT_MAX too.
    EXPECT_EQ(Player().TotalLevel(), 4);
    // 50, then 25 per level past the first.
    EXPECT_EQ(Bins().CapacityLevel(), 22);
    // Level 22 is 21 steps past the first, 50 + 25 * 21 = 575, while the active time below counts
    // all 22 levels, 240 + 60 * 22 = 1560.
    EXPECT_EQ(Bins().Capacity(), 575);
    // 240 s, then 60 s per level.
    EXPECT_EQ(Bot().ActiveTimeLevel(), 22);
    EXPECT_EQ(Bot().ActiveTime(), 1560);
    // 8 coins, then 2 per level.
    EXPECT_EQ(Customers().Profit(), 52.0f);
    EXPECT_GT(Cleaners().StackCount(), 0);
    // Nothing more is sold past the top, and the save keeps what it held.
    EXPECT_EQ(Player().StackCost(), -10);
    // The clamp touches only the level in play; a load that wrote 22 back would fail here.
    EXPECT_EQ(SavedInt("Restaurant1Player-STK"), INT_MAX);
}

TEST_F(UpgradeTrackLimits, StatsBuiltOnExtremeTuningSaturateInsteadOfWrapping)
{
    remote->SetValue("I_PLAYER_BASE_CAPACITY", INT_MAX);
    remote->SetValue("I_TRASHBIN_INITIAL_CAPACITY", INT_MAX);
    remote->SetValue("I_TRASHBIN_CAPACITY_UPGRADE_FACTOR", INT_MAX);
    remote->SetValue("I_CLEAN_BOT_ACTIVE_TIME_FACTOR", INT_MIN);
    // Level 3 brings the factors into play: the bins add theirs twice, which at level 1 would drop
    // out, and the bot adds INT_MIN three times.
    prefs->SetInt("Restaurant1_AllTrBin-Cap", 3);
    prefs->SetInt("Restaurant1_CleanBot-ACTIM", 3);
    Open();
    EXPECT_EQ(Player().StackCount(), INT_MAX);
    EXPECT_EQ(Bins().Capacity(), INT_MAX);
    EXPECT_EQ(Bot().ActiveTime(), 0) << "a run never lasts less than nothing";
}

TEST(ClampedMath, ConversionsOfOutsideNumbersSaturateAndIncomeNeverTakes)
{
    // Converting an out-of-range double or a NaN to int is undefined in C++, so the helpers must
    // settle those cases first. Income differs from the whole number in keeping its fraction and
    // stopping at zero: 12.9 stays 12.9, and -12.9 becomes 0.
    struct Case {
        const char* name;
        double value;
        int whole;
        double income;
    };
    const Case cases[] = {
        { "a fraction is cut toward zero", 12.9, 12, 12.9 },
        { "a negative amount is no income", -12.9, -12, 0.0 },
        { "past the int range", 1e30, INT_MAX, 2147483647.0 },
        { "below the int range", -1e30, INT_MIN, 0.0 },
        { "infinity", 1.0 / 0.0, INT_MAX, 2147483647.0 },
        { "not a number", 0.0 / 0.0, 0, 0.0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::SaturatingInt(c.value), c.whole);
        EXPECT_EQ(game::IncomeCoins(c.value), c.income);
    }
}

} // namespace
