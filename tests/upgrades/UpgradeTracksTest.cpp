/*
 * Checks the levels, stats, prices and saved values of the upgrade tracks for the player,
 * cleaners, customers, bins and clean bot against literal numbers. A test puts remote price lists
 * and saved levels in place before Open(), because the tracks take them in at load. It then hands
 * out coins or tickets, calls an upgrade method, and compares the level, the wallet, the saved
 * integers and the analytics events. An upgrade paid by video has two steps: the press shows the
 * video, and the level comes with FinishVideo(). Two tests run tables of lambdas against one open
 * world, so a level set by one row still stands for the rows after it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/MetaManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/nav/NavAgent.h"
#include "floor/player/ZoomManager.h"
#include "tests/upgrades/UpgradeTestWorld.h"

namespace {

using game::RestaurantName;
using upgrade_test::UpgradeWorldTest;

// Gives the tests their suite name and the lambdas in the tables a type to take. Those lambdas go
// through an UpgradeTracks&, so the accessors they call have to be public in the base fixture: a
// test's body could not reach protected ones through a reference to this class.
class UpgradeTracks : public UpgradeWorldTest { };

// One row of the stat table: setLevel runs first, then stat reads the value from the same world.
// Whole-number stats such as capacity are cast to float so that one signature fits every row.
struct StatCase {
    const char* name;
    std::function<void(UpgradeTracks&)> setLevel;
    std::function<float(UpgradeTracks&)> stat;
    float expected;
};

// An empty setLevel means the row reads the track at the level where it stands, which is 1 after a
// fresh Open().
TEST_F(UpgradeTracks, StatsFollowTheirLevelsWithTheBuiltInTuning)
{
    Open();
    // Order matters here. Nothing resets a track between rows, so a level 1 row has to come before
    // the row that raises the same track. The three dispose time rows fit 36 - 2 x (level - 1): 36
    // at level 1, 34 at level 2 and 18 at level 10.
    const std::vector<StatCase> cases = {
        { "player capacity 1", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return float(t.Player().StackCount()); },
            5 },
        { "player capacity 2", [](UpgradeTracks& t) { t.Player().SetStackLevel(2); },
            [](UpgradeTracks& t) { return float(t.Player().StackCount()); }, 7 },
        { "player speed 1", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Player().Speed(); }, 4.1f },
        { "player wash 1", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Player().WashingTime(); }, 2.6f },
        { "player profit 1", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Player().Profit(); }, 1 },
        { "player profit 3", [](UpgradeTracks& t) { t.Player().SetProfitLevel(3); },
            [](UpgradeTracks& t) { return t.Player().Profit(); }, 3 },
        { "cleaner capacity", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return float(t.Cleaners().StackCount()); },
            3 },
        { "cleaner speed", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Cleaners().Speed(); }, 1.15f },
        { "cleaner wash", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Cleaners().WashingTime(); }, 3.8f },
        { "cleaner profit", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Cleaners().Profit(); }, 0.2f },
        { "customer speed", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Customers().Speed(); }, 3.0f },
        { "customer profit", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Customers().Profit(); }, 10 },
        { "bin capacity 1", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return float(t.Bins().Capacity()); }, 50 },
        { "bin capacity 2", [](UpgradeTracks& t) { t.Bins().SetCapacityLevel(2); },
            [](UpgradeTracks& t) { return float(t.Bins().Capacity()); }, 75 },
        { "bin dispose 1", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Bins().DisposeTime(); }, 36 },
        { "bin dispose 2", [](UpgradeTracks& t) { t.Bins().SetDisposeTimeLevel(2); },
            [](UpgradeTracks& t) { return t.Bins().DisposeTime(); }, 34 },
        { "bin dispose 10", [](UpgradeTracks& t) { t.Bins().SetDisposeTimeLevel(10); },
            [](UpgradeTracks& t) { return t.Bins().DisposeTime(); }, 18 },
        { "bot range", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Bot().Range(); }, 3.0f },
        { "bot self-driving speed", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return t.Bot().AutoSpeed(); },
            1.0f },
        { "bot pushing factor", [](UpgradeTracks&) {},
            [](UpgradeTracks& t) { return t.Bot().ManualSpeedMultiplier(); }, 1.05f },
        { "bot working time", [](UpgradeTracks&) {}, [](UpgradeTracks& t) { return float(t.Bot().ActiveTime()); },
            300 },
    };
    for (const StatCase& c : cases) {
        // The rows share the expectation below, so this trace is what tells a reader which row
        // failed.
        SCOPED_TRACE(c.name);
        c.setLevel(*this);
        // Values such as 4.1 and 0.2 have no exact float form, so the comparison allows a small
        // absolute error.
        EXPECT_NEAR(c.stat(*this), c.expected, 1e-4f);
    }
}

TEST_F(UpgradeTracks, RestaurantTwoScalesProfitsAndBinPricesByItsIncomeMultiplier)
{
    Open(RestaurantName::Restaurant2);
    EXPECT_NEAR(Cleaners().Profit(), 1.0f, 1e-4f);
    EXPECT_EQ(Customers().Profit(), 50.0f);
    EXPECT_EQ(Player().Profit(), 5.0f);
    EXPECT_EQ(Bins().CapacityCost(), 1000) << "200 x 5";
}

TEST_F(UpgradeTracks, FeverModeDoublesOnlyThePlayersProfit)
{
    Open();
    // The manager is added after the tracks have loaded, and the player's profit still follows it.
    // The factor therefore has to be looked up when Profit() is called, not kept from load time.
    W().CreateObject("Meta").AddComponent<game::MetaManager>();
    game::MetaManager::Instance.Get()->Money2x = 2;
    EXPECT_EQ(Player().Profit(), 2.0f);
    EXPECT_NEAR(Cleaners().Profit(), 0.2f, 1e-4f);
    // Setting the factor back to 1 must show in the very next Profit() call, with no event or
    // reload in between.
    game::MetaManager::Instance.Get()->Money2x = 1;
    EXPECT_EQ(Player().Profit(), 1.0f);
}

// One row of the price table. The price belongs to the level the track stands at after setLevel,
// while the maximum depends on the length of the price list.
struct PriceCase {
    const char* name;
    std::function<void(UpgradeTracks&)> setLevel;
    std::function<int(UpgradeTracks&)> price;
    std::function<int(UpgradeTracks&)> maxLevel;
    // A track with no level left to buy reports -10, which is a marker and not an amount to pay.
    int expectedPrice;
    int expectedMax;
};

// A list of n prices allows n purchases, so the top level is n + 1. The price at level k is the
// k-th entry: capacity costs 0 at level 1 and 200 at level 2.
TEST_F(UpgradeTracks, PricesAndMaximaComeFromTheRestaurantsLists)
{
    Open();
    // The inner lambda copies level, because it runs long after at() has returned and the
    // parameter is gone by then.
    auto at = [](int level) { return [level](UpgradeTracks& t) { t.Player().SetStackLevel(level); }; };
    auto none = [](UpgradeTracks&) {};
    // As in the stat table, levels carry over: at(13) leaves the player's capacity at its top,
    // which is harmless because the rows below it read other tracks.
    const std::vector<PriceCase> cases = {
        { "first capacity level is free", at(1), [](UpgradeTracks& t) { return t.Player().StackCost(); },
            [](UpgradeTracks& t) { return t.Player().maxStackLevel(); }, 0, 13 },
        { "capacity 2 costs the second entry", at(2), [](UpgradeTracks& t) { return t.Player().StackCost(); },
            [](UpgradeTracks& t) { return t.Player().maxStackLevel(); }, 200, 13 },
        { "capacity 13 is the top", at(13), [](UpgradeTracks& t) { return t.Player().StackCost(); },
            [](UpgradeTracks& t) { return t.Player().maxStackLevel(); }, -10, 13 },
        { "player speed", none, [](UpgradeTracks& t) { return t.Player().SpeedCost(); },
            [](UpgradeTracks& t) { return t.Player().maxSpeedLevel(); }, 400, 7 },
        { "player wash", none, [](UpgradeTracks& t) { return t.Player().WashCost(); },
            [](UpgradeTracks& t) { return t.Player().maxWashLevel(); }, 200, 6 },
        { "cleaner profit", none, [](UpgradeTracks& t) { return t.Cleaners().ProfitCost(); },
            [](UpgradeTracks& t) { return t.Cleaners().maxProfitLevel(); }, 200, 6 },
        { "cleaner capacity", none, [](UpgradeTracks& t) { return t.Cleaners().StackCost(); },
            [](UpgradeTracks& t) { return t.Cleaners().maxStackLevel(); }, 200, 10 },
        { "customer speed", none, [](UpgradeTracks& t) { return t.Customers().SpeedCost(); },
            [](UpgradeTracks& t) { return t.Customers().maxSpeedLevel(); }, 1000, 6 },
        { "bin capacity", none, [](UpgradeTracks& t) { return t.Bins().CapacityCost(); },
            [](UpgradeTracks& t) { return t.Bins().maxCapacityLevel(); }, 200, 10 },
        { "bin at its top", [](UpgradeTracks& t) { t.Bins().SetDisposeTimeLevel(10); },
            [](UpgradeTracks& t) { return t.Bins().DisposeTimeCost(); },
            [](UpgradeTracks& t) { return t.Bins().maxDisposeTimeLevel(); }, -10, 10 },
        { "bot active time", none, [](UpgradeTracks& t) { return t.Bot().ActiveTimeCost(); },
            [](UpgradeTracks& t) { return t.Bot().maxActiveTimeLevel(); }, 200, 10 },
        { "bot range", none, [](UpgradeTracks& t) { return t.Bot().RangeCost(); },
            [](UpgradeTracks& t) { return t.Bot().maxRangeLevel(); }, 300, 6 },
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.setLevel(*this);
        EXPECT_EQ(c.price(*this), c.expectedPrice);
        EXPECT_EQ(c.maxLevel(*this), c.expectedMax);
    }
}

// Restaurant6 gives the player, cleaner, customer and bot tracks read here the -10 marker, and the
// player's speed a maximum of 0. The bins differ: they still have a price and can still be bought.
TEST_F(UpgradeTracks, OutsideTheTunedRestaurantsEveryTrackIsMaxedButTheBinsCostAMillion)
{
    Open(RestaurantName::Restaurant6);
    EXPECT_EQ(Player().StackCost(), -10);
    EXPECT_EQ(Player().maxSpeedLevel(), 0);
    EXPECT_EQ(Cleaners().WashCost(), -10);
    EXPECT_EQ(Customers().SpeedCost(), -10);
    EXPECT_EQ(Bot().RangeCost(), -10);
    EXPECT_EQ(Bins().CapacityCost(), 1000000);
    SetCoins(1e7f);
    // The wallet is larger than -10, so comparing coins with the price alone would let this
    // purchase through. The top of the track has to be tested as well, and the level stays at 1.
    Player().UpgradeStackWithMoney();
    EXPECT_EQ(Player().StackLevel(), 1);
    Bins().UpgradeCapacityWithMoney();
    EXPECT_EQ(Bins().CapacityLevel(), 2);
    // 10,000,000 - 1,000,000 for the one bin level, with nothing taken for the refused capacity
    // purchase. Floats hold whole numbers of this size exactly, so EXPECT_EQ is fine.
    EXPECT_EQ(Hub().CoinAmount(), 9000000.0f);
}

// Player keys have the object's name straight after the restaurant's, while the shared tracks use
// an underscore and a group name. A change to any of these strings would make existing saves start
// again at level 1.
TEST_F(UpgradeTracks, LevelsAreSavedUnderTheirKeysAtLoadAndAtEveryChange)
{
    Open();
    // Loading writes every level back, so a fresh install holds 1 under each key.
    const std::vector<std::string> keys = { "Restaurant1Player-STK", "Restaurant1Player-SPD",
        "Restaurant1Player-TotalLevel", "Restaurant1Player-PRF", "Restaurant1Player-Wash", "Restaurant1_AllCln-STK",
        "Restaurant1_AllCln-SPD", "Restaurant1_AllCln-TL", "Restaurant1_AllCln-PRF", "Restaurant1_AllCln-Wash",
        "Restaurant1_AllCust-SPD", "Restaurant1_AllCust-PRF", "Restaurant1_AllTrBin-Cap",
        "Restaurant1_AllTrBin-DPT", "Restaurant1_CleanBot-Range", "Restaurant1_CleanBot-SPD",
        "Restaurant1_CleanBot-ACTIM" };
    for (const std::string& key : keys)
        EXPECT_EQ(SavedInt(key), 1) << key;

    // One purchase on each of the five tracks, each on a different kind of stat where possible,
    // with enough coins that no price gets in the way.
    SetCoins(1e6f);
    Player().UpgradeSpeedWithMoney();
    Cleaners().UpgradeStackWithMoney();
    Customers().UpgradeProfitWithMoney();
    Bins().UpgradeDisposeTimeWithMoney();
    Bot().UpgradeRangeWithMoney();
    // Read before Reopen(), so these values must have been written by the purchases themselves and
    // not by closing the scene.
    EXPECT_EQ(SavedInt("Restaurant1Player-SPD"), 2);
    EXPECT_EQ(SavedInt("Restaurant1_AllCln-STK"), 2);
    EXPECT_EQ(SavedInt("Restaurant1_AllCust-PRF"), 2);
    EXPECT_EQ(SavedInt("Restaurant1_AllTrBin-DPT"), 2);
    EXPECT_EQ(SavedInt("Restaurant1_CleanBot-Range"), 2);

    Reopen();
    EXPECT_EQ(Player().SpeedLevel(), 2);
    EXPECT_EQ(Cleaners().StackLevel(), 2);
    EXPECT_EQ(Customers().ProfitLevel(), 2);
    EXPECT_EQ(Bins().DisposeTimeLevel(), 2);
    EXPECT_EQ(Bot().RangeLevel(), 2);

    // Another restaurant keeps its own levels.
    Reopen(RestaurantName::Restaurant2);
    EXPECT_EQ(Player().SpeedLevel(), 1);
    EXPECT_EQ(Cleaners().StackLevel(), 1);
    EXPECT_EQ(SavedInt("Restaurant2_AllCln-STK"), 1);
    // Loading restaurant 2 writes its own keys back at 1 and must leave restaurant 1's level 2
    // alone.
    EXPECT_EQ(SavedInt("Restaurant1_AllCln-STK"), 2);
}

TEST_F(UpgradeTracks, ADamagedSavedLevelStartsAgainFromTheFirst)
{
    // Both values lie below the first level, one negative and one zero, and have to be in the save
    // before Open() reads it.
    prefs->SetInt("Restaurant1Player-STK", -3);
    prefs->SetInt("Restaurant1_AllCln-SPD", 0);
    Open();
    EXPECT_EQ(Player().StackLevel(), 1);
    EXPECT_EQ(Cleaners().SpeedLevel(), 1);
    // The corrected level is written back at load, so the bad value does not survive in the save.
    EXPECT_EQ(SavedInt("Restaurant1Player-STK"), 1);
}

// Tests both sides of the limit: 999 coins against a price of 1000 is refused without any trace,
// and exactly 1000 is accepted and leaves 0.
TEST_F(UpgradeTracks, CoinsBuyALevelOnlyWhenTheWalletHoldsThePrice)
{
    Open();
    Player().SetSpeedLevel(2); // Next level: 1000 coins.
    SetCoins(999.0f);
    Player().UpgradeSpeedWithMoney();
    EXPECT_EQ(Player().SpeedLevel(), 2) << "one coin short";
    EXPECT_EQ(Hub().CoinAmount(), 999.0f);
    EXPECT_TRUE(Params(engine::AnalyticsKind::ResourceFlow).empty());

    SetCoins(1000.0f);
    Player().UpgradeSpeedWithMoney();
    EXPECT_EQ(Player().SpeedLevel(), 3);
    EXPECT_EQ(Hub().CoinAmount(), 0.0f);
    EXPECT_EQ(SavedInt("CoinAmount"), 0) << "the payment is saved";
    EXPECT_TRUE(Player().IsUpgraded);
    // The whole list is compared, so the purchase must log exactly one spending event, and the
    // refused attempt before it none.
    EXPECT_EQ(Params(engine::AnalyticsKind::ResourceFlow),
        (std::vector<std::string> { "sink Money 1000 0 PlayerUpgradeSpeed  progression" }));
    // The event carries the level just reached, 3. SetSpeedLevel(2) above adds no entry of its
    // own, since a level set directly is not an upgrade.
    EXPECT_EQ(Params(engine::AnalyticsKind::ItemUpgraded),
        (std::vector<std::string> { "item Restaurant1:PlayerSpeed 3 progression" }));
}

TEST_F(UpgradeTracks, ATrackAtItsTopTakesNoCoins)
{
    // One price in the list means one level to buy, so the top is 2. The second purchase is
    // refused and the wallet keeps 500 - 100 = 400.
    remote->SetValue("S_REST1_CLEANER_WASH_COST", "100");
    Open();
    SetCoins(500.0f);
    Cleaners().UpgradeWashWithMoney();
    Cleaners().UpgradeWashWithMoney();
    EXPECT_EQ(Cleaners().WashLevel(), 2);
    EXPECT_EQ(Cleaners().WashCost(), -10);
    EXPECT_EQ(Hub().CoinAmount(), 400.0f);
}

// Each press uses up one ticket and raises the level at once: two tickets take the speed from 1 to
// 3 with no video shown. With the tickets gone, the same call turns to a video.
TEST_F(UpgradeTracks, TicketsPayBeforeAnyVideo)
{
    Open();
    SetTickets(2);
    Customers().UpgradeSpeedAd();
    Customers().UpgradeSpeedAd();
    EXPECT_EQ(Customers().SpeedLevel(), 3);
    EXPECT_EQ(Hub().SkipItAmount(), 0);
    EXPECT_EQ(SavedInt("SkipItAM"), 0);
    EXPECT_EQ(RewardedShows(), 0);

    Customers().UpgradeSpeedAd();
    EXPECT_EQ(RewardedShows(), 1) << "the third press shows a video";
    EXPECT_EQ(Customers().SpeedLevel(), 3) << "nothing until the reward";
    FinishVideo();
    EXPECT_EQ(Customers().SpeedLevel(), 4);
    EXPECT_EQ(SavedInt("Restaurant1_AllCust-SPD"), 4);
}

TEST_F(UpgradeTracks, WithoutAVideoNothingChanges)
{
    Open();
    // Both rewarded kinds are switched off, so that neither can supply a video for the press
    // below.
    SdkAds().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Never());
    SdkAds().SetAvailability(engine::AdKind::HighValueRewarded, engine::AdAvailability::Never());
    Bot().UpgradeSpeedAd();
    RunFor(3.0);
    EXPECT_EQ(Bot().SpeedLevel(), 1);
    EXPECT_EQ(Notices(), (std::vector<std::string> { "No ad available right now" }));
}

// A reward has to look at the level as it is when the video ends, not as it was at the press,
// because coins can change it in between. Two prices make level 3 the top here.
TEST_F(UpgradeTracks, ALateRewardAddsNoLevelPastTheTop)
{
    remote->SetValue("S_REST1_PLAYER_PROFIT_COST", "100;200");
    Open();
    Player().SetProfitLevel(2); // One level left.
    Player().UpgradeProfitAd();
    ASSERT_EQ(RewardedShows(), 1);
    // While the video plays, the last level is bought with coins.
    SetCoins(200.0f);
    Player().UpgradeProfitWithMoney();
    ASSERT_EQ(Player().ProfitLevel(), 3);
    FinishVideo();
    EXPECT_EQ(Player().ProfitLevel(), 3) << "the reward found the track at its top";
    EXPECT_EQ(SavedInt("Restaurant1Player-PRF"), 3);

    // Below the top, a late reward still counts: it was paid for.
    Player().SetProfitLevel(1);
    // The press happens at level 1, the coins then buy level 2 for 100, and the reward adds one
    // more to reach 3. A target level remembered from the press would end at 2.
    Player().UpgradeProfitAd();
    SetCoins(100.0f);
    Player().UpgradeProfitWithMoney();
    FinishVideo();
    EXPECT_EQ(Player().ProfitLevel(), 3);
}

// One price makes level 2 the top. The first press spends a ticket to get there; the second must
// find the track full before it touches the tickets or asks for a video, so 2 of 3 remain.
TEST_F(UpgradeTracks, ATicketIsNotSpentOnATrackAtItsTop)
{
    remote->SetValue("S_TRASHBIN_CAPACITY_UPGRADE_COST", "50");
    Open();
    SetTickets(3);
    Bins().UpgradeCapacityAd();
    Bins().UpgradeCapacityAd();
    EXPECT_EQ(Bins().CapacityLevel(), 2);
    EXPECT_EQ(Hub().SkipItAmount(), 2);
    EXPECT_EQ(RewardedShows(), 0);
}

// The video's callback can outlive the track that asked for it, so it has to cope with that track
// being gone. The saved level must still be the 1 written at load.
TEST_F(UpgradeTracks, ARewardAfterTheSceneEndedTouchesNothing)
{
    Open();
    Cleaners().UpgradeSpeedAd();
    ASSERT_EQ(RewardedShows(), 1);
    // The scene's tracks go while the video plays; the run-long ad service stays.
    W().Destroy(*tracksObject.Get());
    W().Step();
    FinishVideo();
    EXPECT_EQ(SavedInt("Restaurant1_AllCln-SPD"), 1);
}

// Saved levels can lie above a shortened list's top. Level 7 with a top of 3 has to count as
// maxed, so the check must cover levels beyond the top and not just the top itself, or the price
// lookup would run past the two entries.
TEST_F(UpgradeTracks, AShortRemoteListEndsTheTrackEarlyWithoutReadingPastIt)
{
    remote->SetValue("S_REST1_PLAYER_CAPACITY_COST", "100;200");
    remote->SetValue("S_TRASHBIN_DISPOSE_TIME_UPGRADE_COST", "300");
    prefs->SetInt("Restaurant1Player-STK", 7); // Saved before the list was shortened.
    Open();
    EXPECT_EQ(Player().maxStackLevel(), 3);
    EXPECT_EQ(Player().StackCost(), -10);
    EXPECT_EQ(Player().StackLevel(), 7) << "a saved level is never lowered";
    EXPECT_EQ(Bins().maxDisposeTimeLevel(), 2);
    EXPECT_EQ(Bins().DisposeTimeCost(), 300);
    Bins().SetDisposeTimeLevel(2);
    EXPECT_EQ(Bins().DisposeTimeCost(), -10);
    SetCoins(1e6f);
    Player().UpgradeStackWithMoney();
    Bins().UpgradeDisposeTimeWithMoney();
    EXPECT_EQ(Player().StackLevel(), 7);
    EXPECT_EQ(Bins().DisposeTimeLevel(), 2);
    // Both purchases were refused, so not one coin has left the wallet.
    EXPECT_EQ(Hub().CoinAmount(), 1e6f);
}

TEST_F(UpgradeTracks, BuyingTheCleanersSpeedChangesEveryCleanerAtOnce)
{
    Open();
    // Two cleaners as the cleaners' track sees them: each agent takes the shared speed when the track says so.
    std::vector<engine::NavAgent*> cleaners;
    for (const char* name : { "Cleaner1", "Cleaner2" }) {
        // The subscription captures the component this reference names, not the loop's variable,
        // so it stays usable after the loop as long as the agent lives in the world.
        engine::NavAgent& agent = W().CreateObject(name).AddComponent<engine::NavAgent>();
        // The event tells of later changes only, so the starting speed, 1.15 at level 1, has to be
        // copied by hand.
        agent.speed = Cleaners().Speed();
        Cleaners().UpgradeSpeedEvent.SubscribeForever([&agent, this] { agent.speed = Cleaners().Speed(); });
        cleaners.push_back(&agent);
    }
    SetCoins(1e6f);
    Cleaners().UpgradeSpeedWithMoney();
    for (engine::NavAgent* agent : cleaners)
        EXPECT_NEAR(agent->speed, 1.3f, 1e-4f) << agent->GetObject().Name();
    // Capacity raises no speed change.
    Cleaners().UpgradeStackWithMoney();
    EXPECT_NEAR(cleaners[0]->speed, 1.3f, 1e-4f);
}

// The character level is a separate counter that takes capacity and speed along with it and leaves
// profit and washing at 1. It costs no coins here.
TEST_F(UpgradeTracks, TheCharacterLevelRaisesCapacityAndSpeedUpToItsMaximum)
{
    Open();
    Player().UpgradeLevel();
    EXPECT_EQ(SavedInt("Restaurant1Player-TotalLevel"), 2);
    EXPECT_EQ(SavedInt("Restaurant1Player-STK"), 2);
    EXPECT_EQ(SavedInt("Restaurant1Player-SPD"), 2);
    EXPECT_EQ(SavedInt("Restaurant1Player-PRF"), 1);
    EXPECT_EQ(SavedInt("Restaurant1Player-Wash"), 1);
    EXPECT_FALSE(Player().IsUpgraded) << "a pad's level is no bought track level";
    EXPECT_EQ(Params(engine::AnalyticsKind::ItemUpgraded), (std::vector<std::string> { "item Player 2 progression" }));

    Player().UpgradeLevel();
    Player().UpgradeLevel();
    // Drops the events of the three successful calls, so that the list checked below can show only
    // what the call at the maximum adds.
    ClearEvents();
    Player().UpgradeLevel(); // At 4, the default maximum.
    EXPECT_EQ(Player().TotalLevel(), 4);
    EXPECT_EQ(SavedInt("Restaurant1Player-STK"), 4);
    EXPECT_TRUE(Params(engine::AnalyticsKind::ItemUpgraded).empty());
}

// A level-up queues the object for the camera first; the stop, the animation and the particles
// wait for the zoom to end. The agent and animator sit on a child of the object that holds the
// track, so they have to be found below it.
TEST_F(UpgradeTracks, APadLevelUpShowsTheWorkerWhoStopsForTwoSeconds)
{
    Open();
    engine::Object& position = W().CreateObject("CleanerPosition1");
    engine::Object& worker = W().CreateObject("Worker", &position);
    engine::NavAgent& agent = worker.AddComponent<engine::NavAgent>();
    engine::Animator& animator = worker.AddComponent<engine::Animator>();
    engine::ParticleSystem& vfx = position.AddComponent<engine::ParticleSystem>();
    game::UpgradeManager& track = position.AddComponent<game::UpgradeManager>();
    track.upgradeVFX = engine::Ref<engine::ParticleSystem>(vfx);
    track.movingObject = engine::Ref<engine::Object>(position);
    W().Step();

    track.UpgradeLevel();
    game::ZoomManager* zoom = game::ZoomManager::Instance();
    ASSERT_EQ(zoom->zoomArray.size(), 1u);
    EXPECT_EQ(zoom->zoomArray[0].Get(), &position);
    EXPECT_FALSE(vfx.IsPlaying()) << "nothing before the camera arrives";

    zoom->ZoomEndEvent.Raise(); // The camera arrives.
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_TRUE(animator.IsTriggerSet("Upgrade"));
    EXPECT_TRUE(vfx.IsPlaying());
    // 1.9 s and then 2.1 s in total bracket the two-second stop from both sides, leaving room for
    // the length of a frame.
    RunFor(1.9);
    EXPECT_TRUE(agent.IsStopped());
    RunFor(0.2);
    EXPECT_FALSE(agent.IsStopped()) << "walking again 2 s later";
    EXPECT_EQ(SavedInt("Restaurant1CleanerPosition1-TotalLevel"), 2);
}

} // namespace
