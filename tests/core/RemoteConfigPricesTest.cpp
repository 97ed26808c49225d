/*
 * Checks the prices, top levels and income figures that the config manager's static getters
 * return, both from the defaults and after remote values are set. A test usually enters a
 * restaurant, may set remote strings or numbers through the fixture, and then calls the getters,
 * whose results depend on both. Price lists travel as semicolon-separated text and come back as an
 * optional list of ints, with nullopt where there is no track. The order of calls matters: a
 * remote value or a change of restaurant must come before the read it is meant to affect.
 */
#include "core/RemoteConfigManager.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/TuningTestSupport.h"

namespace {

using game::RestaurantName;
using RCM = game::RemoteConfigManager;
using Type = game::RemoteConfigManager::UpgradeTypeEnum;
using Producer = game::RemoteConfigManager::ProducerName;
using Ints = std::vector<int>;

// Adds nothing to the shared fixture; the name just groups these tests, which get SetRemote,
// EnterRestaurant, Facade and the remote store from it.
class TuningPrices : public tuning_test::TuningTest { };

// One row of the table below: a track's two getters, the upgrade kind to pass them and the pattern
// of the remote key that should feed them.
struct TrackCase {
    const char* name;
    // A plain function pointer fits because the getters are static. It returns a reference, so a
    // getter that returned its list by value would not convert to this type.
    const RCM::PriceList& (*cost)(Type);
    int (*maxLevel)(Type);
    Type type;
    const char* keyPattern; // "#" stands for the restaurant number.
};

// Runs 13 tracks through restaurants 1 to 5 with remote lists, and then through restaurant 6,
// where no track is expected.
TEST_F(TuningPrices, EachTrackReadsTheListOfTheCurrentRestaurant)
{
    const TrackCase cases[] = {
        { "player capacity", &RCM::GetPlayerUpgradeCost, &RCM::GetPlayerMaxUpgradeLevel, Type::Capacity,
            "S_REST#_PLAYER_CAPACITY_COST" },
        { "player speed", &RCM::GetPlayerUpgradeCost, &RCM::GetPlayerMaxUpgradeLevel, Type::Speed,
            "S_REST#_PLAYER_SPEED_COST" },
        { "player profit", &RCM::GetPlayerUpgradeCost, &RCM::GetPlayerMaxUpgradeLevel, Type::Profit,
            "S_REST#_PLAYER_PROFIT_COST" },
        { "player wash", &RCM::GetPlayerUpgradeCost, &RCM::GetPlayerMaxUpgradeLevel, Type::Wash,
            "S_REST#_PLAYER_WASH_COST" },
        { "cleaner capacity", &RCM::GetCleanerUpgradeCost, &RCM::GetCleanerMaxUpgradeLevel, Type::Capacity,
            "S_REST#_CLEANER_CAPACITY_COST" },
        { "cleaner speed", &RCM::GetCleanerUpgradeCost, &RCM::GetCleanerMaxUpgradeLevel, Type::Speed,
            "S_REST#_CLEANER_SPEED_COST" },
        { "cleaner profit", &RCM::GetCleanerUpgradeCost, &RCM::GetCleanerMaxUpgradeLevel, Type::Profit,
            "S_REST#_CLEANER_PROFIT_COST" },
        { "cleaner wash", &RCM::GetCleanerUpgradeCost, &RCM::GetCleanerMaxUpgradeLevel, Type::Wash,
            "S_REST#_CLEANER_WASH_COST" },
        { "customer profit", &RCM::GetCustomerUpgradeCost, &RCM::GetCustomerMaxUpgradeLevel, Type::Profit,
            "S_REST#_CUSTOMER_PROFIT_COST" },
        { "customer speed", &RCM::GetCustomerUpgradeCost, &RCM::GetCustomerMaxUpgradeLevel, Type::Speed,
            "S_REST#_CUSTOMER_SPEED_COST" },
        { "clean bot speed", &RCM::GetCleanBotUpgradeCost, &RCM::GetCleanBotMaxUpgradeLevel, Type::Speed,
            "S_REST#_CLEANBOT_SPEED_COST" },
        { "clean bot range", &RCM::GetCleanBotUpgradeCost, &RCM::GetCleanBotMaxUpgradeLevel, Type::Range,
            "S_REST#_CLEANBOT_RANGE_COST" },
        { "clean bot active time", &RCM::GetCleanBotUpgradeCost, &RCM::GetCleanBotMaxUpgradeLevel, Type::ActiveTime,
            "S_REST#_CLEANBOT_ACTIVE_TIME_COST" },
    };
    // Every list gets a remote value naming its restaurant, so a list picked for the wrong one shows.
    for (const TrackCase& c : cases) {
        // All 65 keys (13 tracks by 5 restaurants) are in place before the first read. Setting
        // only the key under test would leave the other restaurants on their defaults and make a
        // mix-up harder to recognise.
        for (int n = 1; n <= 5; ++n) {
            std::string key = c.keyPattern;
            // Replaces the single '#': for n = 3, "S_REST#_PLAYER_WASH_COST" becomes
            // "S_REST3_PLAYER_WASH_COST". A pattern without '#' would make find return npos and
            // replace throw std::out_of_range.
            key.replace(key.find('#'), 1, std::to_string(n));
            // For n = 3 the text is "3;30", which must be read back as the list { 3, 30 }.
            SetRemote(key, std::to_string(n) + ";" + std::to_string(n * 10));
        }
    }
    for (const TrackCase& c : cases) {
        for (int n = 1; n <= 5; ++n) {
            // A failure inside the loop reports the track and the restaurant, which the
            // expectation's own text would not show.
            SCOPED_TRACE(std::string(c.name) + " in restaurant " + std::to_string(n));
            // The enum counts from 0 while the keys count from 1, so restaurant 1 is value 0.
            EnterRestaurant(static_cast<RestaurantName>(n - 1));
            EXPECT_EQ(c.cost(c.type), (Ints { n, n * 10 }));
            // A list holds the price of each step up, so two prices join three levels: 1 to 2 and
            // 2 to 3.
            EXPECT_EQ(c.maxLevel(c.type), 3);
        }
        SCOPED_TRACE(std::string(c.name) + " in restaurant 6");
        EnterRestaurant(RestaurantName::Restaurant6);
        // Without a list the getter returns nullopt, not an empty list, and the top level is 0
        // rather than 1. Callers can therefore tell "no track" from a track with nothing left to
        // buy.
        EXPECT_EQ(c.cost(c.type), std::nullopt);
        EXPECT_EQ(c.maxLevel(c.type), 0);
    }
}

// Asks for kinds that do exist on other tracks: Range belongs to the clean bot, for example, so
// the player and the cleaner must answer nullopt for it. The top level must then be 0.
TEST_F(TuningPrices, KindsWithoutATrackHaveNoList)
{
    EXPECT_EQ(RCM::GetPlayerUpgradeCost(Type::Range), std::nullopt);
    EXPECT_EQ(RCM::GetPlayerMaxUpgradeLevel(Type::ActiveTime), 0);
    EXPECT_EQ(RCM::GetCleanerUpgradeCost(Type::Range), std::nullopt);
    EXPECT_EQ(RCM::GetCustomerUpgradeCost(Type::Capacity), std::nullopt);
    EXPECT_EQ(RCM::GetCustomerMaxUpgradeLevel(Type::Wash), 0);
    EXPECT_EQ(RCM::GetCleanBotUpgradeCost(Type::Capacity), std::nullopt);
    EXPECT_EQ(RCM::GetCleanBotMaxUpgradeLevel(Type::Profit), 0);
}

TEST_F(TuningPrices, ThePlayerCapacityTrackOfRestaurant1)
{
    EnterRestaurant(RestaurantName::Restaurant1);
    // Held by value, so this copy keeps the default prices even after the remote list changes
    // further down.
    RCM::PriceList prices = RCM::GetPlayerUpgradeCost(Type::Capacity);
    // Stops the test here if there is no list, since the lines below dereference the optional.
    ASSERT_TRUE(prices);
    EXPECT_EQ(prices->at(0), 0) << "level 1 to 2 is free";
    // Index i is the price of going from level i + 1 to i + 2. Index 11 is the last of the 12
    // prices, which is why the top level is 13.
    EXPECT_EQ(prices->at(11), 10000) << "level 12 to 13";
    EXPECT_EQ(RCM::GetPlayerMaxUpgradeLevel(Type::Capacity), 13);

    SetRemote("S_REST1_PLAYER_CAPACITY_COST", "5;6;7");
    // Three prices give 3 + 1 = 4 levels. No restaurant is entered again between the remote change
    // and this read.
    EXPECT_EQ(RCM::GetPlayerMaxUpgradeLevel(Type::Capacity), 4) << "a shorter remote list shortens the track at once";
}

TEST_F(TuningPrices, AHeldPriceListStaysValidAndReadsTheLatestRemoteList)
{
    // The getters lend their memos: a caller holding one sees a later remote change rather than a freed list.
    const RCM::PriceList& soda = RCM::GetProducerUpgradeCost(Producer::SodaMachine, Type::Speed);
    const RCM::PriceList& player = RCM::GetPlayerUpgradeCost(Type::Capacity);
    const RCM::PriceList& none = RCM::GetProducerUpgradeCost(Producer::SodaMachine, Type::Profit);
    SetRemote("S_REST2_EXTRA_FOOD_UPGRADE_SPEED_COST", "7;8");
    SetRemote("S_REST1_PLAYER_CAPACITY_COST", "5;6;7");
    // The getters are called again before the held references are read, so what is shown is that a
    // reference follows the list once its getter has run after the change.
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::SodaMachine, Type::Speed), (Ints { 7, 8 }));
    EXPECT_EQ(RCM::GetPlayerUpgradeCost(Type::Capacity), (Ints { 5, 6, 7 }));
    EXPECT_EQ(soda, (Ints { 7, 8 }));
    EXPECT_EQ(player, (Ints { 5, 6, 7 }));
    // The answer for a kind without a track is lent by reference too, and must stay nullopt while
    // the lists of other kinds are refreshed.
    EXPECT_EQ(none, std::nullopt);
}

TEST_F(TuningPrices, ProducersReadTheirOwnRestaurantsLists)
{
    // The four machines belong to fixed restaurants: soda to 2, fries to 3, donut to 4 and salad
    // to 5. Restaurant 4 stays current throughout this block, so a getter that used the current
    // restaurant would return the wrong numbers.
    EnterRestaurant(RestaurantName::Restaurant4);
    EXPECT_EQ(
        RCM::GetProducerUpgradeCost(Producer::SodaMachine, Type::Capacity), (Ints { 1500, 3000, 5000, 8000, 15000 }));
    // The tens digit of each value names the restaurant and the units digit the kind, 0 for
    // capacity and 1 for speed, so a swapped list can be recognised from the number alone.
    SetRemote("S_REST2_EXTRA_FOOD_UPGRADE_SPEED_COST", "21");
    SetRemote("S_REST3_EXTRA_FOOD_UPGRADE_CAPACITY_COST", "30");
    SetRemote("S_REST3_EXTRA_FOOD_UPGRADE_SPEED_COST", "31");
    SetRemote("S_REST4_EXTRA_FOOD_UPGRADE_CAPACITY_COST", "40");
    SetRemote("S_REST4_EXTRA_FOOD_UPGRADE_SPEED_COST", "41");
    SetRemote("S_REST5_EXTRA_FOOD_UPGRADE_CAPACITY_COST", "50");
    SetRemote("S_REST5_EXTRA_FOOD_UPGRADE_SPEED_COST", "51");
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::SodaMachine, Type::Speed), (Ints { 21 }));
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::FrenchFriesMachine, Type::Capacity), (Ints { 30 }));
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::FrenchFriesMachine, Type::Speed), (Ints { 31 }));
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::DonutMachine, Type::Capacity), (Ints { 40 }));
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::DonutMachine, Type::Speed), (Ints { 41 }));
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::SaladMachine, Type::Capacity), (Ints { 50 }));
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::SaladMachine, Type::Speed), (Ints { 51 }));
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::SaladMachine, Type::Profit), std::nullopt);

    EnterRestaurant(RestaurantName::Restaurant5);
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::BarCleaner, Type::Speed), (Ints { 600, 1200, 2400, 4800 }));
    EXPECT_EQ(
        RCM::GetProducerUpgradeCost(Producer::SpecialFood, Type::Wash), (Ints { 150000, 300000, 600000, 1200000 }));
    // Unlike the machines, SpecialFood depends on the current restaurant: it has a list in
    // restaurant 2 and none in restaurant 6.
    EnterRestaurant(RestaurantName::Restaurant2);
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::SpecialFood, Type::Capacity), (Ints { 1500, 3000, 6000, 12000 }));
    EnterRestaurant(RestaurantName::Restaurant6);
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::SpecialFood, Type::Capacity), std::nullopt);
    // BarCleaner still has its prices in restaurant 6, where SpecialFood has none.
    EXPECT_EQ(RCM::GetProducerUpgradeCost(Producer::BarCleaner, Type::Capacity), (Ints { 600, 1200, 2400, 4800 }));
}

// One pair of trash bin lists serves the restaurants, and the price read is multiplied by the
// current restaurant's income multiplier. 1000000 is the answer when there is no price to give.
TEST_F(TuningPrices, TrashBinPricesAreScaledOutsideRestaurant1)
{
    EnterRestaurant(RestaurantName::Restaurant1);
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Capacity, 0), 200);
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Speed, 8), 25000);

    EnterRestaurant(RestaurantName::Restaurant4);
    // The same first entry as in restaurant 1, times restaurant 4's multiplier: 200 * 100 = 20000.
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Capacity, 0), 20000);
    EXPECT_EQ(RCM::GetTrashBinMaxUpgradeLevel(Type::Capacity), 10);
    // A top level of 10 means nine prices, indexes 0 to 8, so 9 is the first index past the end.
    // The fallback is not scaled, or it would be 100000000 here.
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Capacity, 9), 1000000) << "past the list: nothing to buy";
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Capacity, -1), 1000000);
    EXPECT_EQ(RCM::GetTrashBinMaxUpgradeLevel(Type::Profit), 0);
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Profit, 0), 1000000);

    SetRemote("S_TRASHBIN_DISPOSE_TIME_UPGRADE_COST", "1;2;3;4;5");
    // Five prices give six levels.
    EXPECT_EQ(RCM::GetTrashBinMaxUpgradeLevel(Type::Speed), 6);
    SetRemote("I_REST4_INCOME_MULTIPLIER", 3);
    // The fifth price, 5, times the new multiplier of 3 gives 15, so both remote changes take
    // effect without entering the restaurant again.
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Speed, 4), 15);

    EnterRestaurant(RestaurantName::Restaurant6);
    // Restaurant 6 has no price even for a valid index, yet the top level still comes from the
    // shared list and stays 10.
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Capacity, 0), 1000000);
    EXPECT_EQ(RCM::GetTrashBinMaxUpgradeLevel(Type::Capacity), 10);
}

TEST_F(TuningPrices, IncomeMultipliersAndScaledRestaurant1Values)
{
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant1), 1);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant2), 5);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant3), 20);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant4), 100);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant5), 500);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant6), 1);
    // The new values differ from the defaults and from one another, so a multiplier read from
    // another restaurant's key would show.
    SetRemote("I_REST2_INCOME_MULTIPLIER", 7);
    SetRemote("I_REST3_INCOME_MULTIPLIER", 21);
    SetRemote("I_REST4_INCOME_MULTIPLIER", 101);
    SetRemote("I_REST5_INCOME_MULTIPLIER", 501);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant2), 7);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant3), 21);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant4), 101);
    EXPECT_EQ(RCM::GetIncomeMultiplier(RestaurantName::Restaurant5), 501);
    // Drops the remote multipliers; otherwise restaurant 3 would go on with 21 and the scaled
    // numbers below would not fit.
    remote->ClearValues();

    EnterRestaurant(RestaurantName::Restaurant3);
    EXPECT_EQ(RCM::GetCurrentAreaIncomeMultiplier(), 20);
    EXPECT_EQ(RCM::GetPlayerBaseProfit(), 0);
    EXPECT_EQ(RCM::GetPlayerUpgradeProfitFactor(), 20);
    // Restaurant 1's base of 8 times 20 gives 160, and its upgrade factor of 2 times 20 gives 40.
    EXPECT_EQ(RCM::GetCustomerBaseProfit(), 160);
    EXPECT_EQ(RCM::GetCustomerUpgradeProfitFactor(), 40);
    EXPECT_EQ(RCM::GetCleanerBaseProfit(), 0.0f);
    // The expected product is computed in float because EXPECT_EQ compares exactly; a double
    // product could differ in the last bits.
    EXPECT_EQ(RCM::GetCleanerUpgradeProfitFactor(), 0.2f * 20.0f);
    EXPECT_EQ(RCM::R1CustomerBaseProfit(), 8) << "the plain accessor is never scaled";

    EnterRestaurant(RestaurantName::Restaurant1);
    EXPECT_EQ(RCM::GetCustomerBaseProfit(), 8);
    EXPECT_EQ(RCM::GetCleanerUpgradeProfitFactor(), 0.2f);

    EnterRestaurant(RestaurantName::Restaurant6);
    EXPECT_EQ(RCM::GetCurrentAreaIncomeMultiplier(), 1);
    // In restaurant 6 the scaled values are 0 although its multiplier is 1, so they are not simply
    // the base times the multiplier there.
    EXPECT_EQ(RCM::GetPlayerUpgradeProfitFactor(), 0);
    EXPECT_EQ(RCM::GetCustomerBaseProfit(), 0);
    EXPECT_EQ(RCM::GetCleanerUpgradeProfitFactor(), 0.0f);
}

TEST_F(TuningPrices, RewardedInterstitialCoinsFollowTheMultiplier)
{
    // With no remote value the reward is 0, whatever the multiplier.
    EXPECT_EQ(RCM::RewardedIS(), 0);
    SetRemote("I_REWARDED_IS", 40);
    EnterRestaurant(RestaurantName::Restaurant1);
    EXPECT_EQ(RCM::RewardedIS(), 40);
    EnterRestaurant(RestaurantName::Restaurant5);
    // 40 * 500 = 20000. Restaurant 6 below keeps the plain 40, unlike the profit values, which
    // drop to 0 there.
    EXPECT_EQ(RCM::RewardedIS(), 20000);
    EnterRestaurant(RestaurantName::Restaurant6);
    EXPECT_EQ(RCM::RewardedIS(), 40);
}

TEST_F(TuningPrices, ScaledValuesSaturateInsteadOfWrapping)
{
    // Restaurant 5 has the largest default multiplier, 500, which takes all four values past the
    // range of int.
    EnterRestaurant(RestaurantName::Restaurant5);
    SetRemote("I_REST1_CUSTOMER_BASE_PROFIT", INT_MAX);
    SetRemote("I_REST1_CUSTOMER_UPGRADE_PROFIT_FACTOR", INT_MIN);
    SetRemote("I_REWARDED_IS", 10000000);
    SetRemote("S_TRASHBIN_CAPACITY_UPGRADE_COST", "2000000000");
    EXPECT_EQ(RCM::GetCustomerBaseProfit(), INT_MAX);
    // The negative end must stop at INT_MIN; a clamp at the upper end alone would miss this case.
    EXPECT_EQ(RCM::GetCustomerUpgradeProfitFactor(), INT_MIN);
    // 10000000 * 500 is 5000000000, more than twice INT_MAX.
    EXPECT_EQ(RCM::RewardedIS(), INT_MAX);
    EXPECT_EQ(RCM::GetTrashBinUpgradeCost(Type::Capacity, 0), INT_MAX);
}

TEST_F(TuningPrices, FreeMoneyValuesOfTheCurrentRestaurant)
{
    // Restaurant 1's 300 times the multipliers 1, 5, 20, 100 and 500; restaurant 6 has the same
    // first value as restaurant 1.
    const int firstValue[] = { 300, 1500, 6000, 30000, 150000, 300 };
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        EnterRestaurant(static_cast<RestaurantName>(r));
        Ints values = RCM::GetFreeMoneyValues();
        // Must hold before front() is called, which is undefined on an empty vector.
        ASSERT_EQ(values.size(), 21u);
        EXPECT_EQ(values.front(), firstValue[r]);
    }
}

// The expected entries fit one step per 0.05 of progress, rounded down and kept within the list.
// 0.35f is slightly below 0.35, so in double 0.35f * 20 is about 6.9999999 and rounds down to 6,
// while in float the product rounds to exactly 7.
TEST_F(TuningPrices, FreeMoneyEntryByStarProgressInSinglePrecision)
{
    struct Case {
        float progress;
        int entry;
    };
    const Case cases[] = {
        { 0.0f, 0 },
        { 0.049f, 0 },
        { 0.05f, 1 },
        { 0.35f, 7 },
        { 0.999f, 19 },
        { 1.0f, 20 },
        { -0.5f, 0 },
        { 3.0f, 20 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(RCM::FreeMoneyValueIndex(c.progress, 21), c.entry);
    }
    // An empty list gives 0, which is not a valid index, so a caller must check the size before
    // using it.
    EXPECT_EQ(RCM::FreeMoneyValueIndex(0.5f, 0), 0);
    // 0.5 is ten steps of 0.05, cut to the last index of a four-entry list. The steps do not
    // stretch to the list's length, or the middle would give 1 or 2.
    EXPECT_EQ(RCM::FreeMoneyValueIndex(0.5f, 4), 3);

    // 70 of 200 stars, through the facade's share.
    game::PlayerPrefsManager& facade = Facade();
    facade.areasMaxProgress[0] = 200;
    facade.SetRestaurantCurrentProgress(RestaurantName::Restaurant1, 70);
    // 70 / 200 = 0.35, the rounding case from the table, this time as the facade computes it.
    EXPECT_EQ(RCM::FreeMoneyValueIndex(facade.GetAreaProgressAmount01(RestaurantName::Restaurant1), 21), 7);
}

} // namespace
