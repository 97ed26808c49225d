#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/BuyPoints.h"
#include "tests/support/CustomerPayments.h"
#include "tests/support/RestaurantWorld.h"

// A new player in restaurant 1: a fresh install with a coin grant, the player walks to the buy point it sees and can
// afford, stands on it until the building shows, ten times; the coins left are the grant less the prices plus what
// the customers paid meanwhile; after a restart the ten buildings stand and the coins left are the same.
namespace {

using testing_support::RestaurantTest;

class BuyRestaurant1 : public RestaurantTest {
protected:
    using SeenBuyPoint = testing_support::BuyPoints::Seen;

    // The buy points drawn on the floor with their cost signs, as a person sees them.
    std::vector<SeenBuyPoint> ShownBuyPoints() { return Shop().Shown(); }

    bool IsBuildingShown(const std::string& zone, const std::string& block)
    {
        return Person().IsShown("Zones/" + zone + "/" + block + "/Building");
    }

    std::string Coins() { return Person().TextOf("HUD/MoneyBox/CoinText"); }

    // Walks to the cheapest buy point in view and stands on it until it goes; the name of what it built.
    std::string BuyCheapest() { return Shop().BuyCheapest(); }

    testing_support::BuyPoints Shop() { return testing_support::BuyPoints(W(), Person()); }

    const std::vector<std::string> kFirstTen { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Bin1", "R1_Z1_Table2",
        "R1_Z1_Table3", "R1_Z1_Cleaner1", "R1_Z1_Table4", "R1_Z1_BigTable1", "R1_Z1_Delivery", "R1_Z1_VIPTable" };
};

// A new player has no coins: the cash desk and the first table cost nothing, and the customers they bring pay for the
// rest.
TEST_F(BuyRestaurant1, ANewPlayerWithoutCoinsOpensTheCashDeskAndATableAndCustomersPay)
{
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_EQ(Coins(), "0");
    auto paid = std::make_unique<testing_support::CustomerPayments>(W());
    EXPECT_EQ(BuyCheapest(), "R1_CashDesk");
    EXPECT_EQ(BuyCheapest(), "R1_Z1_Table1");
    Person().StandStill(60.0);
    EXPECT_GT(paid->Total(), 0) << "customers sat down at the free table and paid";
    EXPECT_EQ(Coins(), std::to_string(paid->Total()));
}

TEST_F(BuyRestaurant1, AFreshInstallBuysItsFirstTenBlocksAndTheSaveKeepsThem)
{
    // The install's coin grant: 1,000 coins for the first ten blocks, which cost 780 together (the cash desk and the
    // first table are free).
    prefs->SetInt("CoinAmount", 1000);
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_EQ(Coins(), "1K");
    ASSERT_EQ(ShownBuyPoints().size(), 1u) << "a fresh restaurant offers its cash desk first";

    // Customers come to the first tables while the player buys on, and pay as they leave the line.
    auto paid = std::make_unique<testing_support::CustomerPayments>(W());
    std::vector<std::string> bought;
    for (int i = 0; i < 10; ++i)
        bought.push_back(BuyCheapest());
    EXPECT_EQ(bought, kFirstTen);
    Person().StandStill(1.0);
    const std::string left = Coins();
    EXPECT_EQ(left, std::to_string(220 + paid->Total()));
    paid.reset();
    for (const std::string& block : kFirstTen)
        EXPECT_TRUE(IsBuildingShown("Zone1", block)) << block;
    std::vector<std::string> next;
    for (const SeenBuyPoint& p : ShownBuyPoints())
        next.push_back(p.block);
    EXPECT_EQ(next, (std::vector<std::string> { "R1_Zone2" })) << "zone 2's opening follows the VIP table";

    engine::OffscreenTarget screen;
    if (screen.IsReady()) {
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/restaurant1-after-ten-purchases.png");
    }

    // The game is closed and started again on the same save.
    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_EQ(Coins(), left);
    for (const std::string& block : kFirstTen)
        EXPECT_TRUE(IsBuildingShown("Zone1", block)) << block << " after the restart";
    next.clear();
    for (const SeenBuyPoint& p : ShownBuyPoints())
        next.push_back(p.block);
    EXPECT_EQ(next, (std::vector<std::string> { "R1_Zone2" }));
    // Restaurant 1's blocks share its 200 stars, 7 each for the first ones.
    EXPECT_EQ(Person().TextOf("HUD/LevelBox/LevelProgressText").substr(0, 3), "70/");
}

} // namespace

namespace {

// A screenshot tells a covered block, a buy point (its ring filling as coins go in, its remaining cost) and a bought
// building apart.
TEST_F(BuyRestaurant1, AScreenshotShowsCoverBuyPointAndBuildingApart)
{
    prefs->SetInt("CoinAmount", 15);
    prefs->SetInt("Building_R1_CashDesk_Unlocked", 1);
    prefs->SetInt("Builder_R1_CashDesk_Unlocked", 1);
    prefs->SetInt("Builder_R1_Z1_Table1_Unlocked", 1);
    prefs->SetInt("R1_Z1_Table1_Builder_Cost", 10); // Half of its 20 coins paid in.
    ASSERT_TRUE(OpenRestaurant());
    engine::OffscreenTarget screen;
    if (!screen.IsReady())
        GTEST_SKIP() << "no software renderer";
    screen.Draw(W());
    auto pixel = [&](engine::Vec3 at) {
        const engine::Vec2 p = Person().OnScreen(at);
        return screen.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The cash desk's building is its own blue; the table's buy point ring is yellow where paid, its face green with
    // the remaining cost; the table itself, still to buy, and a covered table show the pale cover or nothing solid.
    // Read beside the picture on the desk's top.
    const engine::OffscreenTarget::Pixel desk = pixel({ -6 - 0.62f, 0, -3 });
    EXPECT_LT(desk.r, 100);
    EXPECT_GT(desk.b, 150) << "the bought cash desk";
    const engine::OffscreenTarget::Pixel face = pixel({ -2, 0, -4.7f });
    EXPECT_GT(face.g, face.r) << "the buy point's green face";
    EXPECT_EQ(Person().TextOf("Zones/Zone1/R1_Z1_Table1/BuyPoint/Sign/Face/Cost"), "10");
    // Paid half: the ring's yellow shows on one side of the sign and not on the other.
    int yellow = 0;
    for (float dx = -0.75f; dx <= 0.75f; dx += 0.05f) {
        for (float dz = -0.75f; dz <= 0.75f; dz += 0.05f) {
            const engine::OffscreenTarget::Pixel p = pixel({ -2 + dx, 0, -4.7f + dz });
            yellow += (p.r > 200 && p.g > 170 && p.b < 120) ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 20) << "the paid half of the ring";
    const engine::OffscreenTarget::Pixel cover = pixel({ 2, 0, -3 });
    const engine::OffscreenTarget::Pixel table = pixel({ -2, 0, -3 });
    EXPECT_NE(cover.r, desk.r);
    EXPECT_LT(std::abs(int(cover.r) - int(cover.b)), 40) << "the cover is grey";
    EXPECT_LT(std::abs(int(table.r) - int(cover.r)), 40) << "a table on sale shows no building yet";
}

} // namespace
