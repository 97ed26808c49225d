#pragma once

// The settings that the stand-alone remote-configuration fetch keeps, one line each, in the order a reply is walked:
// X(Kind, Accessor, "reply key", "saved key", default). The reply key is the lower-case name of the live remote
// variable the setting mirrors; its first letters give the kind of its value ("b_", "i_", "f_", "s_"). Saved keys are
// stored keys, misspellings and all: never rename one. A list's default is its stored text.
//
// RemoteConfigManagerManual generates its getters, setters and the reply walk from these lists, so each key and
// default is written here and nowhere else.

// Switches, intervals, speeds and factors.
#define TT_MANUAL_SCALARS(X)                                                                                           \
    X(Bool, Rest1HasOnly2Zones, "b_rest1_has_two_zones", "RC__R1HOTZnz", false)                                        \
    X(Bool, ShowTutorialVersion2, "b_show_tutorial_version2", "RC__TutV2", true)                                       \
    X(Bool, ActiveVIPTables, "b_active_vip_tables", "RC__ActVIPT", true)                                               \
    X(Bool, UseFixedJoystick, "b_use_fixed_joystick", "RC__FixedJS", false)                                            \
    X(Int, RateUsFirstTrigger, "i_rate_us_first_trigger", "RC__RUFT", 300)                                             \
    X(Int, RateUsSecondTrigger, "i_rate_us_second_trigger", "RC__RUST", 1200)                                          \
    X(Bool, ActiveExtraFood, "b_active_extra_food", "RC__AEF", true)                                                   \
    X(Int, ExtraFoodFirstTrigger, "i_extra_food_first_trigger", "RC__EFACD", 360)                                      \
    X(Float, ExtraFoodBaseGenerateTime, "f_extra_food_base_generate_time", "RC__EFBGT", 3.6f)                          \
    X(Float, ExtraFoodUpgradeSpeedFactor, "f_extra_food_upgrade_speed_factor", "RC__EFUSF", 0.6f)                      \
    X(Int, ExtraFoodBaseCapacity, "i_extra_food_base_capacity", "RC__EFBCap", 0)                                       \
    X(Int, ExtraFoodUpgradeCapacityFactor, "i_extra_food_upgrade_capacity_factor", "RC__EFUCF", 1)                     \
    X(Int, ExtraFoodMaxRequest, "i_extra_food_max_request", "RC__EFMR", 5)                                             \
    X(Bool, ActiveRVHVA, "b_active_rv_hva", "RC__ActRVHVA", false)                                                     \
    X(Bool, ActiveISHVA, "b_active_is_hva", "RC__ActISHVA", false)                                                     \
    X(Int, ISCooldown, "i_interstitial_cooldown", "RC__ISCoD", 90)                                                     \
    X(Int, ISFirstTrigger, "i_interstitial_first_trigger", "RC__ISFT", 900)                                            \
    X(Int, MinISDelay, "i_min_interstitial_delay", "RC__MinISD", 30)                                                   \
    X(Bool, ResetISCooldownAfterRV, "b_reset_interstitial_cooldown_after_rv", "RC__RRVCARV", false)                    \
    X(Int, MaxRVsInARow, "i_max_rv_in_a_row", "RC__MaxRVIR", 3)                                                        \
    X(Int, RVCooldown, "i_rv_cooldown", "RC__RVCoolD", 120)                                                            \
    X(Int, RVTimer, "i_rv_timer", "RC__RVTimer", 200)                                                                  \
    X(Bool, LimitRV, "b_limit_rv", "RC__LimitRV", false)                                                               \
    X(Bool, ShowIS, "b_show_interstitial", "RC__ShowIS", true)                                                         \
    X(Bool, ShowBanner, "b_show_banner", "RC__ShowBan", true)                                                          \
    X(List, DayIntervals, "s_day_cooldown", "RC__DI", "1200;900;720")                                                  \
    X(List, DustyFloorIntervals, "s_dusty_floor_cooldown", "RC__DFI", "600;900")                                       \
    X(List, CleanBotActiveTime, "s_clean_bot_active_time", "RC__CBAT", "300;480;600;720;900")                          \
    X(Float, CleanBotBaseRange, "f_clean_bot_base_range", "RC__CBBRange", 2.0f)                                        \
    X(Float, CleanBotAutoBaseSpeed, "f_clean_bot_auto_base_speed", "RC__CBAIBSpd", 0.9f)                               \
    X(Float, CleanBotManualBaseSpeedMultiplier, "f_clean_bot_manual_base_speed", "RC__CBMBSpdMul", 0.9f)               \
    X(Int, CleanBotBaseActiveTime, "i_clean_bot_base_active_time", "RC__CBBAT", 240)                                   \
    X(Float, CleanBotRangeFactor, "f_clean_bot_range_factor", "RC__CBRF", 0.5f)                                        \
    X(Float, CleanBotAutoSpeedFactor, "f_clean_bot_auto_speed_factor", "RC__CBAISF", 0.1f)                             \
    X(Float, CleanBotManualSpeedFactor, "f_clean_bot_manual_speed_factor", "RC__CBMSF", 0.15f)                         \
    X(Int, CleanBotActiveTimeFactor, "i_clean_bot_active_time_factor", "RC__CBATF", 60)                                \
    X(Int, FreeMoneyInterval, "i_free_money_cooldown", "RC__FMI", 83)                                                  \
    X(Int, BoostersInterval, "i_boosters_cooldown", "RC__BI", 89)                                                      \
    X(Int, BoostersActiveTime, "i_boosters_active_time", "RC__BAT", 180)                                               \
    X(Float, TablesCostMultiplier, "f_tables_cost_multiplier", "RC__TCM", 1.0f)                                        \
    X(Float, CleanersCostMultiplier, "f_cleaners_cost_multiplier", "RC__CCM", 1.0f)                                    \
    X(Int, DeliveryCustomerInterval, "i_delivery_customer_cooldown", "RC__DCI", 420)                                   \
    X(Int, DeliveryCustomerWaitTime, "i_delivery_customer_wait_time", "RC__DCWT", 240)                                 \
    X(Int, R1PlayerBaseProfit, "i_rest1_player_base_profit", "RC__R1PBP", 0)                                           \
    X(Int, R1CustomerBaseProfit, "i_rest1_customer_base_profit", "RC__R1CustBP", 8)                                    \
    X(Float, R1CleanerBaseProfit, "f_rest1_cleaner_base_profit", "RC__R1CBP", 0.0f)                                    \
    X(Int, R2IncomeMultiplier, "i_rest2_income_multiplier", "RC__R2IM", 5)                                             \
    X(Int, R3IncomeMultiplier, "i_rest3_income_multiplier", "RC__R3IM", 20)                                            \
    X(Int, R4IncomeMultiplier, "i_rest4_income_multiplier", "RC__R4IM", 100)                                           \
    X(Int, NightDuration, "i_night_duration", "RC__ND", 90)                                                            \
    X(Int, PlayerBaseStack, "i_player_base_capacity", "RC__PBS", 3)                                                    \
    X(Int, CleanerBaseStack, "i_cleaner_base_capacity", "RC__CBS", 2)                                                  \
    X(Float, PlayerBaseSpeed, "f_player_base_speed", "RC__PBSpeed", 3.5f)                                              \
    X(Float, CleanerBaseSpeed, "f_cleaner_base_speed", "RC__CBSpeed", 1.0f)                                            \
    X(Float, CustomerBaseSpeed, "f_customer_base_speed", "RC__CustSpeed", 2.8f)                                        \
    X(Float, PlayerBaseWashTime, "f_player_base_wash_time", "RC__PBWT", 3.0f)                                          \
    X(Float, CleanerBaseWashTime, "f_cleaner_base_wash_time", "RC__CBWT", 4.0f)                                        \
    X(Int, PlayerUpgradeStackFactor, "i_player_upgrade_capacity_factor", "RC__PUStackFactor", 2)                       \
    X(Int, CleanerUpgradeStackFactor, "i_cleaner_upgrade_capacity_factor", "RC__CUStackFactor", 1)                     \
    X(Float, PlayerUpgradeSpeedFactor, "f_player_upgrade_speed_factor", "RC__PUSpeedFactor", 0.6f)                     \
    X(Float, CleanerUpgradeSpeedFactor, "f_cleaner_upgrade_speed_factor", "RC__CUSpeedFactor", 0.15f)                  \
    X(Float, CustomerUpgradeSpeedFactor, "f_customer_upgrade_speed_factor", "RC__CustUSpeedFactor", 0.2f)              \
    X(Int, R1PlayerUpgradeProfitFactor, "i_rest1_player_upgrade_profit_factor", "RC__R1PUPF", 1)                       \
    X(Float, R1CleanerUpgradeProfitFactor, "f_rest1_cleaner_upgrade_profit_factor", "RC__R1CUPF", 0.2f)                \
    X(Int, R1CustomerUpgradeProfitFactor, "i_rest1_customer_upgrade_profit_factor", "RC__R1CustUPF", 2)                \
    X(Float, PlayerUpgradeWashTimeFactor, "f_player_upgrade_wash_time_factor", "RC__PUWTF", 0.4f)                      \
    X(Float, CleanerUpgradeWashTimeFactor, "f_cleaner_upgrade_wash_time_factor", "RC__CUWTF", 0.2f)                    \
    X(List, BarCleanerRequestInterval, "s_bar_cleaner_request_cooldown", "RC__BCRI", "500;500")


// Price lists of the upgrade tracks for restaurants 1 to 4, the bar cleaner's, and the extra-food machines' (speed,
// then capacity) after each restaurant's own. Entry k of a list is the price of level k + 1.
#define TT_MANUAL_PRICE_LISTS(X)                                                                                       \
    X(List, R1PlayerStackCost, "s_rest1_player_capacity_cost", "RC__R1PSC", "0;200;300;400;600;800;1000;1500;2500;3500;5000;10000") \
    X(List, R1PlayerSpeedCost, "s_rest1_player_speed_cost", "RC__R1PSPC", "400;1000;2500;5000;10000;20000")            \
    X(List, R1PlayerProfitCost, "s_rest1_player_profit_cost", "RC__R1PPC", "200;400;800;2000;4000;8000;10000;15000;25000") \
    X(List, R1PlayerWashCost, "s_rest1_player_wash_cost", "RC__R1PWC", "200;400;800;2000;4000")                        \
    X(List, R1CleanerStackCost, "s_rest1_cleaner_capacity_cost", "RC__R1CSC", "200;300;400;800;1200;2000;3000;5000;8000") \
    X(List, R1CleanerSpeedCost, "s_rest1_cleaner_speed_cost", "RC__R1CSPC", "200;300;400;800;1200;2000;3000;5000;8000") \
    X(List, R1CleanerProfitCost, "s_rest1_cleaner_profit_cost", "RC__R1CPC", "200;400;2000;8000;15000")                \
    X(List, R1CleanerWashCost, "s_rest1_cleaner_wash_cost", "RC__R1CWC", "200;300;400;800;1200;2000;3000;5000;8000")   \
    X(List, R1CustomerSpeedCost, "s_rest1_customer_speed_cost", "RC__R1CustSC", "1000;5000;10000;20000;40000")         \
    X(List, R1CustomerProfitCost, "s_rest1_customer_profit_cost", "RC__R1CustPC", "1000;5000;10000;20000;40000")       \
    X(List, R1SpecialFoodUpgradeCost, "s_rest1_special_food_upgrade_cost", "RC__R1SFUC", "300;600;1200;2400")          \
    X(List, R1BarCleanerUpgradeCost, "s_rest1_bar_cleaner_upgrade_cost", "RC__R1BCUC", "600;1200;2400;4800")           \
    X(List, R1CleanBotRangeCost, "s_rest1_cleanbot_range_cost", "RC__R1CBR", "300;600;1000;1500;2500")                 \
    X(List, R1CleanBotSpeedCost, "s_rest1_cleanbot_speed_cost", "RC__R1CBSP", "300;600;1000;1500;2500")                \
    X(List, R1CleanBotActiveTimeCost, "s_rest1_cleanbot_active_time_cost", "RC__R1CBAT", "200;400;800;2000;4000;8000;10000;15000;25000") \
    X(List, R2PlayerStackCost, "s_rest2_player_capacity_cost", "RC__R2PSC", "300;500;1000;2000;3000;4000;5000;7500;12500;17500;25000;50000") \
    X(List, R2PlayerSpeedCost, "s_rest2_player_speed_cost", "RC__R2PSPC", "1000;4000;10000;25000;50000;100000")        \
    X(List, R2PlayerProfitCost, "s_rest2_player_profit_cost", "RC__R2PPC", "500;2000;4000;10000;20000;40000;50000;75000;125000") \
    X(List, R2PlayerWashCost, "s_rest2_player_wash_cost", "RC__R2PWC", "500;2000;4000;10000;20000")                    \
    X(List, R2CleanerStackCost, "s_rest2_cleaner_capacity_cost", "RC__R2CSC", "600;900;1600;3200;4800;8000;12000;15000;20000") \
    X(List, R2CleanerSpeedCost, "s_rest2_cleaner_speed_cost", "RC__R2CSPC", "600;900;1600;3200;4800;8000;12000;15000;20000") \
    X(List, R2CleanerProfitCost, "s_rest2_cleaner_profit_cost", "RC__R2CPC", "500;2000;10000;40000;75000")             \
    X(List, R2CleanerWashCost, "s_rest2_cleaner_wash_cost", "RC__R2CWC", "600;900;1600;3200;4800;8000;12000;15000;20000") \
    X(List, R2CustomerSpeedCost, "s_rest2_customer_speed_cost", "RC__R2CustSC", "5000;25000;50000;100000;200000")      \
    X(List, R2CustomerProfitCost, "s_rest2_customer_profit_cost", "RC__R2CustPC", "5000;25000;50000;100000;200000")    \
    X(List, R2SpecialFoodUpgradeCost, "s_rest2_special_food_upgrade_cost", "RC__R2SFUC", "1500;3000;6000;12000")       \
    X(List, R2CleanBotRangeCost, "s_rest2_cleanbot_range_cost", "RC__R2CBR", "1500;3000;5000;8000;15000")              \
    X(List, R2CleanBotSpeedCost, "s_rest2_cleanbot_speed_cost", "RC__R2CBSP", "1500;3000;5000;8000;15000")             \
    X(List, R2CleanBotActiveTimeCost, "s_rest2_cleanbot_active_time_cost", "RC__R2CBAT", "300;500;1000;2000;3000;4000;5000;7500;12500;17500;25000;50000") \
    X(List, R2SodaMachineUpgradeSpeedCost, "s_rest2_extra_food_upgrade_speed_cost", "RC__R2SMUSPDC", "1500;3000;5000;8000;15000") \
    X(List, R2SodaMachineUpgradeStackCost, "s_rest2_extra_food_upgrade_capacity_cost", "RC__R2SMUSTKC", "1500;3000;5000;8000;15000") \
    X(List, R3PlayerStackCost, "s_rest3_player_capacity_cost", "RC__R3PSC", "1200;2000;4000;8000;12000;16000;20000;30000;50000;70000;100000;200000") \
    X(List, R3PlayerSpeedCost, "s_rest3_player_speed_cost", "RC__R3PSPC", "4000;16000;40000;100000;200000;400000")     \
    X(List, R3PlayerProfitCost, "s_rest3_player_profit_cost", "RC__R3PPC", "2000;8000;16000;40000;80000;160000;200000;300000;500000") \
    X(List, R3PlayerWashCost, "s_rest3_player_wash_cost", "RC__R3PWC", "2000;8000;16000;40000;80000")                  \
    X(List, R3CleanerStackCost, "s_rest3_cleaner_capacity_cost", "RC__R3CSC", "1800;2700;6400;12800;19200;32000;48000;60000;80000") \
    X(List, R3CleanerSpeedCost, "s_rest3_cleaner_speed_cost", "RC__R3CSPC", "1800;2700;6400;12800;19200;32000;48000;60000;80000") \
    X(List, R3CleanerProfitCost, "s_rest3_cleaner_profit_cost", "RC__R3CPC", "2000;8000;40000;160000;300000")          \
    X(List, R3CleanerWashCost, "s_rest3_cleaner_wash_cost", "RC__R3CWC", "1800;2700;6400;12800;19200;32000;48000;60000;80000") \
    X(List, R3CustomerSpeedCost, "s_rest3_customer_speed_cost", "RC__R3CustSC", "20000;100000;200000;400000;800000")   \
    X(List, R3CustomerProfitCost, "s_rest3_customer_profit_cost", "RC__R3CustPC", "20000;100000;200000;400000;800000") \
    X(List, R3SpecialFoodUpgradeCost, "s_rest3_special_food_upgrade_cost", "RC__R3SFUC", "6000;12000;24000;48000")     \
    X(List, R3CleanBotRangeCost, "s_rest3_cleanbot_range_cost", "RC__R3CBR", "6000;12000;20000;32000;60000")           \
    X(List, R3CleanBotSpeedCost, "s_rest3_cleanbot_speed_cost", "RC__R3CBSP", "6000;12000;20000;32000;60000")          \
    X(List, R3CleanBotActiveTimeCost, "s_rest3_cleanbot_active_time_cost", "RC__R3CBAT", "1200;2000;4000;8000;12000;16000;20000;30000;50000;70000;100000;200000") \
    X(List, R3FrenshFriesMachineUpgradeSpeedCost, "s_rest3_extra_food_upgrade_speed_cost", "RC__R3CMUSPDC", "6000;12000;20000;32000;60000") \
    X(List, R3FrenchFriesMachineUpgradeStackCost, "s_rest3_extra_food_upgrade_capacity_cost", "RC__R3CMUSTKC", "6000;12000;20000;32000;60000") \
    X(List, R4PlayerStackCost, "s_rest4_player_capacity_cost", "RC__R4PSC", "6000;10000;20000;40000;60000;80000;100000;150000;250000;350000;500000;1000000") \
    X(List, R4PlayerSpeedCost, "s_rest4_player_speed_cost", "RC__R4PSPC", "20000;80000;200000;500000;1000000;2000000") \
    X(List, R4PlayerProfitCost, "s_rest4_player_profit_cost", "RC__R4PPC", "10000;40000;80000;200000;400000;800000;1000000;1500000;2500000") \
    X(List, R4PlayerWashCost, "s_rest4_player_wash_cost", "RC__R4PWC", "10000;40000;80000;200000;400000")              \
    X(List, R4CleanerStackCost, "s_rest4_cleaner_capacity_cost", "RC__R4CSC", "5400;8100;25600;64000;96000;160000;240000;300000;400000") \
    X(List, R4CleanerSpeedCost, "s_rest4_cleaner_speed_cost", "RC__R4CSPC", "5400;8100;25600;64000;96000;160000;240000;300000;400000") \
    X(List, R4CleanerProfitCost, "s_rest4_cleaner_profit_cost", "RC__R4CPC", "10000;40000;200000;800000;1500000")      \
    X(List, R4CleanerWashCost, "s_rest4_cleaner_wash_cost", "RC__R4CWC", "5400;8100;25600;64000;96000;160000;240000;300000;400000") \
    X(List, R4CustomerSpeedCost, "s_rest4_customer_speed_cost", "RC__R4CustSC", "100000;500000;1000000;2000000;4000000") \
    X(List, R4CustomerProfitCost, "s_rest4_customer_profit_cost", "RC__R4CustPC", "100000;500000;1000000;2000000;4000000") \
    X(List, R4SpecialFoodUpgradeCost, "s_rest4_special_food_upgrade_cost", "RC__R4SFUC", "30000;60000;120000;240000")  \
    X(List, R4CleanBotRangeCost, "s_rest4_cleanbot_range_cost", "RC__R4CBR", "30000;60000;100000;180000;300000")       \
    X(List, R4CleanBotSpeedCost, "s_rest4_cleanbot_speed_cost", "RC__R4CBSP", "30000;60000;100000;180000;300000")      \
    X(List, R4CleanBotActiveTimeCost, "s_rest4_cleanbot_active_time_cost", "RC__R4CBAT", "6000;10000;20000;40000;60000;80000;100000;150000;250000;350000;500000;1000000") \
    X(List, R4DonutMachineUpgradeSpeedCost, "s_rest4_extra_food_upgrade_speed_cost", "RC__R4PizSPDC", "30000;60000;100000;180000;300000") \
    X(List, R4DonutMachineUpgradeStackCost, "s_rest4_extra_food_upgrade_capacity_cost", "RC__R4PizSTKC", "30000;60000;100000;180000;300000")

// A setting that no reply carries: only its setter changes it. X(Accessor, "saved key", default)
#define TT_MANUAL_UNFETCHED_LISTS(X) X(RestaurantsOrder, "RC__RestOrd", "1;2;3;4")
