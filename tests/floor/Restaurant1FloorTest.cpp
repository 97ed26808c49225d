#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/customers/Customer.h"
#include "floor/customers/Station.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/CustomerPayments.h"
#include "tests/support/FoundComponents.h"
#include "tests/support/RestaurantWorld.h"

// The shipped restaurant 1 as a player meets it after some progress (the save says what is bought): the cash desk's
// money pile, the VIP tables at their levels and the investor who comes once zone 2 is complete. The customers'
// profit is tuned to 10 coins (8 base plus 2 for the first level), so a money piece pays 10 and a customer seated at
// a VIP table pays 15.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kDeskPile = "Zones/Zone1/R1_CashDesk/Building/R1_CashDeskMoney";

class Restaurant1Floor : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        remote->SetValue("I_REST1_CUSTOMER_BASE_PROFIT", 8);
        remote->SetValue("I_REST1_CUSTOMER_UPGRADE_PROFIT_FACTOR", 2);
    }

    void Bought(std::initializer_list<const char*> blocks)
    {
        for (const char* block : blocks)
            prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
    }

    int SavedCoins() { return prefs->GetInt("CoinAmount", -1); }
    // The coins the HUD shows (exact below 1,000).
    int ShownCoins()
    {
        const std::string label = Person().TextOf("HUD/MoneyBox/CoinText");
        return label.empty() || label.find_first_not_of("0123456789") != std::string::npos ? -1 : std::stoi(label);
    }

    std::string Where()
    {
        const engine::Vec3 at = Person().PlayerPosition();
        return "(" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")";
    }

    // Leaves a picture of the moment in the build folder, for a reviewer to look at.
    void Picture(const std::string& name)
    {
        engine::OffscreenTarget screen;
        if (!screen.IsReady())
            return;
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/" + name + ".png");
    }

    // Money pieces drawn on a pile's two pillars.
    int PiecesOn(const std::string& pile)
    {
        int shown = 0;
        for (const char* pillar : { "/Pillars/Pillar1", "/Pillars/Pillar2" }) {
            if (const engine::Object* p = world->FindByName(pile + pillar); p != nullptr && p->ActiveInHierarchy())
                shown += static_cast<int>(p->ChildCount());
        }
        return shown;
    }

    // Customers sitting at a table right now. The table is found once and the customers once a frame: a test that
    // asks at every frame for several tables would otherwise spend most of its time walking the hierarchy.
    static int EatingAt(const engine::Ref<game::Station>& table, const std::vector<game::Customer*>& customers)
    {
        const game::Station* station = table.Get();
        int eating = 0;
        for (const game::Customer* c : customers) {
            if (station != nullptr && c->TargetStation.Get() == station
                && c->CurrentStatus() == game::Customer::Status::isEating)
                ++eating;
        }
        return eating;
    }
    engine::Ref<game::Station> StationOf(const std::string& blockPath)
    {
        engine::Object* block = world->FindByName(blockPath);
        return engine::Ref<game::Station>(block != nullptr ? block->GetComponent<game::Station>() : nullptr);
    }
};

TEST_F(Restaurant1Floor, TheCashDesksPileFillsWhileTheDeskWorksAndThePlayerCollectsIt)
{
    Bought({ "R1_CashDesk" });
    ASSERT_TRUE(OpenRestaurant());
    const engine::Object* pile = world->FindByName(kDeskPile);
    ASSERT_NE(pile, nullptr);
    ASSERT_TRUE(pile->ActiveInHierarchy()) << "the pile stands beside the bought desk";

    // Two pieces every 4 s.
    RunFor(9.0);
    EXPECT_EQ(PiecesOn(kDeskPile), 4) << "two pairs after 9 s";
    RunFor(60.0);
    EXPECT_EQ(PiecesOn(kDeskPile), 20) << "the pile stops at its capacity";

    // Customers of a table bought on the way pay too; they are counted apart.
    testing_support::CustomerPayments paid(W());
    const int before = ShownCoins();
    ASSERT_GE(before, 0);
    ASSERT_TRUE(Person().WalkTo(pile->Position(), 20.0)) << "stuck at " << Where();
    Person().StandStill(2.5);
    EXPECT_EQ(PiecesOn(kDeskPile), 0) << "the whole pile flies to the player";
    EXPECT_EQ(SavedCoins(), before + 200 + paid.Total()) << "20 pieces of 10 coins, saved";

    // Standing on the emptied pile pays nothing more until it fills again.
    Person().StandStill(2.0);
    EXPECT_EQ(SavedCoins(), before + 200 + paid.Total());
}

TEST_F(Restaurant1Floor, EachVipTableLevelSeatsItsOwnVariantAndItsCustomersPayTheVipPrice)
{
    remote->SetValue("B_ACTIVE_VIP_TABLE_AREA_1", true);
    Bought({ "R1_CashDesk", "R1_Z1_VIPTable", "R1_Zone2", "R1_Zone3", "R1_Z3_VIPTable1", "R1_Z3_VIPTable2" });
    prefs->SetInt("R1_Z3_VIPTable1_Levels_VipTLvl", 2);
    prefs->SetInt("R1_Z3_VIPTable2_Levels_VipTLvl", 3);
    ASSERT_TRUE(OpenRestaurant());

    struct Case {
        const char* block;
        int level, seats;
    };
    const Case cases[] = {
        { "Zones/Zone1/R1_Z1_VIPTable", 1, 2 },
        { "Zones/Zone3/R1_Z3_VIPTable1", 2, 4 },
        { "Zones/Zone3/R1_Z3_VIPTable2", 3, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        const std::string levels = std::string(c.block) + "/Building/" + std::string(c.block).substr(12) + "_Levels";
        const std::string vip = levels + "/VipTable/Vip/" + std::string(c.block).substr(12) + "_Level";
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(Person().IsShown(vip + std::to_string(level)), level == c.level) << "variant " << level;
    }

    testing_support::CustomerPayments paid(W());
    // The tables stand for the whole run; the customers are looked for again whenever the scene changes shape.
    engine::Ref<game::Station> tables[3];
    for (int i = 0; i < 3; ++i)
        tables[i] = StationOf(cases[i].block);
    testing_support::FoundComponents<game::Customer> customers(W());
    int most[3] = { 0, 0, 0 };
    bool sawDish = false;
    RunUntil(240.0, [&] {
        for (int i = 0; i < 3; ++i)
            most[i] = std::max(most[i], EatingAt(tables[i], customers.Get()));
        for (const game::Customer* c : customers.Get()) {
            const engine::Object* tray = c->GetObject().Find("Model/Tray");
            if (tray != nullptr && tray->ActiveInHierarchy() && tray->ChildCount() > 0)
                sawDish = true;
        }
        return most[0] == 2 && most[1] == 4 && most[2] == 6;
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(most[i], cases[i].seats) << cases[i].block << " fills every seat of its variant";
    Picture("restaurant1-vip-tables-full");
    ASSERT_GT(paid.Count(), 0);
    EXPECT_EQ(paid.Total(), paid.Count() * 15) << "every customer here sits at a VIP table and pays 1.5 times 10";
    EXPECT_TRUE(sawDish) << "customers carry their food to the table on a tray";

    // Nobody washes the tables: the customers who come back wait in line under the no-free-table sign.
    EXPECT_TRUE(RunUntil(90.0, [&] { return Person().IsShown("R1_BurgerLine/NoSeat"); }));
}

TEST_F(Restaurant1Floor, TheVipUpgradeSpotSellsTheNextLevelThroughItsPanel)
{
    // No cash desk: nobody is seated, so only the upgrades move the coins.
    Bought({ "R1_Zone2", "R1_Zone3", "R1_Z3_VIPTable1" });
    // Both zones were vacuumed when they were bought: no clean-up popup covers the panel.
    prefs->SetInt("Restaurant1_Z2_Done", 2);
    prefs->SetInt("Restaurant1_Z3_Done", 3);
    prefs->SetInt("CoinAmount", 20000);
    ASSERT_TRUE(OpenRestaurant());
    const std::string table = "Zones/Zone3/R1_Z3_VIPTable1/Building/R1_Z3_VIPTable1_Levels/VipTable";
    const engine::Object* spot = world->FindByName(table + "/UpgradePos");
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(spot->ActiveInHierarchy());
    EXPECT_FALSE(Person().IsShown(table + "/Panel/Content"));

    ASSERT_TRUE(Person().WalkTo(spot->Position(), 40.0)) << "stuck at " << Where();
    Person().StandStill(0.5);
    ASSERT_TRUE(Person().IsShown(table + "/Panel/Content")) << "the panel opens on the spot";
    Picture("restaurant1-vip-upgrade-panel");
    EXPECT_EQ(Person().TextOf(table + "/Panel/Content/Level"), "1/3");
    EXPECT_EQ(Person().TextOf(table + "/Panel/Content/Buy/Cost"), "5K");
    ASSERT_TRUE(Person().Tap(table + "/Panel/Content/Buy"));
    Person().StandStill(1.0);
    EXPECT_EQ(SavedCoins(), 15000);
    EXPECT_EQ(Person().TextOf(table + "/Panel/Content/Level"), "2/3");
    EXPECT_TRUE(Person().IsShown(table + "/Vip/R1_Z3_VIPTable1_Level2"));
    EXPECT_FALSE(Person().IsShown(table + "/Vip/R1_Z3_VIPTable1_Level1"));

    ASSERT_TRUE(Person().Tap(table + "/Panel/Content/Buy"));
    Person().StandStill(1.0);
    EXPECT_EQ(SavedCoins(), 3000);
    EXPECT_TRUE(Person().IsShown(table + "/Vip/R1_Z3_VIPTable1_Level3"));
    EXPECT_FALSE(Person().IsShown(table + "/UpgradePos")) << "nothing is left to sell";
    EXPECT_FALSE(Person().IsShown(table + "/Panel/Content")) << "and the panel goes with the spot";
}

TEST_F(Restaurant1Floor, TheInvestorComesOnceZoneTwosLastTableIsBoughtAndPaysThroughItsDialog)
{
    // No cash desk: nobody is seated, so only the table and the investor move the coins.
    Bought({ "R1_Zone2" });
    prefs->SetInt("Restaurant1_Z2_Done", 2); // Zone 2 was vacuumed clean when it was opened.
    prefs->SetInt("Builder_R1_Z2_Table3_Unlocked", 1);
    prefs->SetInt("CoinAmount", 1500);
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_FALSE(Person().IsShown("R1_InvestorZone3/Investor")) << "not before the table is bought";

    const engine::Object* buyPoint = world->FindByName("Zones/Zone2/R1_Z2_Table3/BuyPoint");
    ASSERT_NE(buyPoint, nullptr);
    ASSERT_TRUE(Person().WalkTo(buyPoint->Position(), 30.0)) << "stuck at " << Where();
    for (int i = 0; i < 60 && !Person().IsShown("Zones/Zone2/R1_Z2_Table3/Building"); ++i)
        Person().StandStill(0.1);
    ASSERT_TRUE(Person().IsShown("Zones/Zone2/R1_Z2_Table3/Building")) << "the table was not bought";
    EXPECT_TRUE(Person().IsShown("R1_InvestorZone3/Investor")) << "the investor walks in";
    const int afterTable = SavedCoins();

    const std::string frame = "R1_InvestorZone3/DialogCanvas/Frame";
    ASSERT_TRUE(RunUntil(60.0, [&] { return Person().IsShown(frame + "/Ok"); })) << "the investor never talked";
    EXPECT_EQ(Person().TextOf(frame + "/FirstText"), "What a lovely place! Your guests keep coming back.")
        << "the line is typed out before its button shows";
    EXPECT_FALSE(Person().IsShown(frame + "/Get")) << "the reward comes only with the second step";
    ASSERT_TRUE(Person().Tap(frame + "/Ok"));
    ASSERT_TRUE(RunUntil(5.0, [&] { return Person().IsShown(frame + "/Get"); }));
    EXPECT_TRUE(Person().IsShown(frame + "/SecondText"));
    Picture("restaurant1-investor-dialog");
    EXPECT_EQ(SavedCoins(), afterTable) << "nothing paid before the second button";
    ASSERT_TRUE(Person().Tap(frame + "/Get"));
    EXPECT_EQ(SavedCoins(), afterTable + 1000);
    EXPECT_FALSE(Person().IsShown(frame));
    EXPECT_TRUE(Person().IsShown("Zones/Zone3/R1_Zone3/BuyPoint")) << "zone 3 is on sale";
    RunFor(5.0);
    EXPECT_FALSE(Person().IsShown("R1_InvestorZone3/DialogCanvas/Banner")) << "the visit is over";
    EXPECT_EQ(SavedCoins(), afterTable + 1000) << "paid once";

    // It never comes again.
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Restaurant1"));
    RunFor(10.0);
    EXPECT_FALSE(Person().IsShown("R1_InvestorZone3/Investor"));
    EXPECT_EQ(SavedCoins(), afterTable + 1000);
}

TEST_F(Restaurant1Floor, ADeliveryCustomerComesForBurgersPaysOnceAndGoesHome)
{
    remote->SetValue("I_DELIVERY_CUSTOMER_COOLDOWN", 5);
    // A free-money reward of 1000 makes a delivery reward of 1100.
    remote->SetValue("S_MONEY_BOOSTER_FOR_REST1", "1000");
    // No cash desk: nobody is seated, so only the delivery moves the coins.
    Bought({ "R1_Z1_Delivery" });
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(RunUntil(40.0, [&] { return Person().IsShown("R1_DeliveryCustomer/Order/Bubble"); }))
        << "the delivery customer never ordered";

    // Burgers from the delivery counter's rack to the customer's, a few at a time, until the order is full.
    const std::string panel = "R1_DeliverySpot/RewardCanvas/DeliveryCustomerPanel";
    const std::string buttons = panel + "/RewardButtons";
    const engine::Object* front = world->FindByName("Player/FrontStack");
    const engine::Object* customer = world->FindByName("R1_DeliveryCustomer/Model");
    ASSERT_NE(front, nullptr);
    ASSERT_NE(customer, nullptr);
    for (int trip = 0; trip < 12 && !Person().IsShown(buttons); ++trip) {
        // With the joystick: the reward popup that opens by the customer stands beside it and leaves the finger free.
        ASSERT_TRUE(Person().WalkTo({ -2.0f, 0.0f, 3.8f }, 20.0)) << "stuck at " << Where();
        for (int wait = 0; wait < 100 && front->ChildCount() < 5; ++wait)
            Person().StandStill(0.2);
        // Round to the customer's front (where it is drawn), and hand the food over face to face.
        const engine::Vec3 at = customer->Position();
        ASSERT_TRUE(Person().WalkTo(at + engine::Vec3 { 0.0f, 0.0f, 2.2f }, 20.0)) << "stuck at " << Where();
        ASSERT_TRUE(Person().WalkTo(at + engine::Vec3 { 0.0f, 0.0f, 1.0f }, 20.0)) << "stuck at " << Where();
        Person().StandStill(1.5);
    }
    ASSERT_TRUE(Person().IsShown(buttons)) << "the order was never filled";
    EXPECT_EQ(Person().TextOf(panel + "/Reward"), "1.1K");
    const int before = SavedCoins() < 0 ? 0 : SavedCoins();
    ASSERT_TRUE(Person().Tap(buttons + "/GetButton"));
    EXPECT_EQ(SavedCoins(), before + 1100);
    EXPECT_FALSE(Person().IsShown(buttons));
    EXPECT_EQ(front->ChildCount(), 0u) << "what the player still carried is handed over";

    // Paid once; the customer walks home and is gone until its next order.
    ASSERT_TRUE(RunUntil(30.0, [&] { return !Person().IsShown("R1_DeliveryCustomer/Model"); }))
        << "it never got home";
    Person().StandStill(2.0);
    EXPECT_EQ(SavedCoins(), before + 1100);
}

} // namespace
