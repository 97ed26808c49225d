/*
 * Checks how the bar cleaner's spray stock runs down with time, when a new order is placed and how
 * delivered spray sends the cleaner back to work. The saved stock, the order time and the remote
 * interval list are written before Build, because the handler takes them up when the scene starts.
 * Time then passes through RunFor, and results are read from the handler, the cleaner, the slot
 * and the saved values. The sums use intervals of 500 s and a start delay of 10 s.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cleaning/BarCleanerRequestHandler.h"
#include "core/PlayerPrefsManager.h"
#include "engine/time/Clock.h"
#include "floor/producers/StackBasedProducer.h"
#include "floor/stacks/TakerGiver.h"
#include "tests/cleaning/CleaningFixture.h"

namespace {

using cleaning_tests::CleaningTest;
using game::BarCleanerRequestHandler;

// The list is filtered first, and the fallback text is parsed only if nothing remains. So 0 and
// 400 give 400 alone, while two zeros give the built-in 500 and 500, just as an empty list does.
TEST(BarCleanerIntervals, EntriesOfZeroOrLessAreDroppedAndAnEmptyListReadsAsTheBuiltInOne)
{
    struct Case {
        const char* name;
        std::vector<int> list;
        std::vector<int> expected;
    };
    const Case cases[] = {
        { "Kept", { 300, 600 }, { 300, 600 } },
        { "ZeroDropped", { 0, 400 }, { 400 } },
        { "NegativeDropped", { -5, 200, 0 }, { 200 } },
        { "OnlyZeros", { 0, 0 }, { 500, 500 } },
        { "Empty", {}, { 500, 500 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BarCleanerRequestHandler::PositiveIntervals(c.list, "500;500"), c.expected);
    }
}

// The bar cleaner's spray slot beside its machine (level 3 unless said otherwise) and its cleaner.
class BarCleanerTest : public CleaningTest {
protected:
    // Call this after the saved values are set. The handler is wired to three things: the cleaner
    // it sends to rest, the machine whose level sets the order size, and the slot that receives
    // the spray.
    void Build()
    {
        W().CreateObject("Saves").AddComponent<game::PlayerPrefsManager>();
        W().BeginBuild();
        table = &MakeTable("Table", { 10, 0, 0 }, 2);
        cleaner = &MakeCleaner("BarCleaner", { -5, 0, 0 });
        machineRack = &MakeRack("MachineRack", { -10, 0, 10 }, game::TakerGiverType::Giver, game::ServiceType::Spray, 5, 5);
        machine = &machineRack->GetObject().AddComponent<game::StackBasedProducer>();
        machine->takerGiver = engine::Ref<game::TakerGiver>(*machineRack);
        slot = &MakeRack("SpraySlot", { -5, 0, 5 }, game::TakerGiverType::Taker, game::ServiceType::Spray, 5, 0);
        engine::Object& o = W().CreateObject("SprayOrder");
        handler = &o.AddComponent<BarCleanerRequestHandler>();
        handler->assistant = engine::Ref<game::Assistant>(*cleaner);
        handler->cleanStuffProducer = engine::Ref<game::StackBasedProducer>(*machine);
        handler->takers = { engine::Ref<game::TakerGiver>(*slot) };
        MakeRegistry();
        W().EndBuild();
        // The order size follows this level, so the tests below expect orders of three sprays.
        machine->SetLevel(3);
    }

    game::Block* table = nullptr;
    game::Assistant* cleaner = nullptr;
    game::TakerGiver* machineRack = nullptr;
    game::StackBasedProducer* machine = nullptr;
    game::TakerGiver* slot = nullptr;
    BarCleanerRequestHandler* handler = nullptr;
};

TEST_F(BarCleanerTest, TimeAwayUsesSprayAndTheLastUnitGoesWithANewOrder)
{
    prefs->SetInt("BCStock", 3);
    // 1200 s away is two full intervals of 500 s and 200 s over: the stock falls from 3 to 1 and
    // the counter starts at 200.
    prefs->SetString("Restaurant1_BarCTime", std::to_string(engine::Clock::Now() - 1200));
    Build();
    RunFor(0.1);
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 1) << "two intervals of 500 s passed";
    EXPECT_EQ(handler->RequestTimeCounter(), 200);
    EXPECT_FALSE(cleaner->isResting);
    // The counter stands still during the 10 s start delay and then climbs from 200 to about 499,
    // just short of the interval. The 1.5 s that follow take it past 500.
    RunFor(10.0 + 299.0);
    EXPECT_FALSE(handler->HasRequest);
    RunFor(1.5);
    EXPECT_TRUE(handler->HasRequest) << "the interval ended with one unit left";
    EXPECT_TRUE(cleaner->isResting);
    EXPECT_EQ(slot->capacity, 3) << "the order asks for the machine's level";
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 0) << "the order cleared the stock";
    EXPECT_EQ(prefs->GetString("Restaurant1_BarCTime", ""), std::to_string(engine::Clock::Now()));
    EXPECT_EQ(game::PlayerPrefsManager::Instance->BarCleanerRequestCount, 1);
}

TEST_F(BarCleanerTest, AnUnreadableOrderTimeReadsAsTheStartOfTheClock)
{
    prefs->SetInt("BCStock", 4);
    prefs->SetString("Restaurant1_BarCTime", "soon");
    Build();
    EXPECT_EQ(handler->RequestTimestamp(), 0);
    RunFor(0.1);
    // The time away covers far more than four intervals, yet the stock stops at zero and does not
    // go negative.
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 0) << "all time since 1970 has passed";
    // An empty stock alone does not place the order at once; the 10 s start delay has to run out
    // first.
    RunFor(11.5);
    EXPECT_TRUE(handler->HasRequest) << "the first order comes after the start delay";
}

TEST_F(BarCleanerTest, AnIntervalListOfZerosRunsOnTheBuiltInInterval)
{
    remote->SetValue("S_BAR_CLEANER_REQUEST_COOLDOWN", std::string("0;0"));
    prefs->SetInt("BCStock", 2);
    // The order time is the present moment, so no interval counts as time away and the stock
    // starts at its full 2.
    prefs->SetString("Restaurant1_BarCTime", std::to_string(engine::Clock::Now()));
    Build();
    RunFor(0.1);
    EXPECT_EQ(BarCleanerRequestHandler::RequestInterval(), 500);
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 2);
    RunFor(10.0 + 500.0);
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 1) << "one unit used after 500 s";
    // One unit is still left after the first interval, and an order comes only when the last one
    // goes.
    EXPECT_FALSE(handler->HasRequest);
}

TEST_F(BarCleanerTest, TheFirstSpraySendsTheCleanerBackAndTheFirstOrderEverCompletedSendsOneTutorialEvent)
{
    Build();
    RunFor(11.5);
    ASSERT_TRUE(handler->HasRequest) << "no order time saved: the first order comes after the start delay";
    ASSERT_TRUE(cleaner->isResting);
    // The pauses after the deliveries give the handler time to notice them. The first spray of
    // three ends the rest, but the order stays incomplete, so the tutorial flag is still 0.
    slot->Take(MakeItem(game::ServiceType::Spray));
    RunFor(0.5);
    EXPECT_FALSE(cleaner->isResting) << "back to work with the first spray";
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 1);
    EXPECT_EQ(prefs->GetInt("FDSpTCE", 0), 0);
    slot->Take(MakeItem(game::ServiceType::Spray));
    RunFor(0.5);
    slot->Take(MakeItem(game::ServiceType::Spray));
    RunFor(0.5);
    // The third spray matches the machine's level of 3, which completes the order and sets the
    // flag.
    EXPECT_EQ(prefs->GetInt("BCStock", -1), 3);
    EXPECT_EQ(prefs->GetInt("FDSpTCE", 0), 1) << "the first completed order";
}

} // namespace
