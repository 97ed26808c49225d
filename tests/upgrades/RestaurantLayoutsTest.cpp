#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/Block.h"
#include "floor/CustomerManager.h"
#include "floor/GeneralProducerMachine.h"
#include "floor/TakerGiver.h"
#include "tests/support/TestWorld.h"
#include "upgrades/FreeMoney.h"

// What sets the shipped restaurants apart beyond restaurant 1's floor plan: each later restaurant's own extra-food
// machine, offered to its first line's customers, and the coin bags scaled by its income multiplier.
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

TEST_P(RestaurantLayouts, ItsExtraFoodMachineMakesItsOwnFoodForItsFirstLine)
{
    const LayoutCase& c = GetParam();
    const std::string scene = "Restaurant" + std::to_string(c.restaurant);
    engine::Status loaded = W().LoadScene(scene);
    ASSERT_TRUE(loaded) << loaded.ErrorText();
    W().Step();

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
    EXPECT_EQ(machine.GetObject().Parent(), &block->GetObject()) << "its levels are saved under its block's name";
    EXPECT_FALSE(block->IsBuilderUnlocked()) << "its buy point waits for the first extra-food order";

    const std::vector<game::CustomerManager*> managers = W().FindAll<game::CustomerManager>(true);
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers.front()->extraFoodProducer.Get(), &machine);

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

} // namespace
