#pragma once

// The remote variables of the game: one line per variable with its accessor name, its key in the remote store and
// its built-in default, which holds until the store has a remote value for the key. RemoteConfigManager generates
// its accessors from these lists, so each key and default is written here and nowhere else.
//
// Keys carry their type in the prefix: "B_" bool, "I_" int, "F_" double (read as float), "S_" text (integer lists
// and records, see RemoteConfigManager::ConvertStrToIntArray). The level document "S_LEVEL_SYSTEM_JSON" is read once,
// by RemoteConfigManager::Init, and is not listed here.

// Feature switches and ad switches. X(Accessor, "KEY", default)
#define TT_TUNING_BOOLS(X)                                                                                             \
    X(Rest1HasOnly2Zones, "B_REST1_HAS_TWO_ZONES", false)                                                              \
    X(ActiveVIPTables, "B_ACTIVE_VIP_TABLES", true)                                                                    \
    X(ActiveVipTableArea1, "B_ACTIVE_VIP_TABLE_AREA_1", false)                                                         \
    X(ShowTutorialVersion2, "B_SHOW_TUTORIAL_VERSION2", true)                                                          \
    X(ActiveExtraFood, "B_ACTIVE_EXTRA_FOOD", true)                                                                    \
    X(DecorationUpgradesRestaurant1Enable, "B_DECORATION_UPGRADES_CHOICE_ENABLE", false)                               \
    X(DecorationUpgradesAllRestaurantsEnable, "B_DECORATION_UPGRADES_ALL_RESTAURANTS", false)                          \
    X(DaySystemV2Enabled, "B_DAY_SYSTEM_V2_ENABLE", false)                                                             \
    X(BathroomRest1Enable, "B_BATHROOM_REST1_ENABLE", false)                                                           \
    X(HalloweenEventEnable, "B_HALLOWEEN_EVENT_ENABLE", false)                                                         \
    X(EndlessRewardEnable, "B_CHAIN_REWARD_ENABLE", false)                                                             \
    X(QuestEnable, "B_CHAIN_MISSIONS_ENABLE", false)                                                                   \
    X(ActiveQueueSpecialCustomer, "B_ACTIVE_QUEUE_SPECIAL_CUSTOMER", true)                                             \
    X(ActiveTableSpecialCustomer, "B_ACTIVE_TABLE_SPECIAL_CUSTOMER", true)                                             \
    X(ActiveLimitedBuilders, "B_LIMITED_UNLOCKS_ENABLED", false)                                                       \
    X(IsLimitedTrashBinActive, "B_ACTIVE_LIMITED_TRASHBIN", false)                                                     \
    X(UpgradesTutorialEnabled, "B_UPGRADES_TUTORIAL_ENABLED", true)                                                    \
    X(SkinsTutorialEnabled, "B_SKINS_TUTORIAL_ENABLED", true)                                                          \
    X(UseFixedJoystick, "B_USE_FIXED_JOYSTICK", false)                                                                 \
    X(ActiveLevelSystemV2, "B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION", false)                                         \
    X(SagaMapV2Enable, "B_SAGA_MAP_V2_PASSIVE_INCOME_ENABLE", true)                                                    \
    X(ShowIS, "B_SHOW_INTERSTITIAL", true)                                                                             \
    X(ShowBanner, "B_SHOW_BANNER", true)                                                                               \
    X(LimitRV, "B_LIMIT_RV", false)                                                                                    \
    X(ResetISCooldownAfterRV, "B_RESET_INTERSTITIAL_COOLDOWN_AFTER_RV", true)                                          \
    X(ActiveRVHVA, "B_ACTIVE_RV_HVA", false)                                                                           \
    X(ActiveISHVA, "B_ACTIVE_IS_HVA", false)                                                                           \
    X(AnnounceIS, "B_ANNOUNCE_IS", false)

// Whole numbers: ad pacing in seconds, HUD triggers, base values and steps of the upgrade tracks, timings.
#define TT_TUNING_INTS(X)                                                                                              \
    X(ISCooldownWhenRvIsLimited, "I_INTERSTITIAL_COOLDOWN_WHEN_RV_IS_LIMITED", 180)                                    \
    X(ISFirstTrigger, "I_INTERSTITIAL_FIRST_TRIGGER", 1200)                                                            \
    X(MinISDelay, "I_MIN_INTERSTITIAL_DELAY", 30)                                                                      \
    X(MinISDelayAfterSessionStart, "I_MIN_INTERSTITIAL_AFTER_SESSION_START", 30)                                       \
    X(MaxRVsInARow, "I_MAX_RV_IN_A_ROW", 3)                                                                            \
    X(RVCooldown, "I_RV_COOLDOWN", 120)                                                                                \
    X(RVTimer, "I_RV_TIMER", 200)                                                                                      \
    X(ShowBannerAtSessionX, "I_SHOW_BANNER_AT_SESSION_X", 0)                                                           \
    X(ShowBannerAfterXSeconds, "I_SHOW_BANNER_AFTER_X_SECONDS", 0)                                                     \
    X(EvoISSystem, "I_EVO_IS_SYSTEM", 0)                                                                               \
    X(EvoIsCooldownSession1, "I_EVO_IS_COOLDOWN_SESSION_ONE", 180)                                                     \
    X(EvoIsCooldownSession2, "I_EVO_IS_COOLDOWN_SESSION_TWO", 180)                                                     \
    X(EvoIsCooldownSession5, "I_EVO_IS_COOLDOWN_SESSION_FIVE", 180)                                                    \
    X(EvoIsCooldownSession10, "I_EVO_IS_COOLDOWN_SESSION_TEN", 180)                                                    \
    X(EvoISCooldownDay0, "I_EVO_IS_COOLDOWN_DAY_ZERO", 180)                                                            \
    X(EvoISCooldownDay1, "I_EVO_IS_COOLDOWN_DAY_ONE", 180)                                                             \
    X(EvoISCooldownDay3, "I_EVO_IS_COOLDOWN_DAY_THREE", 180)                                                           \
    X(EvoISCooldownDay7, "I_EVO_IS_COOLDOWN_DAY_SEVEN", 180)                                                           \
    X(RateUsFirstTrigger, "I_RATE_US_FIRST_TRIGGER", 300)                                                              \
    X(RateUsSecondTrigger, "I_RATE_US_SECOND_TRIGGER", 1200)                                                           \
    X(PlayerBaseStack, "I_PLAYER_BASE_CAPACITY", 3)                                                                    \
    X(PlayerUpgradeStackFactor, "I_PLAYER_UPGRADE_CAPACITY_FACTOR", 2)                                                 \
    X(R1PlayerBaseProfit, "I_REST1_PLAYER_BASE_PROFIT", 0)                                                             \
    X(R1PlayerUpgradeProfitFactor, "I_REST1_PLAYER_UPGRADE_PROFIT_FACTOR", 1)                                          \
    X(CleanerBaseStack, "I_CLEANER_BASE_CAPACITY", 2)                                                                  \
    X(CleanerUpgradeStackFactor, "I_CLEANER_UPGRADE_CAPACITY_FACTOR", 1)                                               \
    X(R1CustomerBaseProfit, "I_REST1_CUSTOMER_BASE_PROFIT", 8)                                                         \
    X(R1CustomerUpgradeProfitFactor, "I_REST1_CUSTOMER_UPGRADE_PROFIT_FACTOR", 2)                                      \
    X(TrashBinInitialCapacity, "I_TRASHBIN_INITIAL_CAPACITY", 50)                                                      \
    X(TrashBinCapacityUpgradeFactor, "I_TRASHBIN_CAPACITY_UPGRADE_FACTOR", 25)                                         \
    X(TrashBinExtraCapacityForRest1Zone1, "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE1", 300)                            \
    X(TrashBinExtraCapacityForRest1Zone2, "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE2", 100)                            \
    X(TrashBinExtraCapacityForRest1Zone3, "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE3", 0)                              \
    X(TrashBinExtraCapacityForRest1Zone4, "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE4", 0)                              \
    X(TrashBinExtraCapacityForRest1Zone5, "I_TRASHBIN_EXTRA_CAPACITY_FOR_REST1_ZONE5", 0)                              \
    X(CleanBotBaseActiveTime, "I_CLEAN_BOT_BASE_ACTIVE_TIME", 240)                                                     \
    X(CleanBotActiveTimeFactor, "I_CLEAN_BOT_ACTIVE_TIME_FACTOR", 60)                                                  \
    X(ExtraFoodBaseCapacity, "I_EXTRA_FOOD_BASE_CAPACITY", 0)                                                          \
    X(ExtraFoodUpgradeCapacityFactor, "I_EXTRA_FOOD_UPGRADE_CAPACITY_FACTOR", 1)                                       \
    X(ExtraFoodMaxRequest, "I_EXTRA_FOOD_MAX_REQUEST", 5)                                                              \
    X(ExtraFoodFirstTrigger, "I_EXTRA_FOOD_FIRST_TRIGGER", 300)                                                        \
    X(NightDuration, "I_NIGHT_DURATION", 90)                                                                           \
    X(TablesToBeCleanedAtNight, "I_TABLES_TO_BE_CLEANED_AT_NIGHT", 5)                                                  \
    X(DeliveryCustomerInterval, "I_DELIVERY_CUSTOMER_COOLDOWN", 420)                                                   \
    X(DeliveryCustomerWaitTime, "I_DELIVERY_CUSTOMER_WAIT_TIME", 240)                                                  \
    X(FeverModeBarDecreaseSpeed, "I_FEVER_MODE_BAR_DECREASE_SPEED", 20)                                                \
    X(FeverModeActiveTime, "I_FEVER_MODE_ACTIVE_TIME", 60)                                                             \
    X(FeverModeCleanTableTreshold, "I_FEVER_MODE_CLEAN_TABLE_THRESHOLD", 4)                                            \
    X(AvailableBuilders, "I_UNLOCKS_AVAILABLE", 3)                                                                     \
    X(LockedBuilders, "I_UNLOCKS_LOCKED", 2)                                                                           \
    X(RVBuilders, "I_UNLOCKS_RV_AVAILABLE", 1)                                                                         \
    X(ProgressToUnlockNextRestaurant, "I_PROGRESS_TO_UNLOCK_NEXT_RESTAURANT", 85)

// Whole numbers read only through a computed accessor (ISCooldown, RewardedIS, GetIncomeMultiplier).
#define TT_TUNING_COMPUTED_INTS(X)                                                                                     \
    X(InterstitialCooldown, "I_INTERSTITIAL_COOLDOWN", 180)                                                            \
    X(RewardedIs, "I_REWARDED_IS", 0)                                                                                  \
    X(Rest2IncomeMultiplier, "I_REST2_INCOME_MULTIPLIER", 5)                                                           \
    X(Rest3IncomeMultiplier, "I_REST3_INCOME_MULTIPLIER", 20)                                                          \
    X(Rest4IncomeMultiplier, "I_REST4_INCOME_MULTIPLIER", 100)                                                         \
    X(Rest5IncomeMultiplier, "I_REST5_INCOME_MULTIPLIER", 500)

// Doubles in the store, narrowed to float by the accessor.
#define TT_TUNING_FLOATS(X)                                                                                            \
    X(PlayerBaseSpeed, "F_PLAYER_BASE_SPEED", 3.5)                                                                     \
    X(PlayerUpgradeSpeedFactor, "F_PLAYER_UPGRADE_SPEED_FACTOR", 0.6)                                                  \
    X(PlayerBaseWashTime, "F_PLAYER_BASE_WASH_TIME", 3.0)                                                              \
    X(PlayerUpgradeWashTimeFactor, "F_PLAYER_UPGRADE_WASH_TIME_FACTOR", 0.4)                                           \
    X(CleanerBaseSpeed, "F_CLEANER_BASE_SPEED", 1.0)                                                                   \
    X(CleanerUpgradeSpeedFactor, "F_CLEANER_UPGRADE_SPEED_FACTOR", 0.15)                                               \
    X(CleanerBaseWashTime, "F_CLEANER_BASE_WASH_TIME", 4.0)                                                            \
    X(CleanerUpgradeWashTimeFactor, "F_CLEANER_UPGRADE_WASH_TIME_FACTOR", 0.2)                                         \
    X(R1CleanerBaseProfit, "F_REST1_CLEANER_BASE_PROFIT", 0.0)                                                         \
    X(R1CleanerUpgradeProfitFactor, "F_REST1_CLEANER_UPGRADE_PROFIT_FACTOR", 0.2)                                      \
    X(CustomerBaseSpeed, "F_CUSTOMER_BASE_SPEED", 2.8)                                                                 \
    X(CustomerUpgradeSpeedFactor, "F_CUSTOMER_UPGRADE_SPEED_FACTOR", 0.2)                                              \
    X(TrashBinInitialDisposeTime, "F_TRASHBIN_INITIAL_DISPOSE_TIME", 36.0)                                             \
    X(TrashBinDisposeUpgradeFactor, "F_TRASHBIN_DISPOSE_TIME_UPGRADE_FACTOR", -2.0)                                    \
    X(CleanBotBaseRange, "F_CLEAN_BOT_BASE_RANGE", 2.5)                                                                \
    X(CleanBotRangeFactor, "F_CLEAN_BOT_RANGE_FACTOR", 0.5)                                                            \
    X(CleanBotAutoBaseSpeed, "F_CLEAN_BOT_AUTO_BASE_SPEED", 0.9)                                                       \
    X(CleanBotAutoSpeedFactor, "F_CLEAN_BOT_AUTO_SPEED_FACTOR", 0.1)                                                   \
    X(CleanBotManualBaseSpeedMultiplier, "F_CLEAN_BOT_MANUAL_BASE_SPEED", 0.9)                                         \
    X(CleanBotManualSpeedFactor, "F_CLEAN_BOT_MANUAL_SPEED_FACTOR", 0.15)                                              \
    X(ExtraFoodBaseGenerateTime, "F_EXTRA_FOOD_BASE_GENERATE_TIME", 3.6)                                               \
    X(ExtraFoodUpgradeSpeedFactor, "F_EXTRA_FOOD_UPGRADE_SPEED_FACTOR", 0.6)                                           \
    X(TablesCostMultiplier, "F_TABLES_COST_MULTIPLIER", 1.0)                                                           \
    X(CleanersCostMultiplier, "F_CLEANERS_COST_MULTIPLIER", 1.0)                                                       \
    X(CameraZoom, "F_CAMERA_ZOOM", 1.0)

// Integer lists: interval lists (entry n for the n-th time, the last repeating) and the price lists of
// every upgrade track and producer, the trash bins and the free-money values. A list that yields no integer reads as
// its default. (The fifth free-money value of restaurant 5 is 500000, so the list rises like every other one.)
#define TT_TUNING_LISTS(X)                                                                                             \
    X(DayIntervals, "S_DAY_COOLDOWN", "900;900;720")                                                                   \
    X(DustyFloorIntervals, "S_DUSTY_FLOOR_COOLDOWN", "600;900")                                                        \
    X(BarCleanerRequestInterval, "S_BAR_CLEANER_REQUEST_COOLDOWN", "500;500")                                          \
    X(QueueSpecialCustomerCooldown, "S_QUEUE_SPECIAL_CUSTOMER_COOLDOWN", "1200;400;")                                  \
    X(TableSpecialCustomerCooldown, "S_TABLE_SPECIAL_CUSTOMER_COOLDOWN", "1400;400;")                                  \
    X(CleanBotActiveTime, "S_CLEAN_BOT_ACTIVE_TIME", "300;480;600;720;900")                                            \
    X(R1PlayerStackCost, "S_REST1_PLAYER_CAPACITY_COST", "0;200;300;400;600;800;1000;1500;2500;3500;5000;10000")       \
    X(R2PlayerStackCost, "S_REST2_PLAYER_CAPACITY_COST",                                                               \
        "300;500;1000;2000;3000;4000;5000;7500;12500;17500;25000;50000")                                               \
    X(R3PlayerStackCost, "S_REST3_PLAYER_CAPACITY_COST",                                                               \
        "1200;2000;4000;8000;12000;16000;20000;30000;50000;70000;100000;200000")                                       \
    X(R4PlayerStackCost, "S_REST4_PLAYER_CAPACITY_COST",                                                               \
        "6000;10000;20000;40000;60000;80000;100000;150000;250000;350000;500000;1000000")                               \
    X(R5PlayerStackCost, "S_REST5_PLAYER_CAPACITY_COST",                                                               \
        "30000;50000;100000;200000;300000;400000;500000;750000;1250000;1750000;2500000;5000000")                       \
    X(R1PlayerSpeedCost, "S_REST1_PLAYER_SPEED_COST", "400;1000;2500;5000;10000;20000")                                \
    X(R2PlayerSpeedCost, "S_REST2_PLAYER_SPEED_COST", "1000;4000;10000;25000;50000;100000")                            \
    X(R3PlayerSpeedCost, "S_REST3_PLAYER_SPEED_COST", "4000;16000;40000;100000;200000;400000")                         \
    X(R4PlayerSpeedCost, "S_REST4_PLAYER_SPEED_COST", "20000;80000;200000;500000;1000000;2000000")                     \
    X(R5PlayerSpeedCost, "S_REST5_PLAYER_SPEED_COST", "100000;400000;1000000;2500000;5000000;10000000")                \
    X(R1PlayerProfitCost, "S_REST1_PLAYER_PROFIT_COST", "200;400;800;2000;4000;8000;10000;15000;25000")                \
    X(R2PlayerProfitCost, "S_REST2_PLAYER_PROFIT_COST", "500;2000;4000;10000;20000;40000;50000;75000;125000")          \
    X(R3PlayerProfitCost, "S_REST3_PLAYER_PROFIT_COST", "2000;8000;16000;40000;80000;160000;200000;300000;500000")     \
    X(R4PlayerProfitCost, "S_REST4_PLAYER_PROFIT_COST",                                                                \
        "10000;40000;80000;200000;400000;800000;1000000;1500000;2500000")                                              \
    X(R5PlayerProfitCost, "S_REST5_PLAYER_PROFIT_COST",                                                                \
        "50000;200000;400000;1000000;2000000;4000000;5000000;7500000;12500000")                                        \
    X(R1PlayerWashCost, "S_REST1_PLAYER_WASH_COST", "200;400;800;2000;4000")                                           \
    X(R2PlayerWashCost, "S_REST2_PLAYER_WASH_COST", "500;2000;4000;10000;20000")                                       \
    X(R3PlayerWashCost, "S_REST3_PLAYER_WASH_COST", "2000;8000;16000;40000;80000")                                     \
    X(R4PlayerWashCost, "S_REST4_PLAYER_WASH_COST", "10000;40000;80000;200000;400000")                                 \
    X(R5PlayerWashCost, "S_REST5_PLAYER_WASH_COST", "50000;200000;400000;1000000;2000000")                             \
    X(R1CleanerStackCost, "S_REST1_CLEANER_CAPACITY_COST", "200;300;400;800;1200;2000;3000;5000;8000")                 \
    X(R2CleanerStackCost, "S_REST2_CLEANER_CAPACITY_COST", "600;900;1600;3200;4800;8000;12000;15000;20000")            \
    X(R3CleanerStackCost, "S_REST3_CLEANER_CAPACITY_COST", "1800;2700;6400;12800;19200;32000;48000;60000;80000")       \
    X(R4CleanerStackCost, "S_REST4_CLEANER_CAPACITY_COST", "5400;8100;25600;64000;96000;160000;240000;300000;400000")  \
    X(R5CleanerStackCost, "S_REST5_CLEANER_CAPACITY_COST",                                                             \
        "27000;40500;128000;320000;480000;800000;1200000;1500000;2000000")                                             \
    X(R1CleanerSpeedCost, "S_REST1_CLEANER_SPEED_COST", "200;300;400;800;1200;2000;3000;5000;8000")                    \
    X(R2CleanerSpeedCost, "S_REST2_CLEANER_SPEED_COST", "600;900;1600;3200;4800;8000;12000;15000;20000")               \
    X(R3CleanerSpeedCost, "S_REST3_CLEANER_SPEED_COST", "1800;2700;6400;12800;19200;32000;48000;60000;80000")          \
    X(R4CleanerSpeedCost, "S_REST4_CLEANER_SPEED_COST", "5400;8100;25600;64000;96000;160000;240000;300000;400000")     \
    X(R5CleanerSpeedCost, "S_REST5_CLEANER_SPEED_COST",                                                                \
        "27000;40500;128000;320000;480000;800000;1200000;1500000;2000000")                                             \
    X(R1CleanerProfitCost, "S_REST1_CLEANER_PROFIT_COST", "200;400;2000;8000;15000")                                   \
    X(R2CleanerProfitCost, "S_REST2_CLEANER_PROFIT_COST", "500;2000;10000;40000;75000")                                \
    X(R3CleanerProfitCost, "S_REST3_CLEANER_PROFIT_COST", "2000;8000;40000;160000;300000")                             \
    X(R4CleanerProfitCost, "S_REST4_CLEANER_PROFIT_COST", "10000;40000;200000;800000;1500000")                         \
    X(R5CleanerProfitCost, "S_REST5_CLEANER_PROFIT_COST", "50000;200000;1000000;4000000;7500000")                      \
    X(R1CleanerWashCost, "S_REST1_CLEANER_WASH_COST", "200;300;400;800;1200;2000;3000;5000;8000")                      \
    X(R2CleanerWashCost, "S_REST2_CLEANER_WASH_COST", "600;900;1600;3200;4800;8000;12000;15000;20000")                 \
    X(R3CleanerWashCost, "S_REST3_CLEANER_WASH_COST", "1800;2700;6400;12800;19200;32000;48000;60000;80000")            \
    X(R4CleanerWashCost, "S_REST4_CLEANER_WASH_COST", "5400;8100;25600;64000;96000;160000;240000;300000;400000")       \
    X(R5CleanerWashCost, "S_REST5_CLEANER_WASH_COST",                                                                  \
        "27000;40500;128000;320000;480000;800000;1200000;1500000;2000000")                                             \
    X(R1CustomerSpeedCost, "S_REST1_CUSTOMER_SPEED_COST", "1000;5000;10000;20000;40000")                               \
    X(R2CustomerSpeedCost, "S_REST2_CUSTOMER_SPEED_COST", "5000;25000;50000;100000;200000")                            \
    X(R3CustomerSpeedCost, "S_REST3_CUSTOMER_SPEED_COST", "20000;100000;200000;400000;800000")                         \
    X(R4CustomerSpeedCost, "S_REST4_CUSTOMER_SPEED_COST", "100000;500000;1000000;2000000;4000000")                     \
    X(R5CustomerSpeedCost, "S_REST5_CUSTOMER_SPEED_COST", "500000;2500000;5000000;10000000;20000000")                  \
    X(R1CustomerProfitCost, "S_REST1_CUSTOMER_PROFIT_COST", "1000;5000;10000;20000;40000")                             \
    X(R2CustomerProfitCost, "S_REST2_CUSTOMER_PROFIT_COST", "5000;25000;50000;100000;200000")                          \
    X(R3CustomerProfitCost, "S_REST3_CUSTOMER_PROFIT_COST", "20000;100000;200000;400000;800000")                       \
    X(R4CustomerProfitCost, "S_REST4_CUSTOMER_PROFIT_COST", "100000;500000;1000000;2000000;4000000")                   \
    X(R5CustomerProfitCost, "S_REST5_CUSTOMER_PROFIT_COST", "500000;2500000;5000000;10000000;20000000")                \
    X(R1CleanBotRangeCost, "S_REST1_CLEANBOT_RANGE_COST", "300;600;1000;1500;2500")                                    \
    X(R2CleanBotRangeCost, "S_REST2_CLEANBOT_RANGE_COST", "1500;3000;5000;8000;15000")                                 \
    X(R3CleanBotRangeCost, "S_REST3_CLEANBOT_RANGE_COST", "6000;12000;20000;32000;60000")                              \
    X(R4CleanBotRangeCost, "S_REST4_CLEANBOT_RANGE_COST", "30000;60000;100000;180000;300000")                          \
    X(R5CleanBotRangeCost, "S_REST5_CLEANBOT_RANGE_COST", "150000;300000;500000;900000;1500000")                       \
    X(R1CleanBotSpeedCost, "S_REST1_CLEANBOT_SPEED_COST", "300;600;1000;1500;2500")                                    \
    X(R2CleanBotSpeedCost, "S_REST2_CLEANBOT_SPEED_COST", "1500;3000;5000;8000;15000")                                 \
    X(R3CleanBotSpeedCost, "S_REST3_CLEANBOT_SPEED_COST", "6000;12000;20000;32000;60000")                              \
    X(R4CleanBotSpeedCost, "S_REST4_CLEANBOT_SPEED_COST", "30000;60000;100000;180000;300000")                          \
    X(R5CleanBotSpeedCost, "S_REST5_CLEANBOT_SPEED_COST", "150000;300000;500000;900000;1500000")                       \
    X(R1CleanBotActiveTimeCost, "S_REST1_CLEANBOT_ACTIVE_TIME_COST", "200;400;800;2000;4000;8000;10000;15000;25000")   \
    X(R2CleanBotActiveTimeCost, "S_REST2_CLEANBOT_ACTIVE_TIME_COST",                                                   \
        "300;500;1000;2000;3000;4000;5000;7500;12500;17500;25000;50000")                                               \
    X(R3CleanBotActiveTimeCost, "S_REST3_CLEANBOT_ACTIVE_TIME_COST",                                                   \
        "1200;2000;4000;8000;12000;16000;20000;30000;50000;70000;100000;200000")                                       \
    X(R4CleanBotActiveTimeCost, "S_REST4_CLEANBOT_ACTIVE_TIME_COST",                                                   \
        "6000;10000;20000;40000;60000;80000;100000;150000;250000;350000;500000;1000000")                               \
    X(R5CleanBotActiveTimeCost, "S_REST5_CLEANBOT_ACTIVE_TIME_COST",                                                   \
        "30000;50000;100000;200000;300000;400000;500000;750000;1250000;1750000;2500000;5000000")                       \
    X(R1SpecialFoodUpgradeCost, "S_REST1_SPECIAL_FOOD_UPGRADE_COST", "300;600;1200;2400")                              \
    X(R2SpecialFoodUpgradeCost, "S_REST2_SPECIAL_FOOD_UPGRADE_COST", "1500;3000;6000;12000")                           \
    X(R3SpecialFoodUpgradeCost, "S_REST3_SPECIAL_FOOD_UPGRADE_COST", "6000;12000;24000;48000")                         \
    X(R4SpecialFoodUpgradeCost, "S_REST4_SPECIAL_FOOD_UPGRADE_COST", "30000;60000;120000;240000")                      \
    X(R5SpecialFoodUpgradeCost, "S_REST5_SPECIAL_FOOD_UPGRADE_COST", "150000;300000;600000;1200000")                   \
    X(R1BarCleanerUpgradeCost, "S_REST1_BAR_CLEANER_UPGRADE_COST", "600;1200;2400;4800")                               \
    X(R2SodaMachineUpgradeStackCost, "S_REST2_EXTRA_FOOD_UPGRADE_CAPACITY_COST", "1500;3000;5000;8000;15000")          \
    X(R3FrenchFriesMachineUpgradeStackCost, "S_REST3_EXTRA_FOOD_UPGRADE_CAPACITY_COST",                                \
        "6000;12000;20000;32000;60000")                                                                                \
    X(R4DonutMachineUpgradeStackCost, "S_REST4_EXTRA_FOOD_UPGRADE_CAPACITY_COST", "30000;60000;100000;180000;300000")  \
    X(R5SaladMachineUpgradeStackCost, "S_REST5_EXTRA_FOOD_UPGRADE_CAPACITY_COST",                                      \
        "150000;300000;500000;900000;1500000")                                                                         \
    X(R2SodaMachineUpgradeSpeedCost, "S_REST2_EXTRA_FOOD_UPGRADE_SPEED_COST", "1500;3000;5000;8000;15000")             \
    X(R3FrenshFriesMachineUpgradeSpeedCost, "S_REST3_EXTRA_FOOD_UPGRADE_SPEED_COST", "6000;12000;20000;32000;60000")   \
    X(R4DonutMachineUpgradeSpeedCost, "S_REST4_EXTRA_FOOD_UPGRADE_SPEED_COST", "30000;60000;100000;180000;300000")     \
    X(R5SaladMachineUpgradeSpeedCost, "S_REST5_EXTRA_FOOD_UPGRADE_SPEED_COST", "150000;300000;500000;900000;1500000")  \
    X(R1FreeMoneyValues, "S_MONEY_BOOSTER_FOR_REST1",                                                                  \
        "300;600;900;1200;1500;1800;2200;2600;3000;3500;4000;4500;5000;5500;6000;6800;7500;8200;9000;10000;10000")     \
    X(R2FreeMoneyValues, "S_MONEY_BOOSTER_FOR_REST2",                                                                  \
        "1500;3000;4000;5000;6000;7500;9000;10500;12000;13500;15000;16500;18000;20000;22000;26000;30000;35000;"        \
        "40000;40000;40000")                                                                                           \
    X(R3FreeMoneyValues, "S_MONEY_BOOSTER_FOR_REST3",                                                                  \
        "6000;10000;15000;18000;22000;26000;30000;34000;38000;42000;45000;50000;55000;60000;65000;70000;75000;"        \
        "82000;90000;100000;100000")                                                                                   \
    X(R4FreeMoneyValues, "S_MONEY_BOOSTER_FOR_REST4",                                                                  \
        "30000;50000;80000;90000;100000;125000;150000;175000;200000;250000;300000;350000;400000;450000;500000;"        \
        "550000;600000;680000;750000;750000;750000")                                                                   \
    X(R5FreeMoneyValues, "S_MONEY_BOOSTER_FOR_REST5",                                                                  \
        "150000;250000;400000;450000;500000;625000;750000;875000;1000000;1250000;1500000;2000000;2500000;3500000;"     \
        "4000000;4500000;5000000;5500000;6000000;6000000;6000000")                                                     \
    X(TrashBinUpgradeCapacityCost, "S_TRASHBIN_CAPACITY_UPGRADE_COST", "200;400;800;2000;4000;8000;10000;15000;25000") \
    X(TrashBinUpgradeDisposeTimeCost, "S_TRASHBIN_DISPOSE_TIME_UPGRADE_COST",                                          \
        "200;400;800;2000;4000;8000;10000;15000;25000")

// Records: integer lists read by position through the items below.
#define TT_TUNING_RECORDS(X)                                                                                           \
    X(SpeedBoosterConfiguration, "S_SPEED_BOOSTER_CONFIGURATION", "240;0;80;30;3;180")                                 \
    X(CapacityBoosterConfiguration, "S_CAPACITY_BOOSTER_CONFIGURATION", "180;0;90;30;3;200")                           \
    X(MoneyBoosterConfiguration, "S_MONEY_BOOSTER_CONFIGURATION", "200;0;70;30;0")                                     \
    X(ChainRewardStartFromRestaurantXAreaY, "S_CHAIN_REWARD_START_FROM_RESTAURANT_X_AREA_Y", "1;1")                    \
    X(ChainMissionsStartFromRestaurantXAreaY, "S_CHAIN_MISSIONS_START_FROM_RESTAURANT_X_AREA_Y", "1;2")

// Items of the records. X(Accessor, Record, position, form): Item returns the integer, Flag whether it is
// not 0, Minutes the integer times 60 (minutes in the record, seconds to the caller).
#define TT_TUNING_RECORD_ITEMS(X)                                                                                      \
    X(SpeedBoosterFirstIntroduction, SpeedBoosterConfiguration, 0, Item)                                               \
    X(SpeedBoosterFirstTimeFree, SpeedBoosterConfiguration, 1, Flag)                                                   \
    X(SpeedBoosterInterval, SpeedBoosterConfiguration, 2, Item)                                                        \
    X(SpeedBoosterSuggestedTime, SpeedBoosterConfiguration, 3, Item)                                                   \
    X(SpeedBoosterDuration, SpeedBoosterConfiguration, 4, Minutes)                                                     \
    X(SpeedBoosterAmount, SpeedBoosterConfiguration, 5, Item)                                                          \
    X(CapacityBoosterFirstIntroduction, CapacityBoosterConfiguration, 0, Item)                                         \
    X(CapacityBoosterFirstTimeFree, CapacityBoosterConfiguration, 1, Flag)                                             \
    X(CapacityBoosterInterval, CapacityBoosterConfiguration, 2, Item)                                                  \
    X(CapacityBoosterSuggestedTime, CapacityBoosterConfiguration, 3, Item)                                             \
    X(CapacityBoosterDuration, CapacityBoosterConfiguration, 4, Minutes)                                               \
    X(CapacityBoosterAmount, CapacityBoosterConfiguration, 5, Item)                                                    \
    X(FreeMoneyFirstIntroduction, MoneyBoosterConfiguration, 0, Item)                                                  \
    X(FreeMoneyFirstTimeFree, MoneyBoosterConfiguration, 1, Flag)                                                      \
    X(FreeMoneyInterval, MoneyBoosterConfiguration, 2, Item)                                                           \
    X(FreeMoneySuggestedTime, MoneyBoosterConfiguration, 3, Item)                                                      \
    X(FreeMoneySpawanOnMoneySpent, MoneyBoosterConfiguration, 4, Flag)                                                 \
    X(EndlessRewardRestaurantStart, ChainRewardStartFromRestaurantXAreaY, 0, Item)                                     \
    X(EndlessRewardZoneStart, ChainRewardStartFromRestaurantXAreaY, 1, Item)                                           \
    X(QuestRestaurantStart, ChainMissionsStartFromRestaurantXAreaY, 0, Item)                                           \
    X(QuestZoneStart, ChainMissionsStartFromRestaurantXAreaY, 1, Item)
