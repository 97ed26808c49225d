#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "cleaning/Assistant.h"
#include "cleaning/TrashGenerator.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "floor/blocks/Block.h"
#include "floor/stacks/Item.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/RestaurantWorld.h"

// The shipped restaurant 1 with its first zone and two cleaners bought runs ten minutes while the person who bought it
// all only watches: the cleaners carry the trash to the bin and wash the tables nearest them each time customers
// leave them, while the far ones, dirtied once, wait for the player (the near ones are dirty again by the time a
// cleaner looks for work); nothing piles beyond 50 pieces.
namespace {

class Restaurant1Cleaning : public testing_support::RestaurantTest {};

TEST_F(Restaurant1Cleaning, TwoCleanersKeepWashingTheNearTablesForTenMinutesTheFarOnesWaitAndNothingPilesBeyondFifty)
{
    for (const char* bought : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Table2", "R1_Z1_Table3", "R1_Z1_Table4",
             "R1_Z1_Bin1", "R1_Z1_Cleaner1", "R1_Z1_BigTable1", "R1_Zone2", "R1_Z2_Cleaner1", "R1_Z1_SodaMachine" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    prefs->SetInt("Restaurant1_Z2_Done", 2);
    // The soda machine stands, so the burger line's soda orders are filled and the line keeps moving.
    ASSERT_TRUE(OpenRestaurant());
    std::vector<game::Block*> tables;
    for (game::Block* block : W().FindAll<game::Block>(false)) {
        if (block->GetTrashGenerator() != nullptr && block->IsBuildingUnlocked())
            tables.push_back(block);
    }
    ASSERT_EQ(tables.size(), 5u) << "four tables and the big table";
    ASSERT_EQ(W().FindAll<game::Assistant>(false).size(), 2u) << "both cleaners at work";

    Person().StandStill(1.0);

    // A table waits from the moment its last customer leaves until it is clean again.
    std::map<const game::Block*, double> leftAt;
    std::map<const game::Block*, int> washes;
    std::map<const game::Block*, int> left;
    std::map<const game::Block*, bool> wasBusy;
    std::map<const game::Block*, double> longestWait;
    size_t mostLying = 0;
    W().AddHook(engine::FramePhase::End, [&] {
        const double now = engine::Time::time();
        for (const game::Block* table : tables) {
            const game::TrashGenerator* trash = table->GetTrashGenerator();
            mostLying = std::max(mostLying, trash->trashStack.size());
            if (wasBusy[table] && !table->IsBusy && !table->IsClean()) {
                leftAt[table] = now;
                ++left[table];
            }
            if (leftAt.contains(table) && table->IsClean()) {
                longestWait[table] = std::max(longestWait[table], now - leftAt[table]);
                leftAt.erase(table);
                ++washes[table];
            }
            wasBusy[table] = table->IsBusy;
        }
    });
    RunFor(600.0);

    EXPECT_LE(mostLying, 50u);
    int meals = 0;
    for (const game::Block* table : tables) {
        SCOPED_TRACE(table->GetObject().Name());
        meals += left[table];
        EXPECT_GE(left[table], 1) << "customers came to every table";
        // The cleaners and the bin stand by the west wall: the column of tables nearest them is served each time.
        const bool isNear = table->GetObject().Position().x < 0.0f;
        if (isNear) {
            EXPECT_GE(left[table], 2) << "customers came back: the table was washed in between";
            EXPECT_GE(washes[table], left[table] - (leftAt.contains(table) ? 1 : 0)) << "washed every time";
            EXPECT_LT(longestWait[table], 240.0);
        } else {
            ASSERT_TRUE(leftAt.contains(table)) << "a far table left dirty is still waiting";
            EXPECT_GT(engine::Time::time() - leftAt[table], 300.0) << "and has waited most of the ten minutes";
        }
    }
    EXPECT_GE(meals, 10) << "customers kept coming";
    EXPECT_GE(game::EventManager::Instance->CleanerTrashCount, 200) << "pieces binned by the cleaners";
}

// Sprays a person sees in a rack: items standing in its slots.
int SpraysShown(const engine::Object& rack)
{
    int shown = 0;
    const engine::Object* slots = rack.Find("Slots");
    for (const engine::Object* slot : (slots != nullptr ? slots : &rack)->Children()) {
        for (const engine::Object* item : slot->Children())
            shown += item->ActiveInHierarchy() && item->GetComponent<game::Item>() != nullptr;
    }
    return shown;
}

class Restaurant1BarCleaner : public Restaurant1Cleaning {
protected:
    static constexpr const char* kBarCleaner = "Zones/Zone2/R1_Z2_BarCleaner/Building";

    bool Open()
    {
        for (const char* bought : { "R1_CashDesk", "R1_Zone2", "R1_Z2_CoffeeMachine", "R1_Z2_BarCleaner" })
            prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
        prefs->SetInt("Restaurant1_Z1_Done", 1);
        prefs->SetInt("Restaurant1_Z2_Done", 2); // Zone 2 was vacuumed clean when it was opened.
        // A spray lasts a minute.
        remote->SetValue("S_BAR_CLEANER_REQUEST_COOLDOWN", std::string("60;60"));
        return OpenRestaurant();
    }

    engine::Object& Part(const char* name)
    {
        engine::Object* o = W().FindByName(std::string(kBarCleaner) + "/" + name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    int InTheSlot() { return SpraysShown(Part("SpraySlot")); }
    std::string Where()
    {
        const engine::Vec3 p = Person().PlayerPosition();
        return std::to_string(p.x) + ", " + std::to_string(p.z);
    }
    bool AsksForSpray() { return Person().IsShown(std::string(kBarCleaner) + "/SprayOrder/Bubble"); }
};

TEST_F(Restaurant1BarCleaner, AsksForSprayOnAFreshStockAndItsOrderShows)
{
    ASSERT_TRUE(Open());
    EXPECT_FALSE(AsksForSpray());
    Person().StandStill(11.0);
    EXPECT_TRUE(AsksForSpray()) << "no spray in stock: an order after the start delay";
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 0);
}

// The person brings the spray the bar cleaner asks for; after a restart the rack still shows it, and once the
// minute is over the new order clears it, in the rack and in the save.
TEST_F(Restaurant1BarCleaner, SprayBroughtShowsInTheRackAfterARestartAndTheNextOrderSavesTheStockAsNone)
{
    ASSERT_TRUE(Open());
    Person().StandStill(11.0);
    ASSERT_TRUE(AsksForSpray());
    ASSERT_TRUE(Person().WalkTo(Part("Rack").Position(), 30.0)) << "at " << Where();
    Person().StandStill(25.0); // The machine makes a spray now and then; the person waits for one.
    ASSERT_TRUE(Person().WalkTo(Part("SpraySlot").Position(), 30.0)) << "at " << Where();
    Person().StandStill(1.0);
    ASSERT_EQ(InTheSlot(), 1) << "the machine's level: one spray an order";
    EXPECT_FALSE(AsksForSpray());
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 1);
    ASSERT_TRUE(Person().WalkTo(Part("SpraySlot").Position() + engine::Vec3 { 0, 0, -4 }, 10.0));

    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Restaurant1"));
    Person().StandStill(1.0);
    EXPECT_EQ(InTheSlot(), 1) << "the stock restored at the restart stands in the rack";
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 1);
    EXPECT_FALSE(AsksForSpray());

    // The minute since the order ends with one spray left: that one goes with a new order.
    Person().StandStill(70.0);
    EXPECT_TRUE(AsksForSpray());
    EXPECT_EQ(InTheSlot(), 0);
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 0) << "the order cleared the stock";

    ASSERT_TRUE(testing_support::LoadAndBuild(W(), "Restaurant1"));
    Person().StandStill(1.0);
    EXPECT_EQ(InTheSlot(), 0) << "nothing restored";
    Person().StandStill(11.0);
    EXPECT_TRUE(AsksForSpray());
}

} // namespace
