#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/money/CashierVolumes.h"
#include "floor/stacks/Trash.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/BuyPoints.h"
#include "tests/support/CustomerPayments.h"
#include "tests/support/RestaurantWorld.h"

// A fresh restaurant 1 as a new player meets it: with the install's coin grant the player walks onto the buy
// points it sees, cheapest first, until the cash desk, the first two tables and the bin beside them stand; then it
// walks back to where it started and watches. Customers come in, pay as they leave the line and eat at the tables;
// the coins rise by what they paid and the tables are left with trash. The watching starts from the save the buying
// leaves, in parts short enough for a debug build.
namespace {

using testing_support::RestaurantTest;

class Restaurant1Customers : public RestaurantTest {
protected:
    // Buys the cheapest buy point drawn in zone 1 (see BuyPoints).
    std::string BuyCheapest() { return testing_support::BuyPoints(W(), Person(), { "Zones/Zone1" }).BuyCheapest(); }

    // The cash desk, the first two tables and the bin between them: the first four buy points, cheapest first.
    const std::vector<std::string> kFirstFour { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Bin1", "R1_Z1_Table2" };
    // How long each part below watches the customers (the first pair pays within seconds of the scene opening).
    static constexpr double kPartSeconds = 60.0;

    int Coins() { return std::stoi(Person().TextOf("HUD/MoneyBox/CoinText")); }

    // Trash pieces drawn at a table (the pieces it threw around itself).
    int TrashShownAt(const std::string& table)
    {
        const engine::Object* block = world->FindByName("Zones/Zone1/" + table);
        if (block == nullptr)
            return 0;
        // Active pieces only, looked for below the table rather than in the whole scene (this runs every frame).
        return static_cast<int>(block->GetComponentsInChildren<game::Trash>(false).size());
    }
};

TEST_F(Restaurant1Customers, TheFirstTablesBoughtByThePlayerAreTheCashDeskTwoTablesAndTheBin)
{
    prefs->SetInt("CoinAmount", 1000);
    ASSERT_TRUE(OpenRestaurant());
    const engine::Vec3 start = Person().PlayerPosition();

    std::vector<std::string> bought;
    for (int i = 0; i < 4; ++i)
        bought.push_back(BuyCheapest());
    ASSERT_EQ(bought, kFirstFour);
    const engine::Object* desk = world->FindByName("Zones/Zone1/R1_CashDesk");
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(desk->GetComponent<game::Cashier>(), nullptr);
    EXPECT_TRUE(desk->GetComponent<game::Cashier>()->IsCashierActive()) << "the cashier position is built";
    // Back out of the tables' way.
    ASSERT_TRUE(Person().WalkTo(start, 20.0));
    // What the customers' part below starts from: the four blocks saved as bought, and the coins left.
    for (const std::string& block : kFirstFour)
        EXPECT_EQ(prefs->GetInt("Building_" + block + "_Unlocked", 0), 1) << block;
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), Coins());
}

// What follows that purchase, watched in two parts of a minute each from the save it leaves (the four blocks bought,
// 930 coins left, the player where the restaurant put it): customers come in, pay as they leave the line and eat at
// both tables; the coins rise by what they paid and are saved at once, and the tables are left with trash that
// waits there to be cleared.
class Restaurant1CustomersAtTheFirstTables : public Restaurant1Customers {
protected:
    void OpenOnTheBoughtTables(int coins)
    {
        prefs->SetInt("CoinAmount", coins);
        for (const std::string& block : kFirstFour)
            prefs->SetInt("Building_" + block + "_Unlocked", 1);
        ASSERT_TRUE(OpenRestaurant());
    }
};

TEST_F(Restaurant1CustomersAtTheFirstTables, BothTablesSeatTheirPairAndTheCoinsRiseByWhatTheyPaid)
{
    OpenOnTheBoughtTables(1000 - 30 - 40); // The bin and the second table cost 30 and 40.
    testing_support::CustomerPayments paid(W());
    const int coinsBefore = Coins();

    Person().StandStill(kPartSeconds);
    EXPECT_GE(paid.Count(), 4) << "both tables seat their pair";
    EXPECT_GT(paid.Total(), 0);
    EXPECT_EQ(Coins(), coinsBefore + paid.Total()) << "the coins rise by what the customers paid";
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), Coins()) << "payments are saved at once";
}

TEST_F(Restaurant1CustomersAtTheFirstTables, BothTablesAreLeftWithTrashThatWaitsThereAndTheCoinsStaySaved)
{
    OpenOnTheBoughtTables(1000 - 30 - 40); // The bin and the second table cost 30 and 40.
    testing_support::CustomerPayments paid(W());
    // The most trash seen lying at each table at once; the player's back stack picks up what lies in its reach.
    int mostTrash[2] = { 0, 0 };
    W().AddHook(engine::FramePhase::End, [&] {
        mostTrash[0] = std::max(mostTrash[0], TrashShownAt("R1_Z1_Table1"));
        mostTrash[1] = std::max(mostTrash[1], TrashShownAt("R1_Z1_Table2"));
    });
    const int coinsBefore = Coins();

    Person().StandStill(kPartSeconds);
    EXPECT_GT(mostTrash[0], 0) << "the first table's guests left trash";
    EXPECT_GT(mostTrash[1], 0) << "the second table's guests left trash";
    EXPECT_GT(TrashShownAt("R1_Z1_Table1") + TrashShownAt("R1_Z1_Table2"), 0) << "and it waits there to be cleared";
    EXPECT_EQ(Coins(), coinsBefore + paid.Total()) << "the coins rise by what the customers paid";
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), Coins()) << "payments are saved at once";
}

} // namespace

namespace {

// The restaurant-1 tutorial scene has the same entrance, lines and customers.
TEST_F(Restaurant1Customers, TheTutorialSceneServesItsBoughtTableToo)
{
    for (const char* bought : { "R1_CashDesk", "R1_Z1_Table1" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Restaurant1Tutorial"));
    testing_support::CustomerPayments paid(W());
    RunFor(60.0);
    EXPECT_EQ(paid.Count(), 2) << "the table's pair is seated and pays";
}

} // namespace
