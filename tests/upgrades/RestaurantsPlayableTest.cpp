#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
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
    struct SeenBuyPoint {
        std::string block;
        engine::Vec3 position;
        int cost = 0;
    };

    // A cost sign as a person reads it: "40", "1.2K", "5K"; -1 for anything else.
    static int CostOf(const std::string& label)
    {
        if (label.empty() || label.find_first_not_of("0123456789.KM") != std::string::npos
            || !std::isdigit(static_cast<unsigned char>(label[0])))
            return -1;
        double value = std::stod(label);
        if (label.back() == 'K')
            value *= 1000.0;
        else if (label.back() == 'M')
            value *= 1000000.0;
        return static_cast<int>(value + 0.5);
    }

    std::vector<SeenBuyPoint> ShownBuyPoints()
    {
        std::vector<SeenBuyPoint> seen;
        for (const char* zoneName : { "Zones/Zone1", "Zones/Zone2", "Zones/Zone3" }) {
            engine::Object* zone = world->FindByName(zoneName);
            if (zone == nullptr)
                continue;
            for (engine::Object* block : zone->Children()) {
                engine::Object* point = block->Find("BuyPoint");
                if (point == nullptr || !point->ActiveInHierarchy())
                    continue;
                const std::string path
                    = std::string(zoneName) + "/" + block->Name() + "/BuyPoint/Sign/Face/Cost";
                const int cost = CostOf(Person().TextOf(path));
                if (cost < 0)
                    continue;
                seen.push_back({ block->Name(), point->Position(), cost });
            }
        }
        return seen;
    }

    std::string BuyCheapest()
    {
        std::vector<SeenBuyPoint> seen = ShownBuyPoints();
        if (seen.empty())
            return "(no buy point in view)";
        const SeenBuyPoint target
            = *std::min_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.cost < b.cost; });
        if (!Person().WalkTo(target.position, 20.0))
            return "(could not reach " + target.block + ")";
        for (int i = 0; i < 60; ++i) {
            Person().StandStill(0.1);
            std::vector<SeenBuyPoint> now = ShownBuyPoints();
            if (std::none_of(now.begin(), now.end(), [&](const auto& p) { return p.block == target.block; }))
                return target.block;
        }
        return "(" + target.block + " was not bought)";
    }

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
