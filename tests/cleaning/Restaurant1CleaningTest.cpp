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
#include "floor/Block.h"
#include "tests/support/RestaurantWorld.h"

// The shipped restaurant 1 with its first zone and two cleaners bought runs ten minutes: the cleaners carry the
// trash to the bin and wash the tables the customers leave, the nearest first; nothing piles beyond 50 pieces.
namespace {

class Restaurant1Cleaning : public testing_support::RestaurantTest {};

TEST_F(Restaurant1Cleaning, TwoCleanersBinTheTrashAndWashTablesForTenMinutesAndNothingPilesBeyondFifty)
{
    for (const char* bought : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Table2", "R1_Z1_Table3", "R1_Z1_Table4",
             "R1_Z1_Bin1", "R1_Z1_Cleaner1", "R1_Z1_BigTable1", "R1_Zone2", "R1_Z2_Cleaner1" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    ASSERT_TRUE(OpenRestaurant());
    std::vector<game::Block*> tables;
    for (game::Block* block : W().FindAll<game::Block>(false)) {
        if (block->GetTrashGenerator() != nullptr && block->IsBuildingUnlocked())
            tables.push_back(block);
    }
    ASSERT_EQ(tables.size(), 5u) << "four tables and the big table";
    ASSERT_EQ(W().FindAll<game::Assistant>(false).size(), 2u) << "both cleaners at work";

    Person().StandStill(1.0);

    std::map<const game::Block*, double> leftAt; // Last time customers left each table, still unwashed then.
    std::map<const game::Block*, int> washes;
    std::map<const game::Block*, bool> wasBusy;
    size_t mostLying = 0;
    int meals = 0;
    W().AddHook(engine::FramePhase::End, [&] {
        const double now = engine::Time::time();
        for (const game::Block* table : tables) {
            const game::TrashGenerator* trash = table->GetTrashGenerator();
            mostLying = std::max(mostLying, trash->trashStack.size());
            if (wasBusy[table] && !table->IsBusy) {
                leftAt[table] = now;
                ++meals;
            }
            if (leftAt.contains(table) && table->IsClean()) {
                leftAt.erase(table);
                ++washes[table];
            }
            wasBusy[table] = table->IsBusy;
        }
    });
    // The person who bought all this only watches.
    RunFor(600.0);

    EXPECT_GE(meals, 10) << "customers kept coming";
    EXPECT_LE(mostLying, 50u);
    int washed = 0;
    for (const auto& [table, count] : washes)
        washed += count;
    EXPECT_GE(washed, 5) << "tables washed by the cleaners";
    // FIXME: the cleaners always pick the dirty table nearest to them, so the row by the bin is served again and
    // again and the far row waits for the player; a fairer pick is a design question.
    EXPECT_GE(game::EventManager::Instance->CleanerTrashCount, 100) << "pieces binned by the cleaners";
}

TEST_F(Restaurant1Cleaning, TheBarCleanerAsksForSprayOnAFreshStockAndItsOrderShows)
{
    for (const char* bought : { "R1_CashDesk", "R1_Zone2", "R1_Z2_CoffeeMachine", "R1_Z2_BarCleaner" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    ASSERT_TRUE(OpenRestaurant());
    const char* bubble = "Zones/Zone2/R1_Z2_BarCleaner/Building/SprayOrder/Bubble";
    EXPECT_FALSE(Person().IsShown(bubble));
    Person().StandStill(11.0);
    EXPECT_TRUE(Person().IsShown(bubble)) << "no spray in stock: an order after the start delay";
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 0);
}

} // namespace
