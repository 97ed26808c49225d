#include "remote_fetch/RemoteConfigManagerManual.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {

using M = game::RemoteConfigManagerManual;
using Type = M::UpgradeTypeEnum;
using Producer = M::ProducerName;
using game::RestaurantName;
using List = std::vector<int>;

class RemoteConfigDerivedGetters : public testing_support::WorldTest {
protected:
    void In(RestaurantName restaurant)
    {
        if (hub == nullptr)
            hub = &W().CreateObject("GameManager").AddComponent<game::GameManager>();
        hub->CurrentArea = restaurant;
    }
    game::GameManager* hub = nullptr;
};

TEST_F(RemoteConfigDerivedGetters, DefaultsGiveTheWorkedExamples)
{
    In(RestaurantName::Restaurant2);
    EXPECT_EQ(M::GetPlayerUpgradeCost(Type::Stack),
        (List { 300, 500, 1000, 2000, 3000, 4000, 5000, 7500, 12500, 17500, 25000, 50000 }));
    EXPECT_EQ(M::GetPlayerMaxUpgradeLevel(Type::Stack), 13);
    EXPECT_EQ(M::GetPlayerUpgradeProfitFactor(), 5);
    EXPECT_EQ(M::GetCleanBotMaxUpgradeLevel(Type::ActiveTime), 13);

    In(RestaurantName::Restaurant3);
    EXPECT_EQ(M::GetCustomerBaseProfit(), 160);
    EXPECT_EQ(M::GetPlayerBaseProfit(), 0);
    EXPECT_EQ(M::GetCleanBotUpgradeCost(Type::Range), (List { 6000, 12000, 20000, 32000, 60000 }));

    In(RestaurantName::Restaurant4);
    EXPECT_FLOAT_EQ(M::GetCleanerUpgradeProfitFactor(), 20.0f);
    EXPECT_EQ(M::GetProducerUpgradeCost(Producer::SpecialFood, Type::Wash), (List { 30000, 60000, 120000, 240000 }));

    In(RestaurantName::Restaurant1);
    EXPECT_EQ(M::GetCustomerUpgradeProfitFactor(), 2);
    EXPECT_EQ(M::GetCustomerBaseProfit(), 8);
}

TEST_F(RemoteConfigDerivedGetters, TracksWithoutAListGiveNoneAndLevelZeroInEveryRestaurant)
{
    struct Missing {
        const char* name;
        M::PriceList (*list)(Type);
        int (*max)(Type);
        Type type;
    };
    const Missing missing[] = {
        { "player range", &M::GetPlayerUpgradeCost, &M::GetPlayerMaxUpgradeLevel, Type::Range },
        { "player active time", &M::GetPlayerUpgradeCost, &M::GetPlayerMaxUpgradeLevel, Type::ActiveTime },
        { "cleaner range", &M::GetCleanerUpgradeCost, &M::GetCleanerMaxUpgradeLevel, Type::Range },
        { "customer stack", &M::GetCustomerUpgradeCost, &M::GetCustomerMaxUpgradeLevel, Type::Stack },
        { "customer wash", &M::GetCustomerUpgradeCost, &M::GetCustomerMaxUpgradeLevel, Type::Wash },
        { "clean bot stack", &M::GetCleanBotUpgradeCost, &M::GetCleanBotMaxUpgradeLevel, Type::Stack },
        { "clean bot profit", &M::GetCleanBotUpgradeCost, &M::GetCleanBotMaxUpgradeLevel, Type::Profit },
        { "clean bot wash", &M::GetCleanBotUpgradeCost, &M::GetCleanBotMaxUpgradeLevel, Type::Wash },
        { "out of range kind", &M::GetPlayerUpgradeCost, &M::GetPlayerMaxUpgradeLevel, static_cast<Type>(9) },
    };
    for (RestaurantName r : { RestaurantName::Restaurant1, RestaurantName::Restaurant2, RestaurantName::Restaurant3,
             RestaurantName::Restaurant4, RestaurantName::Restaurant5, RestaurantName::Restaurant6 }) {
        In(r);
        for (const Missing& m : missing) {
            SCOPED_TRACE(std::string(m.name) + " in restaurant " + std::to_string(static_cast<int>(r) + 1));
            EXPECT_FALSE(m.list(m.type).has_value());
            EXPECT_EQ(m.max(m.type), 0);
        }
    }
    EXPECT_FALSE(M::GetProducerUpgradeCost(Producer::DonutMachine, Type::Range).has_value());
    EXPECT_FALSE(M::GetProducerUpgradeCost(Producer::SodaMachine, Type::Profit).has_value());
    EXPECT_FALSE(M::GetProducerUpgradeCost(Producer::FrenchFriesMachine, Type::Wash).has_value());
    EXPECT_FALSE(M::GetProducerUpgradeCost(static_cast<Producer>(7), Type::Stack).has_value());
}

TEST_F(RemoteConfigDerivedGetters, RestaurantsPastTheFourthHaveNoTracksAndNoProfits)
{
    for (RestaurantName r : { RestaurantName::Restaurant5, RestaurantName::Restaurant6 }) {
        In(r);
        SCOPED_TRACE(static_cast<int>(r) + 1);
        for (Type t : { Type::Stack, Type::Speed, Type::Profit, Type::Wash, Type::Range, Type::ActiveTime }) {
            EXPECT_FALSE(M::GetPlayerUpgradeCost(t).has_value());
            EXPECT_FALSE(M::GetCleanerUpgradeCost(t).has_value());
            EXPECT_FALSE(M::GetCustomerUpgradeCost(t).has_value());
            EXPECT_FALSE(M::GetCleanBotUpgradeCost(t).has_value());
            EXPECT_EQ(M::GetPlayerMaxUpgradeLevel(t) + M::GetCleanerMaxUpgradeLevel(t)
                    + M::GetCustomerMaxUpgradeLevel(t) + M::GetCleanBotMaxUpgradeLevel(t),
                0);
        }
        EXPECT_EQ(M::GetPlayerBaseProfit(), 0);
        EXPECT_EQ(M::GetCustomerBaseProfit(), 0);
        EXPECT_EQ(M::GetPlayerUpgradeProfitFactor(), 0);
        EXPECT_EQ(M::GetCustomerUpgradeProfitFactor(), 0);
        EXPECT_FLOAT_EQ(M::GetCleanerBaseProfit(), 0.0f);
        EXPECT_FLOAT_EQ(M::GetCleanerUpgradeProfitFactor(), 0.0f);
        EXPECT_FALSE(M::GetProducerUpgradeCost(Producer::SpecialFood, Type::Stack).has_value());
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::BarCleaner, Type::Speed), (List { 600, 1200, 2400, 4800 }));
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::SodaMachine, Type::Stack),
            (List { 1500, 3000, 5000, 8000, 15000 }));
    }
}

// Every list stored with a value of its own shows which setting each operation reads in each restaurant.
TEST_F(RemoteConfigDerivedGetters, EachOperationReadsTheCurrentRestaurantsOwnSetting)
{
    M::SetR1PlayerStackCost({ 101 });
    M::SetR2PlayerSpeedCost({ 202, 2 });
    M::SetR3PlayerProfitCost({ 303 });
    M::SetR4PlayerWashCost({ 404 });
    M::SetR1CleanerStackCost({ 111 });
    M::SetR2CleanerSpeedCost({ 212 });
    M::SetR3CleanerProfitCost({ 313 });
    M::SetR4CleanerWashCost({ 414 });
    M::SetR2CustomerSpeedCost({ 221 });
    M::SetR3CustomerProfitCost({ 322 });
    M::SetR1CleanBotRangeCost({ 131 });
    M::SetR2CleanBotSpeedCost({ 232 });
    M::SetR4CleanBotActiveTimeCost({ 433, 3, 3 });
    M::SetR3SpecialFoodUpgradeCost({ 344 });
    M::SetR1BarCleanerUpgradeCost({ 155 });
    M::SetR2SodaMachineUpgradeSpeedCost({ 261 });
    M::SetR2SodaMachineUpgradeStackCost({ 262 });
    M::SetR3FrenshFriesMachineUpgradeSpeedCost({ 371 });
    M::SetR3FrenchFriesMachineUpgradeStackCost({ 372 });
    M::SetR4DonutMachineUpgradeSpeedCost({ 481 });
    M::SetR4DonutMachineUpgradeStackCost({ 482 });

    In(RestaurantName::Restaurant1);
    EXPECT_EQ(M::GetPlayerUpgradeCost(Type::Stack), List { 101 });
    EXPECT_EQ(M::GetCleanerUpgradeCost(Type::Stack), List { 111 });
    EXPECT_EQ(M::GetCleanBotUpgradeCost(Type::Range), List { 131 });
    EXPECT_EQ(M::GetCleanBotMaxUpgradeLevel(Type::Range), 2);
    In(RestaurantName::Restaurant2);
    EXPECT_EQ(M::GetPlayerUpgradeCost(Type::Speed), (List { 202, 2 }));
    EXPECT_EQ(M::GetPlayerMaxUpgradeLevel(Type::Speed), 3);
    EXPECT_EQ(M::GetCleanerUpgradeCost(Type::Speed), List { 212 });
    EXPECT_EQ(M::GetCustomerUpgradeCost(Type::Speed), List { 221 });
    EXPECT_EQ(M::GetCleanBotUpgradeCost(Type::Speed), List { 232 });
    In(RestaurantName::Restaurant3);
    EXPECT_EQ(M::GetPlayerUpgradeCost(Type::Profit), List { 303 });
    EXPECT_EQ(M::GetCleanerUpgradeCost(Type::Profit), List { 313 });
    EXPECT_EQ(M::GetCustomerUpgradeCost(Type::Profit), List { 322 });
    EXPECT_EQ(M::GetProducerUpgradeCost(Producer::SpecialFood, Type::ActiveTime), List { 344 });
    In(RestaurantName::Restaurant4);
    EXPECT_EQ(M::GetPlayerUpgradeCost(Type::Wash), List { 404 });
    EXPECT_EQ(M::GetCleanerUpgradeCost(Type::Wash), List { 414 });
    EXPECT_EQ(M::GetCleanBotMaxUpgradeLevel(Type::ActiveTime), 4);
    // The producer machines and the bar cleaner read the same lists in every restaurant.
    for (RestaurantName r : { RestaurantName::Restaurant1, RestaurantName::Restaurant4, RestaurantName::Restaurant6 }) {
        In(r);
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::BarCleaner, Type::Range), List { 155 });
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::SodaMachine, Type::Speed), List { 261 });
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::SodaMachine, Type::Stack), List { 262 });
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::FrenchFriesMachine, Type::Speed), List { 371 });
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::FrenchFriesMachine, Type::Stack), List { 372 });
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::DonutMachine, Type::Speed), List { 481 });
        EXPECT_EQ(M::GetProducerUpgradeCost(Producer::DonutMachine, Type::Stack), List { 482 });
    }
    // A list read is a copy: changing it changes nothing saved.
    M::PriceList prices = M::GetProducerUpgradeCost(Producer::DonutMachine, Type::Stack);
    prices->push_back(1);
    EXPECT_EQ(M::GetProducerUpgradeCost(Producer::DonutMachine, Type::Stack), List { 482 });
}

TEST_F(RemoteConfigDerivedGetters, ProfitsScaleByTheSavedMultiplierAndHoldAtTheIntRange)
{
    M::SetR1PlayerBaseProfit(3);
    M::SetR1CleanerBaseProfit(0.5f);
    M::SetR2IncomeMultiplier(7);
    In(RestaurantName::Restaurant2);
    EXPECT_EQ(M::GetPlayerBaseProfit(), 21);
    EXPECT_FLOAT_EQ(M::GetCleanerBaseProfit(), 3.5f);

    M::SetR4IncomeMultiplier(INT_MAX);
    M::SetR1PlayerBaseProfit(-5);
    In(RestaurantName::Restaurant4);
    EXPECT_EQ(M::GetCustomerBaseProfit(), INT_MAX) << "8 x INT_MAX holds at the top";
    EXPECT_EQ(M::GetPlayerBaseProfit(), INT_MIN) << "-5 x INT_MAX holds at the bottom";
    EXPECT_EQ(M::GetCustomerUpgradeProfitFactor(), INT_MAX);
    M::SetR4IncomeMultiplier(INT_MIN);
    EXPECT_EQ(M::GetPlayerBaseProfit(), INT_MAX);
    EXPECT_EQ(M::GetPlayerUpgradeProfitFactor(), INT_MIN);
}

TEST_F(RemoteConfigDerivedGetters, WithoutAGameStateTheRestaurantIsTheFirst)
{
    M::SetR2IncomeMultiplier(9);
    EXPECT_EQ(M::GetCustomerBaseProfit(), 8);
    EXPECT_EQ(M::GetPlayerMaxUpgradeLevel(Type::Stack), 13);
}

} // namespace
