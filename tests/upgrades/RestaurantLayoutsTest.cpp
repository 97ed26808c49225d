#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/blocks/Block.h"
#include "floor/customers/CustomerManager.h"
#include "floor/producers/GeneralProducerMachine.h"
#include "floor/customers/NormalCustomerRequestHandler.h"
#include "floor/stacks/TakerGiver.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/RestaurantWorld.h"
#include "tests/support/TestWorld.h"
#include "upgrades/FreeMoney.h"

// What sets the shipped restaurants apart beyond restaurant 1's floor plan: each later restaurant's own extra-food
// machine, offered to its first line's customers, the coin bags scaled by its income multiplier and blocks that
// together grant the stars the restaurant fills at; and restaurant 2's soda machine as a player meets it.
namespace {

using game::RemoteConfigManager;
using game::ServiceType;

struct LayoutCase {
    int restaurant;
    RemoteConfigManager::ProducerName machine;
    ServiceType food;
    int coinBag; // Restaurant 1's 50 coins times the income multiplier.
};

class RestaurantLayouts : public testing_support::WorldTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Result<std::unique_ptr<engine::ContentSceneSource>> opened = engine::ContentSceneSource::Open();
        ASSERT_TRUE(opened) << opened.ErrorText();
        content = std::move(opened.Value());
        W().SetSceneSource(content.get());
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        content.reset();
    }

    std::unique_ptr<engine::ContentSceneSource> content;
};

TEST_P(RestaurantLayouts, ItsOwnExtraFoodMachineCoinBagsAndStars)
{
    const LayoutCase& c = GetParam();
    const std::string scene = "Restaurant" + std::to_string(c.restaurant);
    ASSERT_TRUE(testing_support::LoadAndBuild(W(), scene));

    const std::vector<game::GeneralProducerMachine*> machines = W().FindAll<game::GeneralProducerMachine>(true);
    ASSERT_EQ(machines.size(), 1u);
    const game::GeneralProducerMachine& machine = *machines.front();
    EXPECT_EQ(machine.producerName, c.machine);
    ASSERT_NE(machine.takerGiver.Get(), nullptr);
    EXPECT_EQ(machine.takerGiver->serviceType, c.food);
    // The machine's item exists in the restaurant's catalogue, so it can make one.
    EXPECT_TRUE(game::GameManager::Instance->GetItemPrefab(c.food).IsSet());
    const game::Block* block = machine.block.Get();
    ASSERT_NE(block, nullptr);
    // Its levels are saved under the name of the object that holds it, which carries the restaurant's own prefix.
    ASSERT_NE(machine.GetObject().Parent(), nullptr);
    EXPECT_EQ(machine.GetObject().Parent()->Name().rfind("R" + std::to_string(c.restaurant) + "_", 0), 0u)
        << machine.GetObject().Parent()->Name();
    EXPECT_FALSE(block->IsBuilderUnlocked()) << "its buy point waits for the first extra-food order";

    const std::vector<game::CustomerManager*> managers = W().FindAll<game::CustomerManager>(true);
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers.front()->extraFoodProducer.Get(), &machine);

    // Buying every block fills the restaurant: together they grant the stars it fills at, so the next restaurant
    // can open.
    int stars = 0;
    for (const game::Block* b : W().FindAll<game::Block>(true))
        stars += b->effectiveInGameProgress ? b->starRewardCount : 0;
    EXPECT_EQ(stars, 250);

    bool sawCoinBag = false;
    for (const game::FreeMoney* bag : W().FindAll<game::FreeMoney>(true)) {
        if (bag->rewardType == game::CurrencyType::Money) {
            EXPECT_EQ(bag->amount, c.coinBag) << bag->GetObject().Name();
            sawCoinBag = true;
        }
    }
    EXPECT_TRUE(sawCoinBag);
}

INSTANTIATE_TEST_SUITE_P(Restaurants2To5, RestaurantLayouts,
    ::testing::Values(LayoutCase { 2, RemoteConfigManager::ProducerName::SodaMachine, ServiceType::ExtraFoodSoda, 250 },
        LayoutCase { 3, RemoteConfigManager::ProducerName::FrenchFriesMachine, ServiceType::ExtraFoodFrenchFries, 1000 },
        LayoutCase { 4, RemoteConfigManager::ProducerName::DonutMachine, ServiceType::ExtraFoodDonut, 5000 },
        LayoutCase { 5, RemoteConfigManager::ProducerName::SaladMachine, ServiceType::ExtraFoodSalad, 25000 }),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
        return "Restaurant" + std::to_string(param.param.restaurant);
    });

// Restaurant 2 a while after opening: the head of the fish line asks for soda, which shows the soda machine's buy
// point; the person buys the machine, and its soda goes into the waiting order.
class SodaMachine : public testing_support::RestaurantTest {
protected:
    // The orders of extra food that customers are waiting on, with the soda already in each.
    std::vector<game::NormalCustomerRequestHandler*> WaitingOrders()
    {
        std::vector<game::NormalCustomerRequestHandler*> waiting;
        for (game::NormalCustomerRequestHandler* order : W().FindAll<game::NormalCustomerRequestHandler>())
            if (order->HasRequest && order->GetObject().ActiveInHierarchy())
                waiting.push_back(order);
        return waiting;
    }
    static int SodaIn(const game::NormalCustomerRequestHandler& order)
    {
        const game::TakerGiver* slot = order.Slot(0);
        return slot != nullptr ? slot->capacity - slot->GetCurrentCapacity() : 0;
    }
};

TEST_F(SodaMachine, TheFirstSodaOrderShowsTheMachineAndTheBoughtMachineFillsIt)
{
    prefs->SetInt("Loader_ISRMPD", 1);
    prefs->SetInt("CurrentLevelIndex", 1);
    prefs->SetInt("Restaurant2_ULCK", 1);
    prefs->SetInt("CoinAmount", 5000);
    for (const char* bought : { "R2_CashDesk", "R2_Z1_Table1", "R2_Z1_Table2" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    const std::string machine = "Zones/Zone1/R2_Z1_SodaMachine";
    EXPECT_FALSE(Person().IsShown(machine + "/BuyPoint"));
    EXPECT_FALSE(Person().IsShown(machine + "/Building"));

    ASSERT_TRUE(RunUntil(400.0, [&] { return Person().IsShown(machine + "/BuyPoint"); }))
        << "the machine is offered with the first soda order";
    ASSERT_EQ(WaitingOrders().size(), 1u);
    game::NormalCustomerRequestHandler* order = WaitingOrders().front();
    EXPECT_EQ(order->Slot(0)->serviceType, game::ServiceType::ExtraFoodSoda);
    EXPECT_GE(order->OrderCount, 1);
    RunFor(5.0);
    EXPECT_EQ(SodaIn(*order), 0) << "nothing fills the order before the machine stands";

    const engine::Vec3 point = W().FindByName(machine + "/BuyPoint")->Position();
    ASSERT_TRUE(Person().WalkTo(point, 30.0, testing_support::ScriptedPlayer::Steering::Joystick, 0.3f));
    ASSERT_TRUE(RunUntil(20.0, [&] { return Person().IsShown(machine + "/Building"); })) << "the person bought it";
    EXPECT_NE(Person().TextOf("HUD/MoneyBox/CoinText"), "5K") << "it cost coins";
    // Off the buy point, so the person's own hands stay out of it.
    ASSERT_TRUE(Person().WalkTo({ 0.0f, 0.0f, -2.0f }, 30.0));
    const engine::Ref<game::NormalCustomerRequestHandler> held(order);
    ASSERT_TRUE(RunUntil(20.0, [&] { return held.Get() != nullptr && held->HasRequest && SodaIn(*held.Get()) > 0; }))
        << "the machine's soda reaches the waiting customer";
}

TEST_F(SodaMachine, ItsPanelOpensOnItsUpgradeSpotAndBuysASavedSpeedLevel)
{
    prefs->SetInt("Loader_ISRMPD", 1);
    prefs->SetInt("CurrentLevelIndex", 1);
    prefs->SetInt("Restaurant2_ULCK", 1);
    prefs->SetInt("CoinAmount", 5000);
    for (const char* bought : { "R2_CashDesk", "R2_Z1_SodaMachine" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    const std::string spot = "Zones/Zone1/R2_Z1_SodaMachine/Building/UpgradePos";
    const std::string panel = "R2_SodaMachineCanvas/Panel";
    ASSERT_TRUE(RunUntil(6.0, [&] { return Person().IsShown(spot); })) << "the spot shows a few seconds in";
    EXPECT_FALSE(Person().IsShown(panel));

    ASSERT_TRUE(Person().WalkTo(W().FindByName(spot)->Position(), 30.0,
        testing_support::ScriptedPlayer::Steering::Joystick, 0.3f));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(panel); })) << "standing on the spot opens the panel";
    RunFor(0.5);
    EXPECT_EQ(Person().TextOf(panel + "/Title"), "Soda machine");
    EXPECT_EQ(Person().TextOf(panel + "/Speed/Level"), "1/5");
    EXPECT_EQ(Person().TextOf(panel + "/Speed/Buy/Cost"), "1.5K");
    EXPECT_EQ(Person().TextOf(panel + "/Capacity/Level"), "1/5");
    const std::string coinsBefore = Person().TextOf("HUD/MoneyBox/CoinText");
    ASSERT_TRUE(Person().Tap(panel + "/Speed/Buy"));
    RunFor(0.5);
    EXPECT_EQ(Person().TextOf(panel + "/Speed/Level"), "2/5");
    EXPECT_EQ(Person().TextOf(panel + "/Speed/Buy/Cost"), "3K");
    EXPECT_EQ(coinsBefore, "5K");
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "3.5K");

    // Stepping off closes it; the level stays after a restart.
    ASSERT_TRUE(Person().WalkTo({ 0.0f, 0.0f, -2.0f }, 30.0));
    RunFor(0.5);
    EXPECT_FALSE(Person().IsShown(panel));
    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    ASSERT_TRUE(RunUntil(6.0, [&] { return Person().IsShown(spot); }));
    ASSERT_TRUE(Person().WalkTo(W().FindByName(spot)->Position(), 30.0,
        testing_support::ScriptedPlayer::Steering::Joystick, 0.3f));
    ASSERT_TRUE(RunUntil(1.0, [&] { return Person().IsShown(panel); }));
    RunFor(0.5);
    EXPECT_EQ(Person().TextOf(panel + "/Speed/Level"), "2/5");
}

} // namespace
