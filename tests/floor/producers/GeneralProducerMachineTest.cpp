/*
 * Checks a machine that fills a rack over time and has separate speed and capacity tracks to
 * upgrade. MakeMachine wires the rack, plates and panel together; tests then advance simulated
 * time, buy levels and read back the rack, levels and texts. Prices come from semicolon-separated
 * remote lists whose length sets the highest level. Remote values and saved levels are therefore
 * written before the machine is built, and coins and tickets go through the hub.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/producers/GeneralProducerMachine.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;
using game::ServiceType;
using game::TakerGiverType;

class MachineTest : public FloorTest {
protected:
    // Built in one batch, as a scene is: the machine wakes with its fields set.
    game::GeneralProducerMachine& MakeMachine()
    {
        W().BeginBuild();
        // This name is the prefix of the saved level key used below, SodaBlock_GProd_Cap, so
        // renaming the object would detach that test from its saved value.
        engine::Object& owner = W().CreateObject("SodaBlock");
        // Three slot objects are the upper bound for capacity. The machine sets the capacity
        // itself from its level, so a new one starts at 1.
        rack = &MakeRack("SodaRack", { 0, 0, 0 }, TakerGiverType::Giver, ServiceType::ExtraFoodSoda, 3, 0);
        engine::Object& o = W().CreateObject("SodaMachine", &owner);
        game::GeneralProducerMachine& machine = o.AddComponent<game::GeneralProducerMachine>();
        machine.takerGiver = engine::Ref<game::TakerGiver>(*rack);
        for (int i = 0; i < 3; ++i) {
            engine::Object& plate = W().CreateObject("Base" + std::to_string(i), &o);
            machine.bases.push_back(engine::Ref<engine::Object>(plate));
        }
        engine::Object& panel = W().CreateObject("Panel", &o);
        machine.ui = engine::Ref<engine::Object>(panel);
        machine.upgradePos = engine::Ref<engine::Object>(W().CreateObject("UpgradePos", &o));
        machine.txtSpeedLevel = engine::Ref<engine::Text>(W().CreateObject("SpeedLevel", &panel).AddComponent<engine::Text>());
        machine.txtSpeedCost = engine::Ref<engine::Text>(W().CreateObject("SpeedCost", &panel).AddComponent<engine::Text>());
        machine.imgCheckSpeed = engine::Ref<engine::Object>(W().CreateObject("CheckSpeed", &panel));
        machine.speedButton = engine::Ref<engine::Button>(W().CreateObject("SpeedButton", &panel).AddComponent<engine::Button>());
        machine.speedAdButton = engine::Ref<engine::Button>(W().CreateObject("SpeedAd", &panel).AddComponent<engine::Button>());
        W().EndBuild();
        return machine;
    }

    // GetCurrentCapacity is the room left: a capacity of 1 with one item on it gives 1 - 0 = 1.
    // Needs the rack set by MakeMachine.
    int Occupied() const { return rack->capacity - rack->GetCurrentCapacity(); }

    game::TakerGiver* rack = nullptr;
};

TEST_F(MachineTest, MakesAnItemEveryThreeSecondsAndACapacityLevelAddsASlot)
{
    game::GeneralProducerMachine& machine = MakeMachine();
    RunFor(0.05);
    EXPECT_EQ(rack->capacity, 1);
    EXPECT_FLOAT_EQ(machine.TimePerItem(), 3.0f);
    EXPECT_FALSE(machine.upgradePos->ActiveSelf()) << "hidden for the first 5 s";
    RunFor(3.0);
    EXPECT_EQ(Occupied(), 1);
    // Brings the total to 6.05 s, past both a second full item time and the 5 s for which
    // upgradePos stays hidden.
    RunFor(3.0);
    EXPECT_EQ(Occupied(), 1) << "a full rack makes nothing";
    EXPECT_TRUE(machine.upgradePos->ActiveSelf());

    // Raises the level directly, without a price. UpgradeCapacityWithMoney is the route that
    // charges coins.
    machine.UpgradeCapacity();
    EXPECT_EQ(rack->capacity, 2);
    engine::Object& secondPlate = *machine.bases[1].Get();
    EXPECT_TRUE(secondPlate.ActiveSelf());
    // Read before another frame runs: the plate is active at once, but its scale has barely begun
    // to grow.
    EXPECT_LT(secondPlate.LocalScale().x, 0.5f) << "grows from 0";
    // A single frame is enough because the new slot does not wait another three seconds, unlike
    // TimeBasedProducer, which holds its counter at 0 while full.
    W().Step();
    EXPECT_EQ(Occupied(), 2) << "an item on the next frame with room";
    RunFor(0.3);
    EXPECT_NEAR(secondPlate.LocalScale().x, 1.0f, 1e-4);
    EXPECT_FALSE(machine.bases[2]->ActiveSelf());
}

TEST_F(MachineTest, TheRackGivesNothingForHalfASecondAfterEachItem)
{
    MakeMachine();
    // Stops as soon as the item is there, so the half second is measured from its arrival: 0.4 s
    // is still inside it, 0.52 s is past it. It also shows that the null below is not due to an
    // empty rack.
    ASSERT_TRUE(RunUntil(4.0, [&] { return Occupied() == 1; }));
    RunFor(0.4);
    EXPECT_EQ(rack->Give(), nullptr);
    RunFor(0.12);
    EXPECT_NE(rack->Give(), nullptr);
}

TEST_F(MachineTest, TracksEndAtTheNumberOfEntriesAndShowMax)
{
    remote->SetValue("S_REST2_EXTRA_FOOD_UPGRADE_SPEED_COST", "10;20;30;40;50");
    game::GeneralProducerMachine& machine = MakeMachine();
    Hub().SetCoinAmount(1000.0f);
    RunFor(0.1);
    EXPECT_EQ(machine.txtSpeedLevel->GetText(), "1/5");
    EXPECT_EQ(machine.txtSpeedCost->GetText(), "10");
    // Entry number n is the price of leaving level n, so four purchases cost 10 + 20 + 30 + 40 =
    // 100 and lead from level 1 to 5.
    for (int i = 0; i < 4; ++i)
        machine.UpgradeSpeedWithMoney();
    RunFor(0.1);
    EXPECT_EQ(machine.SpeedLevel(), 5);
    EXPECT_EQ(machine.txtSpeedLevel->GetText(), "5/5");
    // -10 marks a track with no next level. It is not a price: subtracting it would add coins.
    EXPECT_EQ(machine.SpeedCost(), -10);
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), 1000.0f - 100.0f) << "the fifth entry is never charged";
    EXPECT_TRUE(machine.imgCheckSpeed->ActiveSelf());
    EXPECT_FALSE(machine.speedButton->GetObject().ActiveSelf());

    // The buttons are bypassed here, so both upgrade methods have to refuse a maxed track
    // themselves.
    machine.UpgradeSpeedWithMoney();
    Hub().SetSkipItAmount(2);
    machine.UpgradeSpeedAd();
    EXPECT_EQ(machine.SpeedLevel(), 5);
    EXPECT_EQ(Hub().SkipItAmount(), 2) << "a maxed track spends no ticket";
}

TEST_F(MachineTest, BuyingWithExactlyThePriceLeavesNothing)
{
    game::GeneralProducerMachine& machine = MakeMachine();
    RunFor(0.05);
    // Taken from the machine so that the test does not depend on the configured list. The check
    // for a positive value rules out the -10 of a maxed track.
    const int price = machine.SpeedCost();
    ASSERT_GT(price, 0);
    Hub().SetCoinAmount(static_cast<float>(price - 1));
    machine.UpgradeSpeedWithMoney();
    EXPECT_EQ(machine.SpeedLevel(), 1) << "too few coins do nothing";
    Hub().SetCoinAmount(static_cast<float>(price));
    machine.UpgradeSpeedWithMoney();
    EXPECT_EQ(machine.SpeedLevel(), 2);
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), 0.0f);
    // The time is 3.6 - 0.6 * level, so level 2 gives 2.4 s.
    EXPECT_FLOAT_EQ(machine.TimePerItem(), 3.6f - 1.2f);
}

TEST_F(MachineTest, ASavedLevelPastAShortRemoteListReadsAsTheMaximum)
{
    // Two entries make level 2 the highest, well below the saved 6. The saved level itself is not
    // lowered, as the last checks show; only the price, the maximum test and the rack adapt to it.
    remote->SetValue("S_REST2_EXTRA_FOOD_UPGRADE_CAPACITY_COST", "100;200");
    prefs->SetInt("SodaBlock_GProd_Cap", 6); // Bought when the list was longer.
    game::GeneralProducerMachine& machine = MakeMachine();
    RunFor(0.1);
    EXPECT_EQ(machine.CapacityCost(), -10);
    EXPECT_TRUE(machine.IsCapacityMaxed());
    EXPECT_EQ(rack->capacity, 3) << "six levels of capacity, held at the three slot objects";
    Hub().SetCoinAmount(1000.0f);
    machine.UpgradeCapacityWithMoney();
    EXPECT_EQ(machine.CapacityLevel(), 6);
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), 1000.0f);
}

} // namespace
