/*
 * Checks the tuning values the game reads through RemoteConfigManager: an accessor gives its
 * built-in value until the remote store is ready and holds its key, and the remote value from then
 * on. Text lists and records are parsed into integers with rules for bad, missing and oversized
 * items. The later tests start the manager itself, which waits for the store, rewrites the
 * facade's areasMaxProgress once and then raises OnInitialized. The fixture's store, saved
 * preferences, world and clock are shared state, so a test that needs another start rebuilds the
 * world and keeps the rest. What a start depends on must be set before the manager is created.
 */
#include "core/RemoteConfigManager.h"

#include <cctype>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneFile.h"
#include "tests/core/TuningTestSupport.h"

namespace {

using game::RemoteConfigManager;
using RCM = game::RemoteConfigManager;
using nlohmann::json;
using tuning_test::TuningTest;
using Ints = std::vector<int>;

// One switch: its remote key, the accessor that reads it and the value expected with no remote
// entry. The accessor is a plain function pointer, so the same row can be read before and after
// the remote change.
struct BoolCase {
    const char* key;
    bool (*read)();
    bool builtIn;
};

TEST_F(TuningTest, SwitchesReadTheirKeysWithTheirBuiltInDefaults)
{
    // Keys and accessors do not always share their wording: B_REST1_HAS_TWO_ZONES is read by
    // Rest1HasOnly2Zones, and B_CHAIN_MISSIONS_ENABLE by QuestEnable. The key text has to match
    // the remote entry letter for letter, so take it from here and not from the accessor's name.
    const BoolCase cases[] = {
        { "B_REST1_HAS_TWO_ZONES", &RCM::Rest1HasOnly2Zones, false },
        { "B_ACTIVE_VIP_TABLES", &RCM::ActiveVIPTables, true },
        { "B_ACTIVE_VIP_TABLE_AREA_1", &RCM::ActiveVipTableArea1, false },
        { "B_SHOW_TUTORIAL_VERSION2", &RCM::ShowTutorialVersion2, true },
        { "B_ACTIVE_EXTRA_FOOD", &RCM::ActiveExtraFood, true },
        { "B_DECORATION_UPGRADES_CHOICE_ENABLE", &RCM::DecorationUpgradesRestaurant1Enable, false },
        { "B_DECORATION_UPGRADES_ALL_RESTAURANTS", &RCM::DecorationUpgradesAllRestaurantsEnable, false },
        { "B_DAY_SYSTEM_V2_ENABLE", &RCM::DaySystemV2Enabled, false },
        { "B_BATHROOM_REST1_ENABLE", &RCM::BathroomRest1Enable, false },
        { "B_HALLOWEEN_EVENT_ENABLE", &RCM::HalloweenEventEnable, false },
        { "B_CHAIN_REWARD_ENABLE", &RCM::EndlessRewardEnable, false },
        { "B_CHAIN_MISSIONS_ENABLE", &RCM::QuestEnable, false },
        { "B_ACTIVE_QUEUE_SPECIAL_CUSTOMER", &RCM::ActiveQueueSpecialCustomer, true },
        { "B_ACTIVE_TABLE_SPECIAL_CUSTOMER", &RCM::ActiveTableSpecialCustomer, true },
        { "B_LIMITED_UNLOCKS_ENABLED", &RCM::ActiveLimitedBuilders, false },
        { "B_ACTIVE_LIMITED_TRASHBIN", &RCM::IsLimitedTrashBinActive, false },
        { "B_UPGRADES_TUTORIAL_ENABLED", &RCM::UpgradesTutorialEnabled, true },
        { "B_SKINS_TUTORIAL_ENABLED", &RCM::SkinsTutorialEnabled, true },
        { "B_USE_FIXED_JOYSTICK", &RCM::UseFixedJoystick, false },
        { "B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION", &RCM::ActiveLevelSystemV2, false },
        { "B_SAGA_MAP_V2_PASSIVE_INCOME_ENABLE", &RCM::SagaMapV2Enable, true },
        { "B_SHOW_INTERSTITIAL", &RCM::ShowIS, true },
        { "B_SHOW_BANNER", &RCM::ShowBanner, true },
        { "B_LIMIT_RV", &RCM::LimitRV, false },
        { "B_RESET_INTERSTITIAL_COOLDOWN_AFTER_RV", &RCM::ResetISCooldownAfterRV, true },
        { "B_ACTIVE_RV_HVA", &RCM::ActiveRVHVA, false },
        { "B_ACTIVE_IS_HVA", &RCM::ActiveISHVA, false },
        { "B_ANNOUNCE_IS", &RCM::AnnounceIS, false },
    };
    for (const BoolCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), c.builtIn);
        // The remote value is the opposite of the default, because a fixed true would prove
        // nothing for the switches that are already true.
        SetRemote(c.key, !c.builtIn);
        EXPECT_EQ(c.read(), !c.builtIn);
    }
}

// The whole-number counterpart of BoolCase, with the same default-then-remote use.
struct IntCase {
    const char* key;
    int (*read)();
    int builtIn;
};

TEST_F(TuningTest, WholeNumbersReadTheirKeysWithTheirBuiltInDefaults)
{
    const IntCase cases[] = {
        { "I_INTERSTITIAL_COOLDOWN_WHEN_RV_IS_LIMITED", &RCM::ISCooldownWhenRvIsLimited, 180 },
        { "I_INTERSTITIAL_FIRST_TRIGGER", &RCM::ISFirstTrigger, 1200 },
        { "I_MIN_INTERSTITIAL_DELAY", &RCM::MinISDelay, 30 },
        { "I_MIN_INTERSTITIAL_AFTER_SESSION_START", &RCM::MinISDelayAfterSessionStart, 30 },
        { "I_MAX_RV_IN_A_ROW", &RCM::MaxRVsInARow, 3 },
        { "I_RV_COOLDOWN", &RCM::RVCooldown, 120 },
        { "I_RV_TIMER", &RCM::RVTimer, 200 },
        { "I_SHOW_BANNER_AT_SESSION_X", &RCM::ShowBannerAtSessionX, 0 },
        { "I_SHOW_BANNER_AFTER_X_SECONDS", &RCM::ShowBannerAfterXSeconds, 0 },
        { "I_EVO_IS_SYSTEM", &RCM::EvoISSystem, 0 },
        { "I_EVO_IS_COOLDOWN_SESSION_ONE", &RCM::EvoIsCooldownSession1, 180 },
        { "I_EVO_IS_COOLDOWN_SESSION_TWO", &RCM::EvoIsCooldownSession2, 180 },
        { "I_EVO_IS_COOLDOWN_SESSION_FIVE", &RCM::EvoIsCooldownSession5, 180 },
        { "I_EVO_IS_COOLDOWN_SESSION_TEN", &RCM::EvoIsCooldownSession10, 180 },
        { "I_EVO_IS_COOLDOWN_DAY_ZERO", &RCM::EvoISCooldownDay0, 180 },
        { "I_EVO_IS_COOLDOWN_DAY_ONE", &RCM::EvoISCooldownDay1, 180 },
        { "I_EVO_IS_COOLDOWN_DAY_THREE", &RCM::EvoISCooldownDay3, 180 },
        { "I_EVO_IS_COOLDOWN_DAY_SEVEN", &RCM::EvoISCooldownDay7, 180 },
        { "I_RATE_US_FIRST_TRIGGER", &RCM::RateUsFirstTrigger, 300 },
        { "I_RATE_US_SECOND_TRIGGER", &RCM::RateUsSecondTrigger, 1200 },
        { "I_PLAYER_BASE_CAPACITY", &RCM::PlayerBaseStack, 3 },
        { "I_PLAYER_UPGRADE_CAPACITY_FACTOR", &RCM::PlayerUpgradeStackFactor, 2 },
        { "I_REST1_PLAYER_BASE_PROFIT", &RCM::R1PlayerBaseProfit, 0 },
        { "I_REST1_PLAYER_UPGRADE_PROFIT_FACTOR", &RCM::R1PlayerUpgradeProfitFactor, 1 },
        { "I_CLEANER_BASE_CAPACITY", &RCM::CleanerBaseStack, 2 },
        { "I_CLEANER_UPGRADE_CAPACITY_FACTOR", &RCM::CleanerUpgradeStackFactor, 1 },
        { "I_REST1_CUSTOMER_BASE_PROFIT", &RCM::R1CustomerBaseProfit, 8 },
        { "I_REST1_CUSTOMER_UPGRADE_PROFIT_FACTOR", &RCM::R1CustomerUpgradeProfitFactor, 2 },
        { "I_TRASHBIN_INITIAL_CAPACITY", &RCM::TrashBinInitialCapacity, 50 },
        { "I_TRASHBIN_CAPACITY_UPGRADE_FACTOR", &RCM::TrashBinCapacityUpgradeFactor, 25 },
        { "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE1", &RCM::TrashBinExtraCapacityForRest1Zone1, 300 },
        { "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE2", &RCM::TrashBinExtraCapacityForRest1Zone2, 100 },
        { "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE3", &RCM::TrashBinExtraCapacityForRest1Zone3, 0 },
        { "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE4", &RCM::TrashBinExtraCapacityForRest1Zone4, 0 },
        { "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE5", &RCM::TrashBinExtraCapacityForRest1Zone5, 0 },
        { "I_CLEAN_BOT_BASE_ACTIVE_TIME", &RCM::CleanBotBaseActiveTime, 240 },
        { "I_CLEAN_BOT_ACTIVE_TIME_FACTOR", &RCM::CleanBotActiveTimeFactor, 60 },
        { "I_EXTRA_FOOD_BASE_CAPACITY", &RCM::ExtraFoodBaseCapacity, 0 },
        { "I_EXTRA_FOOD_UPGRADE_CAPACITY_FACTOR", &RCM::ExtraFoodUpgradeCapacityFactor, 1 },
        { "I_EXTRA_FOOD_MAX_REQUEST", &RCM::ExtraFoodMaxRequest, 5 },
        { "I_EXTRA_FOOD_FIRST_TRIGGER", &RCM::ExtraFoodFirstTrigger, 300 },
        { "I_NIGHT_DURATION", &RCM::NightDuration, 90 },
        { "I_TABLES_TO_BE_CLEANED_AT_NIGHT", &RCM::TablesToBeCleanedAtNight, 5 },
        { "I_DELIVERY_CUSTOMER_COOLDOWN", &RCM::DeliveryCustomerInterval, 420 },
        { "I_DELIVERY_CUSTOMER_WAIT_TIME", &RCM::DeliveryCustomerWaitTime, 240 },
        { "I_FEVER_MODE_BAR_DECREASE_SPEED", &RCM::FeverModeBarDecreaseSpeed, 20 },
        { "I_FEVER_MODE_ACTIVE_TIME", &RCM::FeverModeActiveTime, 60 },
        { "I_FEVER_MODE_CLEAN_TABLE_THRESHOLD", &RCM::FeverModeCleanTableTreshold, 4 },
        { "I_UNLOCKS_AVAILABLE", &RCM::AvailableBuilders, 3 },
        { "I_UNLOCKS_LOCKED", &RCM::LockedBuilders, 2 },
        { "I_UNLOCKS_RV_AVAILABLE", &RCM::RVBuilders, 1 },
        { "I_PROGRESS_TO_UNLOCK_NEXT_RESTAURANT", &RCM::ProgressToUnlockNextRestaurant, 85 },
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), c.builtIn);
        // No row has 7777 as its default, so reading it proves the key was used. The values stay
        // set for the rest of the loop, so an accessor tied to an earlier row's key would already
        // fail its default check.
        SetRemote(c.key, 7777);
        EXPECT_EQ(c.read(), 7777);
    }
}

// The default is written as a float literal because it is compared exactly, without a tolerance.
struct FloatCase {
    const char* key;
    float (*read)();
    float builtIn;
};

TEST_F(TuningTest, DoublesAreNarrowedToFloat)
{
    const FloatCase cases[] = {
        { "F_PLAYER_BASE_SPEED", &RCM::PlayerBaseSpeed, 3.5f },
        { "F_PLAYER_UPGRADE_SPEED_FACTOR", &RCM::PlayerUpgradeSpeedFactor, 0.6f },
        { "F_PLAYER_BASE_WASH_TIME", &RCM::PlayerBaseWashTime, 3.0f },
        { "F_PLAYER_UPGRADE_WASH_TIME_FACTOR", &RCM::PlayerUpgradeWashTimeFactor, 0.4f },
        { "F_CLEANER_BASE_SPEED", &RCM::CleanerBaseSpeed, 1.0f },
        { "F_CLEANER_UPGRADE_SPEED_FACTOR", &RCM::CleanerUpgradeSpeedFactor, 0.15f },
        { "F_CLEANER_BASE_WASH_TIME", &RCM::CleanerBaseWashTime, 4.0f },
        { "F_CLEANER_UPGRADE_WASH_TIME_FACTOR", &RCM::CleanerUpgradeWashTimeFactor, 0.2f },
        { "F_REST1_CLEANER_BASE_PROFIT", &RCM::R1CleanerBaseProfit, 0.0f },
        { "F_REST1_CLEANER_UPGRADE_PROFIT_FACTOR", &RCM::R1CleanerUpgradeProfitFactor, 0.2f },
        { "F_CUSTOMER_BASE_SPEED", &RCM::CustomerBaseSpeed, 2.8f },
        { "F_CUSTOMER_UPGRADE_SPEED_FACTOR", &RCM::CustomerUpgradeSpeedFactor, 0.2f },
        { "F_TRASHBIN_INITIAL_DISPOSE_TIME", &RCM::TrashBinInitialDisposeTime, 36.0f },
        { "F_TRASHBIN_DISPOSE_TIME_UPGRADE_FACTOR", &RCM::TrashBinDisposeUpgradeFactor, -2.0f },
        { "F_CLEAN_BOT_BASE_RANGE", &RCM::CleanBotBaseRange, 2.5f },
        { "F_CLEAN_BOT_RANGE_FACTOR", &RCM::CleanBotRangeFactor, 0.5f },
        { "F_CLEAN_BOT_AUTO_BASE_SPEED", &RCM::CleanBotAutoBaseSpeed, 0.9f },
        { "F_CLEAN_BOT_AUTO_SPEED_FACTOR", &RCM::CleanBotAutoSpeedFactor, 0.1f },
        { "F_CLEAN_BOT_MANUAL_BASE_SPEED", &RCM::CleanBotManualBaseSpeedMultiplier, 0.9f },
        { "F_CLEAN_BOT_MANUAL_SPEED_FACTOR", &RCM::CleanBotManualSpeedFactor, 0.15f },
        { "F_EXTRA_FOOD_BASE_GENERATE_TIME", &RCM::ExtraFoodBaseGenerateTime, 3.6f },
        { "F_EXTRA_FOOD_UPGRADE_SPEED_FACTOR", &RCM::ExtraFoodUpgradeSpeedFactor, 0.6f },
        { "F_TABLES_COST_MULTIPLIER", &RCM::TablesCostMultiplier, 1.0f },
        { "F_CLEANERS_COST_MULTIPLIER", &RCM::CleanersCostMultiplier, 1.0f },
        { "F_CAMERA_ZOOM", &RCM::CameraZoom, 1.0f },
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), c.builtIn);
        // As a double, 0.15 differs slightly from 0.15f, so the exact comparison passes only if
        // the accessor narrows the value. Two rows already have 0.15f as their default; for those
        // it is the next value, 2, that shows the key is read.
        SetRemote(c.key, 0.15);
        EXPECT_EQ(c.read(), 0.15f) << "the float nearest to the remote double";
        // An integer in the remote data, not a floating-point number: a value typed without a
        // decimal point must be accepted as well.
        SetRemote(c.key, 2);
        EXPECT_EQ(c.read(), 2.0f);
    }
}

// The accessor gives a reference to a list kept elsewhere, so the test calls it again after each
// remote change instead of holding on to the first result.
struct ListCase {
    const char* key;
    const Ints& (*read)();
    Ints builtIn;
};

TEST_F(TuningTest, IntervalListsReadTheirKeysWithTheirBuiltInDefaults)
{
    const ListCase cases[] = {
        { "S_DAY_COOLDOWN", &RCM::DayIntervals, { 900, 900, 720 } },
        { "S_DUSTY_FLOOR_COOLDOWN", &RCM::DustyFloorIntervals, { 600, 900 } },
        { "S_BAR_CLEANER_REQUEST_COOLDOWN", &RCM::BarCleanerRequestInterval, { 500, 500 } },
        { "S_QUEUE_SPECIAL_CUSTOMER_COOLDOWN", &RCM::QueueSpecialCustomerCooldown, { 1200, 400 } },
        { "S_TABLE_SPECIAL_CUSTOMER_COOLDOWN", &RCM::TableSpecialCustomerCooldown, { 1400, 400 } },
        { "S_CLEAN_BOT_ACTIVE_TIME", &RCM::CleanBotActiveTime, { 300, 480, 600, 720, 900 } },
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), c.builtIn);
        // The remote list has two entries, and a longer default must not show through:
        // S_CLEAN_BOT_ACTIVE_TIME goes from five entries to exactly 7 and 8.
        SetRemote(c.key, "7;8");
        EXPECT_EQ(c.read(), (Ints { 7, 8 }));
        SetRemote(c.key, 300); // Remote tools type a one-item list as a number.
        EXPECT_EQ(c.read(), (Ints { 300 }));
    }
}

// Describes a price list by its length and its two ends instead of spelling out each entry. The
// accessor's name is kept as text for the failure trace.
struct PriceCase {
    const char* accessor;
    const Ints& (*read)();
    const char* key;
    // Lengths can differ between restaurants for the same upgrade: the clean bot's active time has
    // 9 prices in restaurant 1 and 12 in the others.
    size_t entries;
    int first;
    int last;
};
// Fills the first two fields of a PriceCase from one word, so the printed name cannot drift from
// the function called: LIST(R1PlayerStackCost) becomes "R1PlayerStackCost",
// &RCM::R1PlayerStackCost. The key has to come next in the row.
#define LIST(Accessor) #Accessor, &RCM::Accessor

// Looks at size, ends and order of each built-in list, then swaps in three remote prices. A wrong
// entry in the middle is noticed only if it breaks the order.
TEST_F(TuningTest, PriceListsReadTheirKeysWithTheirBuiltInDefaults)
{
    const PriceCase cases[] = {
        { LIST(R1PlayerStackCost), "S_REST1_PLAYER_CAPACITY_COST", 12, 0, 10000 },
        { LIST(R2PlayerStackCost), "S_REST2_PLAYER_CAPACITY_COST", 12, 300, 50000 },
        { LIST(R3PlayerStackCost), "S_REST3_PLAYER_CAPACITY_COST", 12, 1200, 200000 },
        { LIST(R4PlayerStackCost), "S_REST4_PLAYER_CAPACITY_COST", 12, 6000, 1000000 },
        { LIST(R5PlayerStackCost), "S_REST5_PLAYER_CAPACITY_COST", 12, 30000, 5000000 },
        { LIST(R1PlayerSpeedCost), "S_REST1_PLAYER_SPEED_COST", 6, 400, 20000 },
        { LIST(R2PlayerSpeedCost), "S_REST2_PLAYER_SPEED_COST", 6, 1000, 100000 },
        { LIST(R3PlayerSpeedCost), "S_REST3_PLAYER_SPEED_COST", 6, 4000, 400000 },
        { LIST(R4PlayerSpeedCost), "S_REST4_PLAYER_SPEED_COST", 6, 20000, 2000000 },
        { LIST(R5PlayerSpeedCost), "S_REST5_PLAYER_SPEED_COST", 6, 100000, 10000000 },
        { LIST(R1PlayerProfitCost), "S_REST1_PLAYER_PROFIT_COST", 9, 200, 25000 },
        { LIST(R2PlayerProfitCost), "S_REST2_PLAYER_PROFIT_COST", 9, 500, 125000 },
        { LIST(R3PlayerProfitCost), "S_REST3_PLAYER_PROFIT_COST", 9, 2000, 500000 },
        { LIST(R4PlayerProfitCost), "S_REST4_PLAYER_PROFIT_COST", 9, 10000, 2500000 },
        { LIST(R5PlayerProfitCost), "S_REST5_PLAYER_PROFIT_COST", 9, 50000, 12500000 },
        { LIST(R1PlayerWashCost), "S_REST1_PLAYER_WASH_COST", 5, 200, 4000 },
        { LIST(R2PlayerWashCost), "S_REST2_PLAYER_WASH_COST", 5, 500, 20000 },
        { LIST(R3PlayerWashCost), "S_REST3_PLAYER_WASH_COST", 5, 2000, 80000 },
        { LIST(R4PlayerWashCost), "S_REST4_PLAYER_WASH_COST", 5, 10000, 400000 },
        { LIST(R5PlayerWashCost), "S_REST5_PLAYER_WASH_COST", 5, 50000, 2000000 },
        { LIST(R1CleanerStackCost), "S_REST1_CLEANER_CAPACITY_COST", 9, 200, 8000 },
        { LIST(R2CleanerStackCost), "S_REST2_CLEANER_CAPACITY_COST", 9, 600, 20000 },
        { LIST(R3CleanerStackCost), "S_REST3_CLEANER_CAPACITY_COST", 9, 1800, 80000 },
        { LIST(R4CleanerStackCost), "S_REST4_CLEANER_CAPACITY_COST", 9, 5400, 400000 },
        { LIST(R5CleanerStackCost), "S_REST5_CLEANER_CAPACITY_COST", 9, 27000, 2000000 },
        { LIST(R1CleanerSpeedCost), "S_REST1_CLEANER_SPEED_COST", 9, 200, 8000 },
        { LIST(R2CleanerSpeedCost), "S_REST2_CLEANER_SPEED_COST", 9, 600, 20000 },
        { LIST(R3CleanerSpeedCost), "S_REST3_CLEANER_SPEED_COST", 9, 1800, 80000 },
        { LIST(R4CleanerSpeedCost), "S_REST4_CLEANER_SPEED_COST", 9, 5400, 400000 },
        { LIST(R5CleanerSpeedCost), "S_REST5_CLEANER_SPEED_COST", 9, 27000, 2000000 },
        { LIST(R1CleanerProfitCost), "S_REST1_CLEANER_PROFIT_COST", 5, 200, 15000 },
        { LIST(R2CleanerProfitCost), "S_REST2_CLEANER_PROFIT_COST", 5, 500, 75000 },
        { LIST(R3CleanerProfitCost), "S_REST3_CLEANER_PROFIT_COST", 5, 2000, 300000 },
        { LIST(R4CleanerProfitCost), "S_REST4_CLEANER_PROFIT_COST", 5, 10000, 1500000 },
        { LIST(R5CleanerProfitCost), "S_REST5_CLEANER_PROFIT_COST", 5, 50000, 7500000 },
        { LIST(R1CleanerWashCost), "S_REST1_CLEANER_WASH_COST", 9, 200, 8000 },
        { LIST(R2CleanerWashCost), "S_REST2_CLEANER_WASH_COST", 9, 600, 20000 },
        { LIST(R3CleanerWashCost), "S_REST3_CLEANER_WASH_COST", 9, 1800, 80000 },
        { LIST(R4CleanerWashCost), "S_REST4_CLEANER_WASH_COST", 9, 5400, 400000 },
        { LIST(R5CleanerWashCost), "S_REST5_CLEANER_WASH_COST", 9, 27000, 2000000 },
        { LIST(R1CustomerSpeedCost), "S_REST1_CUSTOMER_SPEED_COST", 5, 1000, 40000 },
        { LIST(R2CustomerSpeedCost), "S_REST2_CUSTOMER_SPEED_COST", 5, 5000, 200000 },
        { LIST(R3CustomerSpeedCost), "S_REST3_CUSTOMER_SPEED_COST", 5, 20000, 800000 },
        { LIST(R4CustomerSpeedCost), "S_REST4_CUSTOMER_SPEED_COST", 5, 100000, 4000000 },
        { LIST(R5CustomerSpeedCost), "S_REST5_CUSTOMER_SPEED_COST", 5, 500000, 20000000 },
        { LIST(R1CustomerProfitCost), "S_REST1_CUSTOMER_PROFIT_COST", 5, 1000, 40000 },
        { LIST(R2CustomerProfitCost), "S_REST2_CUSTOMER_PROFIT_COST", 5, 5000, 200000 },
        { LIST(R3CustomerProfitCost), "S_REST3_CUSTOMER_PROFIT_COST", 5, 20000, 800000 },
        { LIST(R4CustomerProfitCost), "S_REST4_CUSTOMER_PROFIT_COST", 5, 100000, 4000000 },
        { LIST(R5CustomerProfitCost), "S_REST5_CUSTOMER_PROFIT_COST", 5, 500000, 20000000 },
        { LIST(R1CleanBotRangeCost), "S_REST1_CLEANBOT_RANGE_COST", 5, 300, 2500 },
        { LIST(R2CleanBotRangeCost), "S_REST2_CLEANBOT_RANGE_COST", 5, 1500, 15000 },
        { LIST(R3CleanBotRangeCost), "S_REST3_CLEANBOT_RANGE_COST", 5, 6000, 60000 },
        { LIST(R4CleanBotRangeCost), "S_REST4_CLEANBOT_RANGE_COST", 5, 30000, 300000 },
        { LIST(R5CleanBotRangeCost), "S_REST5_CLEANBOT_RANGE_COST", 5, 150000, 1500000 },
        { LIST(R1CleanBotSpeedCost), "S_REST1_CLEANBOT_SPEED_COST", 5, 300, 2500 },
        { LIST(R2CleanBotSpeedCost), "S_REST2_CLEANBOT_SPEED_COST", 5, 1500, 15000 },
        { LIST(R3CleanBotSpeedCost), "S_REST3_CLEANBOT_SPEED_COST", 5, 6000, 60000 },
        { LIST(R4CleanBotSpeedCost), "S_REST4_CLEANBOT_SPEED_COST", 5, 30000, 300000 },
        { LIST(R5CleanBotSpeedCost), "S_REST5_CLEANBOT_SPEED_COST", 5, 150000, 1500000 },
        { LIST(R1CleanBotActiveTimeCost), "S_REST1_CLEANBOT_ACTIVE_TIME_COST", 9, 200, 25000 },
        { LIST(R2CleanBotActiveTimeCost), "S_REST2_CLEANBOT_ACTIVE_TIME_COST", 12, 300, 50000 },
        { LIST(R3CleanBotActiveTimeCost), "S_REST3_CLEANBOT_ACTIVE_TIME_COST", 12, 1200, 200000 },
        { LIST(R4CleanBotActiveTimeCost), "S_REST4_CLEANBOT_ACTIVE_TIME_COST", 12, 6000, 1000000 },
        { LIST(R5CleanBotActiveTimeCost), "S_REST5_CLEANBOT_ACTIVE_TIME_COST", 12, 30000, 5000000 },
        { LIST(R1SpecialFoodUpgradeCost), "S_REST1_SPECIAL_FOOD_UPGRADE_COST", 4, 300, 2400 },
        { LIST(R2SpecialFoodUpgradeCost), "S_REST2_SPECIAL_FOOD_UPGRADE_COST", 4, 1500, 12000 },
        { LIST(R3SpecialFoodUpgradeCost), "S_REST3_SPECIAL_FOOD_UPGRADE_COST", 4, 6000, 48000 },
        { LIST(R4SpecialFoodUpgradeCost), "S_REST4_SPECIAL_FOOD_UPGRADE_COST", 4, 30000, 240000 },
        { LIST(R5SpecialFoodUpgradeCost), "S_REST5_SPECIAL_FOOD_UPGRADE_COST", 4, 150000, 1200000 },
        { LIST(R1BarCleanerUpgradeCost), "S_REST1_BAR_CLEANER_UPGRADE_COST", 4, 600, 4800 },
        { LIST(R2SodaMachineUpgradeStackCost), "S_REST2_EXTRA_FOOD_UPGRADE_CAPACITY_COST", 5, 1500, 15000 },
        { LIST(R3FrenchFriesMachineUpgradeStackCost), "S_REST3_EXTRA_FOOD_UPGRADE_CAPACITY_COST", 5, 6000, 60000 },
        { LIST(R4DonutMachineUpgradeStackCost), "S_REST4_EXTRA_FOOD_UPGRADE_CAPACITY_COST", 5, 30000, 300000 },
        { LIST(R5SaladMachineUpgradeStackCost), "S_REST5_EXTRA_FOOD_UPGRADE_CAPACITY_COST", 5, 150000, 1500000 },
        { LIST(R2SodaMachineUpgradeSpeedCost), "S_REST2_EXTRA_FOOD_UPGRADE_SPEED_COST", 5, 1500, 15000 },
        { LIST(R3FrenshFriesMachineUpgradeSpeedCost), "S_REST3_EXTRA_FOOD_UPGRADE_SPEED_COST", 5, 6000, 60000 },
        { LIST(R4DonutMachineUpgradeSpeedCost), "S_REST4_EXTRA_FOOD_UPGRADE_SPEED_COST", 5, 30000, 300000 },
        { LIST(R5SaladMachineUpgradeSpeedCost), "S_REST5_EXTRA_FOOD_UPGRADE_SPEED_COST", 5, 150000, 1500000 },
        { LIST(R1FreeMoneyValues), "S_MONEY_BOOSTER_FOR_REST1", 21, 300, 10000 },
        { LIST(R2FreeMoneyValues), "S_MONEY_BOOSTER_FOR_REST2", 21, 1500, 40000 },
        { LIST(R3FreeMoneyValues), "S_MONEY_BOOSTER_FOR_REST3", 21, 6000, 100000 },
        { LIST(R4FreeMoneyValues), "S_MONEY_BOOSTER_FOR_REST4", 21, 30000, 750000 },
        { LIST(R5FreeMoneyValues), "S_MONEY_BOOSTER_FOR_REST5", 21, 150000, 6000000 },
        { LIST(TrashBinUpgradeCapacityCost), "S_TRASHBIN_CAPACITY_UPGRADE_COST", 9, 200, 25000 },
        { LIST(TrashBinUpgradeDisposeTimeCost), "S_TRASHBIN_DISPOSE_TIME_UPGRADE_COST", 9, 200, 25000 },
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.accessor);
        Ints prices = c.read();
        // Fatal, because front and back on an empty vector are undefined.
        ASSERT_EQ(prices.size(), c.entries);
        EXPECT_EQ(prices.front(), c.first);
        EXPECT_EQ(prices.back(), c.last);
        // Starts at the second entry so that i - 1 stays in range. Equal neighbours pass; only a
        // drop in price fails.
        for (size_t i = 1; i < prices.size(); ++i)
            EXPECT_LE(prices[i - 1], prices[i]) << "entry " << i << " falls below the one before it";
        SetRemote(c.key, "11;22;33");
        EXPECT_EQ(c.read(), (Ints { 11, 22, 33 }));
    }
}
#undef LIST

// Pins the exact neighbours of the fifth value, 450000 < 500000 < 625000. The order check on the
// price lists would also accept any other number between the two.
TEST_F(TuningTest, TheFifthFreeMoneyValueOfRestaurant5FitsTheRise)
{
    Ints values = RCM::R5FreeMoneyValues();
    ASSERT_EQ(values.size(), 21u);
    EXPECT_EQ(values[3], 450000);
    EXPECT_EQ(values[4], 500000);
    EXPECT_EQ(values[5], 625000);
}

// The parser is static and works on its arguments alone, so this needs no store or world. Each
// piece between delimiters counts as a whole or not at all.
TEST(RemoteConfigManagerLists, ConvertStrToIntArrayKeepsThePiecesThatAreIntegers)
{
    struct Case {
        const char* name;
        const char* text;
        Ints values;
    };
    // Blanks around a piece and one leading sign are accepted, and leading zeros are harmless, so
    // 07 reads as 7. A piece with anything else in it is dropped whole: 2.5 does not become 2, nor
    // 1e3 become 1. The range is that of a 32-bit int, so 2147483648, one above the largest, is
    // dropped while its neighbours stay.
    const Case cases[] = {
        { "trailing delimiter adds nothing", "1200;400;", { 1200, 400 } },
        { "a single zero", "0;", { 0 } },
        { "empty text", "", {} },
        { "a word is skipped", "5;x;7", { 5, 7 } },
        { "blanks and signs", "12 ; -3", { 12, -3 } },
        { "a plus sign", "+5;\t9\n", { 5, 9 } },
        { "a fraction is skipped", "2.5;4", { 4 } },
        { "beyond 32 bits is skipped, the rest counts", "2147483648;1;-2147483649;2", { 1, 2 } },
        { "the 32-bit limits", "2147483647;-2147483648", { INT_MAX, INT_MIN } },
        { "lone or double signs", "+;-;+-5;--5;5-", {} },
        { "other notations", "1e3;0x10;07; ;;", { 7 } },
        { "inner blanks", "1 2;3", { 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RCM::ConvertStrToIntArray(c.text, ';'), c.values);
    }
    // The delimiter is the caller's choice. Split at the comma, the pieces are "1" and "2;3", and
    // the second is no integer.
    EXPECT_EQ(RCM::ConvertStrToIntArray("1,2;3", ','), (Ints { 1 }));
}

// IntervalAt clamps its index instead of failing: past the end it gives the last entry, below zero
// the first. For 1200 and 400, index 7 gives 400 and index -3 gives 1200. An empty list gives 0,
// so a caller that must not get a zero interval needs a list with entries.
TEST(RemoteConfigManagerLists, IntervalsRepeatTheirLastEntry)
{
    const Ints list { 1200, 400 };
    EXPECT_EQ(RCM::IntervalAt(list, 0), 1200);
    EXPECT_EQ(RCM::IntervalAt(list, 1), 400);
    EXPECT_EQ(RCM::IntervalAt(list, 7), 400);
    EXPECT_EQ(RCM::IntervalAt(list, -3), 1200);
    EXPECT_EQ(RCM::IntervalAt({ 300 }, 5), 300);
    EXPECT_EQ(RCM::IntervalAt({}, 0), 0);
}

// Remote text without a single integer counts as no list at all, so a mistyped entry cannot leave
// the game without intervals or prices.
TEST_F(TuningTest, AListThatYieldsNoIntegerReadsAsItsBuiltInList)
{
    for (const char* text : { "", ";;", "soon;later", "2.5" }) {
        SCOPED_TRACE(text);
        SetRemote("S_DAY_COOLDOWN", text);
        EXPECT_EQ(RCM::DayIntervals(), (Ints { 900, 900, 720 }));
        SetRemote("S_REST1_PLAYER_CAPACITY_COST", text);
        // The maximum level is one more than the number of prices. The built-in list has 12, hence
        // 13, which shows that code working from the list falls back as well and not just the
        // accessor.
        EXPECT_EQ(RCM::GetPlayerMaxUpgradeLevel(RCM::UpgradeTypeEnum::Capacity), 13);
    }
    // The remote list replaces the built-in one as a whole. The dropped word is not filled in from
    // the defaults, so one entry is left, not three.
    SetRemote("S_DAY_COOLDOWN", "x;60");
    EXPECT_EQ(RCM::DayIntervals(), (Ints { 60 })) << "one integer is enough to take the remote list";
}

// Interval lists go through one more step than other lists: entries of zero or less are removed
// after parsing, and the built-in list steps in if none remain.
TEST_F(TuningTest, IntervalListsDropTheirEntriesOfZeroOrLess)
{
    struct Case {
        const char* key;
        const char* text;
        Ints expected;
        const Ints& (*read)();
    };
    // The order of the remaining entries is kept: "40;0;-1;50" gives 40 and 50. "-5;0;0" does hold
    // integers, yet none is left after the filter, so the default 900, 900, 720 comes back.
    const Case cases[] = {
        { "S_DAY_COOLDOWN", "0;300", { 300 }, &RCM::DayIntervals },
        { "S_DAY_COOLDOWN", "-5;0;0", { 900, 900, 720 }, &RCM::DayIntervals },
        { "S_DUSTY_FLOOR_COOLDOWN", "0", { 600, 900 }, &RCM::DustyFloorIntervals },
        { "S_DUSTY_FLOOR_COOLDOWN", "40;0;-1;50", { 40, 50 }, &RCM::DustyFloorIntervals },
        { "S_BAR_CLEANER_REQUEST_COOLDOWN", "0;0", { 500, 500 }, &RCM::BarCleanerRequestInterval },
        { "S_BAR_CLEANER_REQUEST_COOLDOWN", "0;30", { 30 }, &RCM::BarCleanerRequestInterval },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        SetRemote(c.key, c.text);
        EXPECT_EQ(c.read(), c.expected);
    }
    // A price list is no interval list: a free first level stays free.
    SetRemote("S_REST1_PLAYER_CAPACITY_COST", "0;200;300");
    EXPECT_EQ(RCM::R1PlayerStackCost(), (Ints { 0, 200, 300 }));
}

// Guards against a parsed list outliving the text it came from. The steps are a first value, a
// change, a clear and then the first value again.
TEST_F(TuningTest, ListsFollowEveryRemoteChange)
{
    SetRemote("S_DUSTY_FLOOR_COOLDOWN", "10;20");
    EXPECT_EQ(RCM::DustyFloorIntervals(), (Ints { 10, 20 }));
    Ints copy = RCM::DustyFloorIntervals();
    copy[0] = 999; // A caller's copy is its own.
    EXPECT_EQ(RCM::DustyFloorIntervals(), (Ints { 10, 20 }));
    SetRemote("S_DUSTY_FLOOR_COOLDOWN", "30");
    EXPECT_EQ(RCM::DustyFloorIntervals(), (Ints { 30 }));
    // Clearing the store must bring the built-in list back, not leave the last remote one in
    // place.
    remote->ClearValues();
    EXPECT_EQ(RCM::DustyFloorIntervals(), (Ints { 600, 900 }));
    // The same text as in the first step, but after a clear: it must be taken up again even though
    // it was seen before.
    SetRemote("S_DUSTY_FLOOR_COOLDOWN", "10;20");
    EXPECT_EQ(RCM::DustyFloorIntervals(), (Ints { 10, 20 }));
}

// Reads each record with nothing remote set. The test with remote text below shows which position
// in a record each accessor takes.
TEST_F(TuningTest, BoosterRecordsWithTheirBuiltInItems)
{
    EXPECT_EQ(RCM::SpeedBoosterFirstIntroduction(), 240);
    EXPECT_FALSE(RCM::SpeedBoosterFirstTimeFree());
    EXPECT_EQ(RCM::SpeedBoosterInterval(), 80);
    EXPECT_EQ(RCM::SpeedBoosterSuggestedTime(), 30);
    EXPECT_EQ(RCM::SpeedBoosterDuration(), 180) << "3 minutes";
    // The same number as the duration by coincidence only: the duration is 3 minutes turned into
    // 180 seconds, while the amount is handed on as it stands in the record.
    EXPECT_EQ(RCM::SpeedBoosterAmount(), 180);

    EXPECT_EQ(RCM::CapacityBoosterFirstIntroduction(), 180);
    EXPECT_FALSE(RCM::CapacityBoosterFirstTimeFree());
    EXPECT_EQ(RCM::CapacityBoosterInterval(), 90);
    EXPECT_EQ(RCM::CapacityBoosterSuggestedTime(), 30);
    EXPECT_EQ(RCM::CapacityBoosterDuration(), 180);
    EXPECT_EQ(RCM::CapacityBoosterAmount(), 200);

    EXPECT_EQ(RCM::FreeMoneyFirstIntroduction(), 200);
    EXPECT_FALSE(RCM::FreeMoneyFirstTimeFree());
    EXPECT_EQ(RCM::FreeMoneyInterval(), 70);
    EXPECT_EQ(RCM::FreeMoneySuggestedTime(), 30);
    EXPECT_FALSE(RCM::FreeMoneySpawanOnMoneySpent());

    EXPECT_EQ(RCM::EndlessRewardRestaurantStart(), 1);
    EXPECT_EQ(RCM::EndlessRewardZoneStart(), 1);
    EXPECT_EQ(RCM::QuestRestaurantStart(), 1);
    EXPECT_EQ(RCM::QuestZoneStart(), 2) << "the second zone of restaurant 1 (ZoneName::Zone2 + 1)";
}

// Each record is read by position. In the speed and capacity records the order is first
// introduction, free flag, interval, suggested time, duration in minutes and amount, so
// "10;2;20;40;5;150" gives a duration of 5 * 60 = 300 and an amount of 150.
TEST_F(TuningTest, BoosterRecordsFromRemoteText)
{
    SetRemote("S_SPEED_BOOSTER_CONFIGURATION", "10;2;20;40;5;150");
    SetRemote("S_CAPACITY_BOOSTER_CONFIGURATION", "11;0;21;41;1;300");
    // This record has five items and no duration or amount. Its last one is a flag, so 7 reads as
    // true.
    SetRemote("S_MONEY_BOOSTER_CONFIGURATION", "12;1;22;42;7");
    // The start records hold the restaurant first and the zone second.
    SetRemote("S_CHAIN_REWARD_START_FROM_RESTAURANT_X_AREA_Y", "3;4");
    SetRemote("S_CHAIN_MISSIONS_START_FROM_RESTAURANT_X_AREA_Y", "2;1");

    EXPECT_EQ(RCM::SpeedBoosterFirstIntroduction(), 10);
    EXPECT_TRUE(RCM::SpeedBoosterFirstTimeFree()) << "any item other than 0 is true";
    EXPECT_EQ(RCM::SpeedBoosterInterval(), 20);
    EXPECT_EQ(RCM::SpeedBoosterSuggestedTime(), 40);
    EXPECT_EQ(RCM::SpeedBoosterDuration(), 300);
    EXPECT_EQ(RCM::SpeedBoosterAmount(), 150);
    EXPECT_FALSE(RCM::CapacityBoosterFirstTimeFree());
    EXPECT_EQ(RCM::CapacityBoosterDuration(), 60);
    EXPECT_EQ(RCM::CapacityBoosterAmount(), 300);
    EXPECT_EQ(RCM::FreeMoneyFirstIntroduction(), 12);
    EXPECT_TRUE(RCM::FreeMoneyFirstTimeFree());
    EXPECT_TRUE(RCM::FreeMoneySpawanOnMoneySpent());
    EXPECT_EQ(RCM::EndlessRewardRestaurantStart(), 3);
    EXPECT_EQ(RCM::EndlessRewardZoneStart(), 4);
    EXPECT_EQ(RCM::QuestRestaurantStart(), 2);
    EXPECT_EQ(RCM::QuestZoneStart(), 1);
}

// Missing positions are filled one by one from the built-in record, so a short remote text keeps
// its own items and still yields a full record. Here 15 and 1 are remote, while the interval 80,
// the duration 180 and the amount 180 are built in.
TEST_F(TuningTest, AShortRecordTakesTheMissingItemsFromTheBuiltInRecord)
{
    SetRemote("S_SPEED_BOOSTER_CONFIGURATION", "15;1;");
    EXPECT_EQ(RCM::SpeedBoosterFirstIntroduction(), 15);
    EXPECT_TRUE(RCM::SpeedBoosterFirstTimeFree());
    EXPECT_EQ(RCM::SpeedBoosterInterval(), 80);
    EXPECT_EQ(RCM::SpeedBoosterDuration(), 180);
    EXPECT_EQ(RCM::SpeedBoosterAmount(), 180);

    // Only the restaurant is given, so the zone stays at the built-in 2.
    SetRemote("S_CHAIN_MISSIONS_START_FROM_RESTAURANT_X_AREA_Y", "4");
    EXPECT_EQ(RCM::QuestRestaurantStart(), 4);
    EXPECT_EQ(RCM::QuestZoneStart(), 2);

    // No integer at all leaves each position missing, which amounts to the whole built-in record.
    SetRemote("S_MONEY_BOOSTER_CONFIGURATION", "none");
    EXPECT_EQ(RCM::FreeMoneyFirstIntroduction(), 200);
    EXPECT_EQ(RCM::FreeMoneyInterval(), 70);

    // Minutes past what seconds in an int can hold stop at the limit instead of wrapping.
    SetRemote("S_CAPACITY_BOOSTER_CONFIGURATION", "1;1;1;1;2147483647;1");
    EXPECT_EQ(RCM::CapacityBoosterDuration(), INT_MAX);
}

// Holding a value is not enough: the store must also be ready before the accessors use it. This
// covers each kind of value, and for the duration the change from the default 180 to 10 minutes,
// or 600 seconds.
TEST_F(TuningTest, ReadsBeforeTheStoreIsReadyGiveDefaultsAndRemoteValuesAfter)
{
    // Assigning the new store destroys the one the fixture had, so the new one has to be installed
    // straight away; Install is given a bare pointer and the fixture remains the owner.
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Never);
    engine::Services::Install(remote.get());
    ASSERT_TRUE(
        remote->SetValues(json { { "B_ACTIVE_VIP_TABLES", false }, { "I_RV_TIMER", 90 }, { "F_CAMERA_ZOOM", 1.25 },
            { "S_DAY_COOLDOWN", "100;200" }, { "S_SPEED_BOOSTER_CONFIGURATION", "1;1;1;1;10;1" } }));

    EXPECT_TRUE(RCM::ActiveVIPTables());
    EXPECT_EQ(RCM::RVTimer(), 200);
    EXPECT_EQ(RCM::CameraZoom(), 1.0f);
    EXPECT_EQ(RCM::DayIntervals(), (Ints { 900, 900, 720 }));
    EXPECT_EQ(RCM::SpeedBoosterDuration(), 180);

    // Makes the store ready without setting any value again. What was put in earlier shows up in
    // the next read, with no restart and no world step.
    remote->Initialize();
    EXPECT_FALSE(RCM::ActiveVIPTables());
    EXPECT_EQ(RCM::RVTimer(), 90);
    EXPECT_EQ(RCM::CameraZoom(), 1.25f);
    EXPECT_EQ(RCM::DayIntervals(), (Ints { 100, 200 }));
    EXPECT_EQ(RCM::SpeedBoosterDuration(), 600);
}

// The remote key is set to the reverse order and has no effect. The list comes back as a fresh
// vector, so changing one caller's result does not reach the next.
TEST_F(TuningTest, RestaurantsOrderIsAFreshFixedList)
{
    SetRemote("S_RESTAURANTS_ORDER", "5;4;3;2;1");
    Ints order = RCM::RestaurantsOrder();
    EXPECT_EQ(order, (Ints { 1, 2, 3, 4, 5 }));
    order[0] = 9;
    EXPECT_EQ(RCM::RestaurantsOrder(), (Ints { 1, 2, 3, 4, 5 }));
}

// Follows a start that has to wait. While the store is not ready, the manager stays uninitialized
// and leaves the facade alone; once it is ready, the rewrite, the flag and the event happen in
// that order of visibility.
TEST_F(TuningTest, InitWaitsForTheStoreThenRaisesOnceWithInitializedAlreadySet)
{
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Never);
    engine::Services::Install(remote.get());
    ASSERT_TRUE(remote->SetValues(json { { "B_REST1_HAS_TWO_ZONES", true } }));
    game::PlayerPrefsManager& facade = Facade();
    RemoteConfigManager& tuning = Tuning();
    std::vector<std::string> trace;
    // The handler records what a listener would see at the moment of the event. "initialised=true
    // max=100" means that both the flag and the two-zone maximum were in place before the event
    // was raised.
    tuning.OnInitialized.SubscribeForever([&] {
        trace.push_back(std::string("initialised=") + (tuning.Initialized() ? "true" : "false")
            + " max=" + std::to_string(facade.areasMaxProgress[0]));
    });

    // A full second of running must change nothing, so the start depends on the store and not on
    // elapsed time.
    RunFor(1.0);
    EXPECT_FALSE(tuning.Initialized());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(facade.areasMaxProgress[0], 200) << "the scene's value until tuning is ready";

    // The manager reacts inside this call. The checks that follow do not step the world first.
    remote->Initialize();
    EXPECT_TRUE(tuning.Initialized());
    EXPECT_EQ(trace, (std::vector<std::string> { "initialised=true max=100" }));

    bool isLateHandlerCalled = false;
    // A handler added after the event is not called for it, and the second Init does not raise the
    // event again. Code that may come late has to look at Initialized itself.
    tuning.OnInitialized.SubscribeForever([&] { isLateHandlerCalled = true; });
    tuning.Init(); // Runs once per run.
    RunFor(0.5);
    EXPECT_FALSE(isLateHandlerCalled);
    EXPECT_EQ(trace.size(), 1u);
}

// The adjustment adds to the numbers already in the table, so running it twice would add twice:
// 111 becomes 144, and a second pass would make it 177. The extra manager must therefore be gone
// without having touched the table, and Instance must still be the first.
TEST_F(TuningTest, ALaterCopyRemovesItselfSoTheMaximumStarsAreAdjustedOnce)
{
    SetRemote("B_DECORATION_UPGRADES_ALL_RESTAURANTS", true);
    game::PlayerPrefsManager& facade = Facade();
    facade.areasMaxProgress = { 200, 111, 222, 333, 444, 555 };
    RemoteConfigManager& first = Tuning();
    W().CreateObject("RemoteConfigManager (2)").AddComponent<RemoteConfigManager>();
    RunFor(0.05);
    EXPECT_EQ(RemoteConfigManager::Instance.Get(), &first);
    EXPECT_EQ(W().FindByName("RemoteConfigManager (2)"), nullptr);
    EXPECT_EQ(facade.areasMaxProgress, (Ints { 200, 144, 246, 357, 480, 555 }));
}

// One starting situation: the remote values, the table as the scene set it, and the table expected
// after the manager's start. The name also becomes part of the test's name.
struct MaxStarsCase {
    const char* name;
    json remote;
    Ints scene;
    Ints expected;
};

// Joins the shared fixture with a case parameter, so each row runs as a test of its own with a new
// fixture and leaves nothing behind for the next.
class TuningInitMaxStars : public TuningTest, public ::testing::WithParamInterface<MaxStarsCase> { };

TEST_P(TuningInitMaxStars, RewritesTheMaximumStars)
{
    const MaxStarsCase& c = GetParam();
    ASSERT_TRUE(remote->SetValues(c.remote));
    game::PlayerPrefsManager& facade = Facade();
    // Has to come after the facade exists and before the manager does, because the manager's start
    // is what rewrites the table.
    facade.areasMaxProgress = c.scene;
    RemoteConfigManager& tuning = Tuning();
    ASSERT_TRUE(tuning.Initialized());
    EXPECT_EQ(facade.areasMaxProgress, c.expected);
}

// The first entry is 1, which no case expects, so the first number in each result must have been
// written by the start. The others all differ, so an entry written to the wrong place would show.
const Ints kScene { 1, 111, 222, 333, 444, 555 };
const char* const kV2 = "B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION";

// The first entry is set outright: 200, 100 with two zones, or 273 from the built-in level
// document; the decoration choice adds 33, giving 133 or 306. The switch for all restaurants adds
// 33, 24, 24 and 36 to the next four entries, but not while level system v2 is on. With v2 a
// document's required_xp adds up to the maximum, so 40 and 2 give 42, while an empty list or the
// totals 0 and -10 leave the entry as it was. A short table is not extended: 5 becomes 38.
INSTANTIATE_TEST_SUITE_P(Cases, TuningInitMaxStars,
    ::testing::Values(MaxStarsCase { "defaults", json::object(), kScene, { 200, 111, 222, 333, 444, 555 } },
        MaxStarsCase {
            "two zones", json { { "B_REST1_HAS_TWO_ZONES", true } }, kScene, { 100, 111, 222, 333, 444, 555 } },
        MaxStarsCase { "two zones with decoration choice",
            json { { "B_REST1_HAS_TWO_ZONES", true }, { "B_DECORATION_UPGRADES_CHOICE_ENABLE", true } }, kScene,
            { 133, 111, 222, 333, 444, 555 } },
        MaxStarsCase { "decorations in every restaurant", json { { "B_DECORATION_UPGRADES_ALL_RESTAURANTS", true } },
            kScene, { 200, 144, 246, 357, 480, 555 } },
        MaxStarsCase { "level system v2 with the built-in document", json { { kV2, true } }, kScene,
            { 273, 111, 222, 333, 444, 555 } },
        MaxStarsCase { "level system v2 with decorations in restaurant 1",
            json { { kV2, true }, { "B_DECORATION_UPGRADES_CHOICE_ENABLE", true },
                { "B_DECORATION_UPGRADES_ALL_RESTAURANTS", true } },
            kScene, { 306, 111, 222, 333, 444, 555 } },
        MaxStarsCase { "level system v2 keeps entries without a usable last threshold",
            json { { kV2, true },
                { "S_LEVEL_SYSTEM_JSON",
                    R"({"rest1": {"required_xp": []}, "rest2": {"required_xp": [0, 0]},
                        "rest3": {"required_xp": [10, -20]}, "rest4": {"required_xp": [40, 2]}})" } },
            kScene, { 200, 111, 222, 42, 444, 555 } },
        MaxStarsCase { "level system v2 with a broken document", json { { kV2, true }, { "S_LEVEL_SYSTEM_JSON", "{" } },
            kScene, { 200, 111, 222, 333, 444, 555 } },
        MaxStarsCase { "a short table in the scene", json { { "B_DECORATION_UPGRADES_ALL_RESTAURANTS", true } },
            { 5, 5 }, { 200, 38 } }),
    [](const ::testing::TestParamInfo<MaxStarsCase>& param) {
        // The test framework allows only letters, digits and underscores in these names, so "two
        // zones" becomes two_zones. Case names must still differ after this replacement, since
        // duplicates are rejected.
        std::string name = param.param.name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

// Whatever the level document looks like, the start must finish and raise its event exactly once,
// or everything waiting for OnInitialized would hang.
TEST_F(TuningTest, InitAlwaysEndsInitializedWhateverTheDocument)
{
    struct Case {
        const char* name;
        json document;
        bool hasRestaurant1;
        int maxStars1;
    };
    // There are three outcomes. Text or a number that yields no restaurant object leaves v2
    // inactive, with a maximum of 200. A rest1 object with unusable members makes v2 active but
    // empty, again with 200. A value that cannot be read as text, here an array, counts as absent,
    // so the built-in document applies with 273.
    const Case cases[] = {
        { "not JSON", "not json", false, 200 },
        { "an array at the root", "[1, 2, 3]", false, 200 },
        { "members that are not objects", R"({"rest1": 5, "rest2": "x", "rest3": null, "rest4": []})", false, 200 },
        { "members of the wrong kinds",
            R"({"rest1": {"required_xp": "lots", "granted_xp": [1], "levelup_reward": {}, "battle_pass_reward": 3}})",
            true, 200 },
        { "nested too deep", std::string(200, '[') + std::string(200, ']'), false, 200 },
        { "a number", 12, false, 200 },
        { "not text at all, so the built-in document", json::array({ 1, 2 }), true, 273 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world is destroyed before the new one is built. A plain assignment would
        // construct the new world while the old one and its managers still existed.
        world.reset();
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(remote->SetValues(json { { kV2, true }, { "S_LEVEL_SYSTEM_JSON", c.document } }));
        int raised = 0;
        game::PlayerPrefsManager& facade = Facade();
        // Added by hand, not through the Tuning helper, because with a ready store the helper
        // gives back a manager that has already started. The handler must be in place before the
        // step that runs the start, or the event would be missed.
        RemoteConfigManager& tuning = W().CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
        tuning.OnInitialized.SubscribeForever([&] { ++raised; });
        W().Step();
        EXPECT_TRUE(tuning.Initialized());
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(facade.areasMaxProgress[0], c.maxStars1);
        EXPECT_EQ(tuning.LevelSystemV2IsActiveInCurrentArea(), c.hasRestaurant1);
        // True only for the case with members of the wrong kinds: the restaurant is there but its
        // threshold list is empty, and the queries on it must answer 0 instead of indexing into
        // nothing.
        if (c.hasRestaurant1 && c.maxStars1 == 200) {
            EXPECT_TRUE(tuning.CurrentAreaLevelSystem()->requiredXP.empty());
            EXPECT_EQ(tuning.GetNextRequiredStars(), 0);
            EXPECT_EQ(tuning.GetBlockStar(static_cast<int>(game::BlockType::NormalTable)), 0);
        }
    }
}

// One start of the manager: the chosen system, the saved state it finds and the cooldown it should
// settle on.
struct CooldownCase {
    // 2 picks the cooldown by session and 1 by days since the first start. The other values tried,
    // 0 and 3, use the plain I_INTERSTITIAL_COOLDOWN.
    int evoSystem;
    // The number saved before this start. The start raises it by one, but the cooldown is chosen
    // from the old number.
    int sessionNo;
    const char* firstStart; // The saved first-start date; today is 2026-01-01.
    int cooldown;
};

TEST_F(TuningTest, InterstitialCooldownBySessionOrByDay)
{
    // Each value is different and hints at its key, so a wrong result shows which entry was read
    // instead.
    const json schedule {
        { "I_INTERSTITIAL_COOLDOWN", 77 },
        { "I_EVO_IS_COOLDOWN_SESSION_ONE", 11 },
        { "I_EVO_IS_COOLDOWN_SESSION_TWO", 22 },
        { "I_EVO_IS_COOLDOWN_SESSION_FIVE", 55 },
        { "I_EVO_IS_COOLDOWN_SESSION_TEN", 100 },
        { "I_EVO_IS_COOLDOWN_DAY_ZERO", 1000 },
        { "I_EVO_IS_COOLDOWN_DAY_ONE", 1001 },
        { "I_EVO_IS_COOLDOWN_DAY_THREE", 1003 },
        { "I_EVO_IS_COOLDOWN_DAY_SEVEN", 1007 },
    };
    // By session, 1 has its own entry, 2 to 4 use the second, 5 to 9 the fifth, and 10 as well as
    // 0 and -1 use the tenth. By day, 0 has its own entry, days 1 and 2 use day one, days 3 and 6
    // use day three, and day 7 uses day seven. A first start of 2026-01-02 lies in the future,
    // which makes the day -1, and that also ends up at day seven.
    const CooldownCase cases[] = {
        { 2, 0, "2026-01-01", 100 },
        { 2, 1, "2026-01-01", 11 },
        { 2, 2, "2026-01-01", 22 },
        { 2, 4, "2026-01-01", 22 },
        { 2, 5, "2026-01-01", 55 },
        { 2, 9, "2026-01-01", 55 },
        { 2, 10, "2026-01-01", 100 },
        { 2, -1, "2026-01-01", 100 },
        { 1, 3, "2026-01-01", 1000 },
        { 1, 3, "2025-12-31", 1001 },
        { 1, 3, "2025-12-30", 1001 },
        { 1, 3, "2025-12-29", 1003 },
        { 1, 3, "2025-12-26", 1003 },
        { 1, 3, "2025-12-25", 1007 },
        { 1, 3, "2026-01-02", 1007 },
        { 0, 3, "2025-12-31", 77 },
        { 3, 1, "2025-12-31", 77 },
    };
    for (const CooldownCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
            << "system " << c.evoSystem << ", session " << c.sessionNo << ", first start " << c.firstStart);
        // Each row needs a new manager, since the session number is read and raised at its start.
        // The store and the preferences outlive the world.
        world.reset();
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(remote->SetValues(schedule));
        SetRemote("I_EVO_IS_SYSTEM", c.evoSystem);
        // The saved state must be written before Tuning creates the manager, which reads it while
        // starting.
        prefs->SetInt("SessionNO", c.sessionNo);
        prefs->SetString("D0Date", std::string(c.firstStart) + "T00:00:00.0000000Z");
        RemoteConfigManager& tuning = Tuning();
        EXPECT_EQ(tuning.ISCooldown(), c.cooldown);
    }
}

// Shows the consequence of choosing from the old number: a first launch finds no saved session,
// which counts as 0 and so gets the tenth-session value 300. It saves 1, and the second launch
// finds that and gets 45.
TEST_F(TuningTest, TheFirstLaunchUsesTheLastSessionCooldownAndTheSecondTheFirst)
{
    SetRemote("I_EVO_IS_SYSTEM", 2);
    SetRemote("I_EVO_IS_COOLDOWN_SESSION_ONE", 45);
    SetRemote("I_EVO_IS_COOLDOWN_SESSION_TEN", 300);
    EXPECT_EQ(Tuning().ISCooldown(), 300);
    // The fallback of -1 cannot be mistaken for a session number, so the check also proves that
    // the key was written.
    EXPECT_EQ(prefs->GetInt("SessionNO", -1), 1);

    // A new world over the same preferences plays the part of the next launch.
    world.reset();
    world = std::make_unique<engine::World>();
    EXPECT_EQ(Tuning().ISCooldown(), 45);
    EXPECT_EQ(prefs->GetInt("SessionNO", -1), 2);
}

// Without a facade the day number is 0, not an error, so it can be asked for early. Afterwards it
// is the count of days from the saved first-start date to the clock's present moment.
TEST_F(TuningTest, RetentionDayNumberComesFromTheFirstStartDate)
{
    EXPECT_EQ(RCM::GetUserRetentionDayNumber(), 0) << "no facade yet";
    Facade();
    RunFor(0.05); // The facade's start writes today as the first-start date.
    EXPECT_EQ(RCM::GetUserRetentionDayNumber(), 0);
    // Four days and one hour after the start moment. The extra hour does not count as a further
    // day, so the result is 4.
    engine::Clock::Set(testing_support::WorldTest::kStartMoment + 4 * 86400 + 3600);
    EXPECT_EQ(RCM::GetUserRetentionDayNumber(), 4);
}

// The whole path with both managers loaded from scene data instead of being made by the fixture's
// helpers.
TEST_F(TuningTest, TheFirstSceneSetsTheMaximumStarsAndTheTuningRewritesThem)
{
    SetRemote("B_DECORATION_UPGRADES_ALL_RESTAURANTS", true);
    // Both components sit on one object, and the facade's table comes from the scene. It is the
    // start of RemoteConfigManager that must work on these numbers, not on defaults in the code.
    const json scene = json::parse(R"({"objects": [
        {"name": "Services", "components": [
            {"type": "PlayerPrefsManager", "areasMaxProgress": [200, 100, 150, 160, 170, 180]},
            {"type": "RemoteConfigManager"}]}]})");
    ASSERT_TRUE(engine::BuildScene(W(), scene, "first.json", nullptr));
    // A single step has to be enough for both components to start and for the table to be
    // rewritten, since the store is already ready.
    W().Step();
    ASSERT_NE(game::PlayerPrefsManager::Instance.Get(), nullptr);
    ASSERT_NE(RemoteConfigManager::Instance.Get(), nullptr);
    EXPECT_TRUE(RemoteConfigManager::Instance->Initialized());
    // The four middle entries grow by 33, 24, 24 and 36: 100 to 133, 150 to 174, 160 to 184 and
    // 170 to 206. The last entry has no addition and stays at 180.
    EXPECT_EQ(game::PlayerPrefsManager::Instance->areasMaxProgress, (Ints { 200, 133, 174, 184, 206, 180 }));
}

} // namespace
