#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/BuyPoints.h"
#include "tests/support/RestaurantWorld.h"

// Restaurants 2 to 5 as a player who travelled there meets them: each opens on its own cash desk, the player walks
// to the cheapest buy point in view and stands on it, five times; after a restart the five buildings stand.
namespace {

using testing_support::RestaurantTest;

struct RestaurantCase {
    const char* name;
    int number;
    int coins; // Enough for the first five blocks at the restaurant's prices.
};

class RestaurantPlayable : public RestaurantTest, public ::testing::WithParamInterface<RestaurantCase> {
protected:
    using SeenBuyPoint = testing_support::BuyPoints::Seen;

    // Cost signs here read "40", "1.2K", "5K"; the player stands up to six seconds on a point.
    testing_support::BuyPoints Shop()
    {
        return testing_support::BuyPoints(W(), Person(), { "Zones/Zone1", "Zones/Zone2", "Zones/Zone3" },
            testing_support::BuyPoints::Signs::Abbreviated, 60);
    }
    std::vector<SeenBuyPoint> ShownBuyPoints() { return Shop().Shown(); }
    std::string BuyCheapest() { return Shop().BuyCheapest(); }

    // The save of a player who has travelled to the restaurant and cleaned it up on that first visit: its level
    // index, its unlock and its opening flag.
    void SaveAt(const RestaurantCase& c)
    {
        prefs->SetInt("Loader_ISRMPD", 1);
        prefs->SetInt("CurrentLevelIndex", c.number - 1);
        prefs->SetInt(std::string(c.name) + "_ULCK", 1);
        prefs->SetInt(std::string(c.name) + "_Z1_Done", 1);
        prefs->SetInt("CoinAmount", c.coins);
    }
};

TEST_P(RestaurantPlayable, ItsPlayerBuysTheFirstFiveBlocksAndARestartKeepsThem)
{
    const RestaurantCase& c = GetParam();
    const std::string prefix = "R" + std::to_string(c.number) + "_";
    const std::vector<std::string> firstFive { prefix + "CashDesk", prefix + "Z1_Table1", prefix + "Z1_Bin1",
        prefix + "Z1_Table2", prefix + "Z1_Table3" };
    SaveAt(c);
    ASSERT_TRUE(OpenRestaurant(c.name));
    std::vector<SeenBuyPoint> first = ShownBuyPoints();
    ASSERT_EQ(first.size(), 1u) << "a fresh restaurant offers its cash desk first";
    EXPECT_EQ(first[0].block, prefix + "CashDesk");

    std::vector<std::string> bought;
    for (int i = 0; i < 5; ++i)
        bought.push_back(BuyCheapest());
    EXPECT_EQ(bought, firstFive);
    Person().StandStill(1.0);
    for (const std::string& block : firstFive)
        EXPECT_TRUE(Person().IsShown("Zones/Zone1/" + block + "/Building")) << block;

    engine::OffscreenTarget screen;
    if (screen.IsReady()) {
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/" + c.name + "-after-five-purchases.png");
    }

    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant(c.name));
    for (const std::string& block : firstFive)
        EXPECT_TRUE(Person().IsShown("Zones/Zone1/" + block + "/Building")) << block << " after the restart";
}

// Restaurant 1's first five cost 160 coins together; each later restaurant scales its costs by its income
// multiplier (5, 20, 100, 500).
INSTANTIATE_TEST_SUITE_P(Restaurants2To5, RestaurantPlayable,
    ::testing::Values(RestaurantCase { "Restaurant2", 2, 5 * 1000 }, RestaurantCase { "Restaurant3", 3, 20 * 1000 },
        RestaurantCase { "Restaurant4", 4, 100 * 1000 }, RestaurantCase { "Restaurant5", 5, 500 * 1000 }),
    [](const ::testing::TestParamInfo<RestaurantCase>& param) { return std::string(param.param.name); });

} // namespace
