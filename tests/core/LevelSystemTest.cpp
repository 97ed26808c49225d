/*
 * Checks how the remote level-system document becomes star totals, rewards and block stars for
 * each restaurant, and which rules apply where a restaurant has no entry. A test sets the remote
 * values, enters a restaurant through StartIn and queries the tuning object it returns. The
 * document is read once, so it has to be set before StartIn. The V2 switch and the current
 * restaurant count at each query, so a test may change them midway and ask the same object again.
 */
#include "core/LevelSystem.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/RemoteConfigManager.h"
#include "tests/core/TuningTestSupport.h"

namespace {

using game::BlockType;
using game::LevelSystem;
using game::RemoteConfigManager;
using game::RestaurantName;
using nlohmann::json;
using Ints = std::vector<int>;

constexpr const char* kV2 = "B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION";

class LevelSystemTest : public tuning_test::TuningTest {
protected:
    RemoteConfigManager& StartIn(RestaurantName restaurant)
    {
        EnterRestaurant(restaurant);
        return Tuning();
    }
    int Stars(const RemoteConfigManager& tuning, BlockType type) const
    {
        return tuning.GetBlockStar(static_cast<int>(type));
    }
};

TEST_F(LevelSystemTest, TheBuiltInDocumentDescribesRestaurant1)
{
    SetRemote(kV2, true);
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant1);
    ASSERT_TRUE(tuning.LevelSystemV2IsActiveInCurrentArea());
    const LevelSystem& system = *tuning.CurrentAreaLevelSystem();

    // Running totals, not the stars of each single level: 210 at index 8 and 63 more make 273 at
    // index 9.
    EXPECT_EQ(system.requiredXP, (Ints { 0, 5, 15, 30, 50, 80, 115, 155, 210, 273 }));
    EXPECT_FALSE(system.isDecorationActive);
    EXPECT_FALSE(tuning.DecorationIsActiveInCurrentArea());
    EXPECT_EQ(system.levelupRewards, (Ints { 0, 20, 50, 100, 500, 1000, 3000, 5000, 10000, 20000 }));

    EXPECT_EQ(Stars(tuning, BlockType::None), 0);
    EXPECT_EQ(Stars(tuning, BlockType::NormalTable), 3);
    EXPECT_EQ(Stars(tuning, BlockType::DeliveryFood), 3);
    EXPECT_EQ(Stars(tuning, BlockType::BarCleaner), 3);
    EXPECT_EQ(Stars(tuning, BlockType::BigTable), 4);
    EXPECT_EQ(Stars(tuning, BlockType::RVTable), 5);
    EXPECT_EQ(Stars(tuning, BlockType::VIPTable), 6);
    EXPECT_EQ(Stars(tuning, BlockType::Cleaner), 3);
    EXPECT_EQ(Stars(tuning, BlockType::Zone), 5);
    EXPECT_EQ(Stars(tuning, BlockType::Other), 1);
    EXPECT_EQ(Stars(tuning, BlockType::Decoration), 3);
    EXPECT_EQ(tuning.GetBlockStar(11), 0);
    EXPECT_EQ(tuning.GetBlockStar(-1), 0);

    // Each user type has its own reward list, ten entries long like requiredXP. An entry may grant
    // one kind alone: manager[2] gives 2 skipIt and no money.
    const std::vector<LevelSystem::Reward>& free = system.Rewards(LevelSystem::UserType::Free);
    const std::vector<LevelSystem::Reward>& manager = system.Rewards(LevelSystem::UserType::Manager);
    const std::vector<LevelSystem::Reward>& ceo = system.Rewards(LevelSystem::UserType::CEO);
    ASSERT_EQ(free.size(), 10u);
    ASSERT_EQ(manager.size(), 10u);
    ASSERT_EQ(ceo.size(), 10u);
    EXPECT_EQ(free[0].moneyAmount, 10);
    EXPECT_EQ(free[9].moneyAmount, 10000);
    EXPECT_EQ(manager[2].skipItAmount, 2);
    EXPECT_EQ(manager[2].moneyAmount, 0);
    EXPECT_EQ(manager[5].skinID, 4);
    EXPECT_EQ(ceo[2].skinID, 4);
    EXPECT_EQ(ceo[6].skipItAmount, 8);
    EXPECT_EQ(ceo[7].moneyAmount, 80000);
    EXPECT_EQ(ceo[8].moneyAmount, 10000);
    EXPECT_EQ(ceo[9].moneyAmount, 150000);
}

TEST_F(LevelSystemTest, DecorationsInRestaurant1UseTheDecorationStarList)
{
    SetRemote(kV2, true);
    SetRemote("B_DECORATION_UPGRADES_CHOICE_ENABLE", true);
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant1);
    ASSERT_TRUE(tuning.LevelSystemV2IsActiveInCurrentArea());
    // Equal to the plain list up to 80 at index 5, then higher: 120 against 115, ending at 306
    // against 273.
    EXPECT_EQ(tuning.CurrentAreaLevelSystem()->requiredXP, (Ints { 0, 5, 15, 30, 50, 80, 120, 170, 230, 306 }));
    EXPECT_TRUE(tuning.DecorationIsActiveInCurrentArea());
}

TEST_F(LevelSystemTest, NextRequiredStarsByPlayerLevel)
{
    SetRemote(kV2, true);
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant1);
    game::PlayerPrefsManager& facade = Facade();
    struct Case {
        int level;
        int stars;
    };
    // The player level is the index into requiredXP: level 1 reads 5 and level 2 reads 15. Level 9
    // reaches the last entry, so 10 and 14 stay at 273, and levels of 0 or less need 0 stars.
    const Case cases[] = { { 1, 5 }, { 2, 15 }, { 9, 273 }, { 10, 273 }, { 14, 273 }, { 0, 0 }, { -3, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        facade.SetPlayerLevel(c.level);
        EXPECT_EQ(tuning.GetNextRequiredStars(), c.stars);
    }
}

TEST_F(LevelSystemTest, RestaurantsWithoutAMemberFallBackToTheOlderRules)
{
    SetRemote(kV2, true);
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant2);
    // The built-in document has no entry for this restaurant, so the pointer is null even with the
    // switch on, and callers must test it before reading a member.
    EXPECT_EQ(tuning.CurrentAreaLevelSystem(), nullptr);
    EXPECT_FALSE(tuning.LevelSystemV2IsActiveInCurrentArea());
    EXPECT_EQ(tuning.GetNextRequiredStars(), 0);
    EXPECT_EQ(Stars(tuning, BlockType::Decoration), 3);
    EXPECT_EQ(Stars(tuning, BlockType::NormalTable), 0);

    EnterRestaurant(RestaurantName::Restaurant6);
    EXPECT_EQ(tuning.CurrentAreaLevelSystem(), nullptr);
    EXPECT_EQ(tuning.GetAreaMaxStars(5), 250) << "the scene's value";
}

TEST_F(LevelSystemTest, DecorationSwitchesWhereLevelSystemV2DoesNotApply)
{
    SetRemote("B_DECORATION_UPGRADES_CHOICE_ENABLE", true);
    // The V2 switch stays unset here. The choice switch is enough for restaurant 1, while
    // restaurant 3 stays off until the all-restaurants switch is set.
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant1);
    EXPECT_TRUE(tuning.DecorationIsActiveInCurrentArea());
    EnterRestaurant(RestaurantName::Restaurant3);
    EXPECT_FALSE(tuning.DecorationIsActiveInCurrentArea());
    SetRemote("B_DECORATION_UPGRADES_ALL_RESTAURANTS", true);
    EXPECT_TRUE(tuning.DecorationIsActiveInCurrentArea());
    EnterRestaurant(RestaurantName::Restaurant6);
    EXPECT_TRUE(tuning.DecorationIsActiveInCurrentArea());
}

TEST_F(LevelSystemTest, DecorationStarsAreThreeWhileLevelSystemV2IsOff)
{
    SetRemote("S_LEVEL_SYSTEM_JSON", R"({"rest1": {"required_xp": [0, 4], "granted_xp": {"decoration": 9}}})");
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant1);
    // The system is built although the switch is off, so a non-null pointer does not mean its
    // numbers are in force. The decoration value 9 differs from the fixed 3 to show which rule
    // answered.
    ASSERT_NE(tuning.CurrentAreaLevelSystem(), nullptr);
    EXPECT_EQ(Stars(tuning, BlockType::Decoration), 3);
    EXPECT_EQ(tuning.GetNextRequiredStars(), 0);
    SetRemote(kV2, true); // The switch is read on every call.
    EXPECT_EQ(Stars(tuning, BlockType::Decoration), 9);
    EXPECT_EQ(tuning.GetNextRequiredStars(), 4);
}

TEST_F(LevelSystemTest, CoinsAreScaledByTheRestaurantsMultiplierAndNumbersReadWhole)
{
    SetRemote(kV2, true);
    // Both restaurants share one document because it is read only once; the later EnterRestaurant
    // picks a system that is already built.
    SetRemote("S_LEVEL_SYSTEM_JSON", R"({
        "rest3": {
            "required_xp": [1.9, 2.5, "x", -0.5],
            "levelup_reward": [0, 100],
            "battle_pass_reward": {"free": [{"money": 7.9, "skipit": 2.7, "skin": 1}], "ceo": [{"skipit": 1}]}
        },
        "rest5": {"required_xp": [2147483647, 10], "levelup_reward": [10000000, -10000000]}
    })");
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant3);
    ASSERT_TRUE(tuning.LevelSystemV2IsActiveInCurrentArea());
    const LevelSystem& system = *tuning.CurrentAreaLevelSystem();
    // Each number is cut to a whole one before it is added: 1, then 1 + 2 = 3, then 0 for the text
    // and 0 for -0.5. Adding first would give 4 at index 1.
    EXPECT_EQ(system.requiredXP, (Ints { 1, 3, 3, 3 }));
    EXPECT_EQ(system.levelupRewards, (Ints { 0, 2000 }));
    ASSERT_EQ(system.Rewards(LevelSystem::UserType::Free).size(), 1u);
    // Restaurant 3 multiplies coins by 20, after the cut: 7.9 becomes 7 and then 140, where
    // scaling first would give 158. The skipIt amount and the skin number are not scaled.
    EXPECT_EQ(system.Rewards(LevelSystem::UserType::Free)[0].moneyAmount, 140);
    EXPECT_EQ(system.Rewards(LevelSystem::UserType::Free)[0].skipItAmount, 2);
    EXPECT_EQ(system.Rewards(LevelSystem::UserType::Free)[0].skinID, 1);
    EXPECT_TRUE(system.Rewards(LevelSystem::UserType::Manager).empty());
    ASSERT_EQ(system.Rewards(LevelSystem::UserType::CEO).size(), 1u);
    EXPECT_EQ(system.Rewards(LevelSystem::UserType::CEO)[0].moneyAmount, 0);
    EXPECT_EQ(Stars(tuning, BlockType::BigTable), 0) << "no granted_xp member: every kind grants 0";

    // Totals and scaled coins stop at the int range instead of wrapping.
    EnterRestaurant(RestaurantName::Restaurant5);
    const LevelSystem& wide = *tuning.CurrentAreaLevelSystem();
    // The first entry already is INT_MAX, so the 10 added after it leaves the total where it is.
    EXPECT_EQ(wide.requiredXP, (Ints { INT_MAX, INT_MAX }));
    EXPECT_EQ(wide.levelupRewards, (Ints { INT_MAX, INT_MIN }));
}

TEST_F(LevelSystemTest, TheLevelSystemsAreBuiltOncePerRun)
{
    SetRemote(kV2, true);
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant2);
    EXPECT_EQ(tuning.CurrentAreaLevelSystem(), nullptr);
    SetRemote("S_LEVEL_SYSTEM_JSON", R"({"rest2": {"required_xp": [0, 10]}})");
    // Frames pass after the new document arrives, so a rebuild at a later step would show up in
    // the next check.
    RunFor(0.1);
    EXPECT_EQ(tuning.CurrentAreaLevelSystem(), nullptr) << "a later document waits for the next run";
}

TEST_F(LevelSystemTest, BeforeInitEveryRestaurantReadsAsHavingNone)
{
    // Readiness::Never keeps the service from becoming ready on its own, so the test picks the
    // moment by calling Initialize. It is installed before StartIn so that the tuning object meets
    // a service that is not ready.
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Never);
    engine::Services::Install(remote.get());
    SetRemote(kV2, true);
    RemoteConfigManager& tuning = StartIn(RestaurantName::Restaurant1);
    EXPECT_FALSE(tuning.Initialized());
    EXPECT_EQ(tuning.CurrentAreaLevelSystem(), nullptr);
    EXPECT_EQ(Stars(tuning, BlockType::Decoration), 3);
    remote->Initialize();
    // No step runs in between: the systems are there as soon as Initialize returns.
    ASSERT_NE(tuning.CurrentAreaLevelSystem(), nullptr);
    EXPECT_EQ(tuning.CurrentAreaLevelSystem()->requiredXP.back(), 273);
}

} // namespace
