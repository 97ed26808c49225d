#include <string>

#include <gtest/gtest.h>

#include "cleaning/TrashGenerator.h"
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "tests/support/RestaurantWorld.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

// Restaurant 1 after the first purchases: the cash desk, the first burger table and the first bin are bought, the
// opening clean-up is done and the wallet holds 100 coins. The person carries trash to the bin and burgers in front.
class CarryInRestaurant1 : public testing_support::RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        for (const char* block : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Bin1" })
            prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
        prefs->SetInt("Restaurant1_Z1_Done", 1);
        prefs->SetInt("CoinAmount", 100);
    }

    // Customers are not in the game yet: the table is switched on and off as seated customers would.
    void CustomersEatAt(const char* table, double seconds)
    {
        engine::Object* o = W().FindByName(std::string("Zones/Zone1/") + table);
        ASSERT_NE(o, nullptr);
        game::TrashGenerator* generator = o->GetComponent<game::Block>()->GetTrashGenerator();
        ASSERT_NE(generator, nullptr);
        // Without anyone really seated the table's housekeeping switches it off; switch it on again each frame.
        bool eating = true;
        engine::HookId keepOn = W().AddHook(engine::FramePhase::End, [&eating, generator] {
            if (eating && !generator->IsActive())
                generator->Active(true, false);
        });
        RunFor(seconds);
        eating = false;
        W().RemoveHook(keepOn);
        generator->Active(false, false);
    }

    std::string Coins() { return Person().TextOf("HUD/MoneyBox/CoinText"); }
};

TEST_F(CarryInRestaurant1, AFullBackStackBinnedPaysOneCoinPerPiece)
{
    ASSERT_TRUE(OpenRestaurant());
    CustomersEatAt("R1_Z1_Table1", 4.0); // Eight pieces lie around the two-seat table, two a second.
    ASSERT_EQ(Coins(), "100");

    // At the table the back stack fills to its capacity (5 at level 1) and shows its full sign.
    ASSERT_TRUE(Person().WalkTo({ -2, 0, -4.3f }, 10.0)) << "at " << Person().PlayerPosition().x;
    Person().StandStill(1.0);
    EXPECT_TRUE(Person().IsShown("Player/MaxBox")) << "the column is full";

    // At the bin the five pieces go in, one coin each (profit 0 + 1 x level 1, no skin, no fever).
    ASSERT_TRUE(Person().WalkTo({ -6, 0, 4.5f }, 15.0)) << "at " << Person().PlayerPosition().x;
    Person().StandStill(1.0);
    EXPECT_EQ(Coins(), "105");
    EXPECT_FALSE(Person().IsShown("Player/MaxBox"));

    // Back at the table the rest of the trash comes along, and pays too.
    ASSERT_TRUE(Person().WalkTo({ -2, 0, -4.3f }, 15.0));
    Person().StandStill(1.0);
    ASSERT_TRUE(Person().WalkTo({ -6, 0, 4.5f }, 15.0));
    Person().StandStill(1.0);
    EXPECT_EQ(Coins(), "108");
}

TEST_F(CarryInRestaurant1, BurgersFromTheDeliveryCounterAreCarriedInFront)
{
    prefs->SetInt("Building_R1_Z1_BigTable1_Unlocked", 1);
    prefs->SetInt("Building_R1_Z1_Delivery_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant());
    Person().StandStill(6.0); // The counter makes a burger every 2.9 s.
    EXPECT_TRUE(Person().IsShown("Zones/Zone1/R1_Z1_Delivery/Building/Rack/Slots/Slot0/BurgerItem(Clone)"));
    EXPECT_FALSE(Person().IsShown("Player/FrontStack/BurgerItem(Clone)"));

    // The counter's rack is in front of it; the pile takes what lies there.
    ASSERT_TRUE(Person().WalkTo({ -2.0f, 0, 3.4f }, 15.0)) << "at " << Person().PlayerPosition().x;
    Person().StandStill(0.5);
    EXPECT_TRUE(Person().IsShown("Player/FrontStack/BurgerItem(Clone)"));
    EXPECT_FALSE(Person().IsShown("Zones/Zone1/R1_Z1_Delivery/Building/Rack/Slots/Slot0/BurgerItem(Clone)"));
}

} // namespace
