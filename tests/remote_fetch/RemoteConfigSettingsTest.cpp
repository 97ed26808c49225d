#include "remote_fetch/RemoteConfigManagerManual.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"
#include "engine/prefs/Prefs.h"

namespace {

using M = game::RemoteConfigManagerManual;

struct BoolSetting {
    const char* name;
    bool (*get)();
    void (*set)(bool);
    const char* savedKey;
    bool builtIn;
};
struct IntSetting {
    const char* name;
    int (*get)();
    void (*set)(int);
    const char* savedKey;
    int builtIn;
};
struct FloatSetting {
    const char* name;
    float (*get)();
    void (*set)(float);
    const char* savedKey;
    float builtIn;
};
struct ListSetting {
    const char* name;
    std::vector<int> (*get)();
    void (*set)(const std::vector<int>&);
    const char* savedKey;
    const char* builtIn; // As stored.
};

// Every saved setting with its saved key and built-in default, written out apart from the code's own table.
const BoolSetting kBoolSettings[] = {
    { "Rest1HasOnly2Zones", &M::Rest1HasOnly2Zones, &M::SetRest1HasOnly2Zones, "RC__R1HOTZnz", false },
    { "ShowTutorialVersion2", &M::ShowTutorialVersion2, &M::SetShowTutorialVersion2, "RC__TutV2", true },
    { "ActiveVIPTables", &M::ActiveVIPTables, &M::SetActiveVIPTables, "RC__ActVIPT", true },
    { "UseFixedJoystick", &M::UseFixedJoystick, &M::SetUseFixedJoystick, "RC__FixedJS", false },
    { "ActiveExtraFood", &M::ActiveExtraFood, &M::SetActiveExtraFood, "RC__AEF", true },
    { "ActiveRVHVA", &M::ActiveRVHVA, &M::SetActiveRVHVA, "RC__ActRVHVA", false },
    { "ActiveISHVA", &M::ActiveISHVA, &M::SetActiveISHVA, "RC__ActISHVA", false },
    { "ResetISCooldownAfterRV", &M::ResetISCooldownAfterRV, &M::SetResetISCooldownAfterRV, "RC__RRVCARV", false },
    { "LimitRV", &M::LimitRV, &M::SetLimitRV, "RC__LimitRV", false },
    { "ShowIS", &M::ShowIS, &M::SetShowIS, "RC__ShowIS", true },
    { "ShowBanner", &M::ShowBanner, &M::SetShowBanner, "RC__ShowBan", true },
};
const IntSetting kIntSettings[] = {
    { "RateUsFirstTrigger", &M::RateUsFirstTrigger, &M::SetRateUsFirstTrigger, "RC__RUFT", 300 },
    { "RateUsSecondTrigger", &M::RateUsSecondTrigger, &M::SetRateUsSecondTrigger, "RC__RUST", 1200 },
    { "ExtraFoodFirstTrigger", &M::ExtraFoodFirstTrigger, &M::SetExtraFoodFirstTrigger, "RC__EFACD", 360 },
    { "ExtraFoodBaseCapacity", &M::ExtraFoodBaseCapacity, &M::SetExtraFoodBaseCapacity, "RC__EFBCap", 0 },
    { "ExtraFoodUpgradeCapacityFactor", &M::ExtraFoodUpgradeCapacityFactor, &M::SetExtraFoodUpgradeCapacityFactor, "RC__EFUCF", 1 },
    { "ExtraFoodMaxRequest", &M::ExtraFoodMaxRequest, &M::SetExtraFoodMaxRequest, "RC__EFMR", 5 },
    { "ISCooldown", &M::ISCooldown, &M::SetISCooldown, "RC__ISCoD", 90 },
    { "ISFirstTrigger", &M::ISFirstTrigger, &M::SetISFirstTrigger, "RC__ISFT", 900 },
    { "MinISDelay", &M::MinISDelay, &M::SetMinISDelay, "RC__MinISD", 30 },
    { "MaxRVsInARow", &M::MaxRVsInARow, &M::SetMaxRVsInARow, "RC__MaxRVIR", 3 },
    { "RVCooldown", &M::RVCooldown, &M::SetRVCooldown, "RC__RVCoolD", 120 },
    { "RVTimer", &M::RVTimer, &M::SetRVTimer, "RC__RVTimer", 200 },
    { "CleanBotBaseActiveTime", &M::CleanBotBaseActiveTime, &M::SetCleanBotBaseActiveTime, "RC__CBBAT", 240 },
    { "CleanBotActiveTimeFactor", &M::CleanBotActiveTimeFactor, &M::SetCleanBotActiveTimeFactor, "RC__CBATF", 60 },
    { "FreeMoneyInterval", &M::FreeMoneyInterval, &M::SetFreeMoneyInterval, "RC__FMI", 83 },
    { "BoostersInterval", &M::BoostersInterval, &M::SetBoostersInterval, "RC__BI", 89 },
    { "BoostersActiveTime", &M::BoostersActiveTime, &M::SetBoostersActiveTime, "RC__BAT", 180 },
    { "DeliveryCustomerInterval", &M::DeliveryCustomerInterval, &M::SetDeliveryCustomerInterval, "RC__DCI", 420 },
    { "DeliveryCustomerWaitTime", &M::DeliveryCustomerWaitTime, &M::SetDeliveryCustomerWaitTime, "RC__DCWT", 240 },
    { "R1PlayerBaseProfit", &M::R1PlayerBaseProfit, &M::SetR1PlayerBaseProfit, "RC__R1PBP", 0 },
    { "R1CustomerBaseProfit", &M::R1CustomerBaseProfit, &M::SetR1CustomerBaseProfit, "RC__R1CustBP", 8 },
    { "R2IncomeMultiplier", &M::R2IncomeMultiplier, &M::SetR2IncomeMultiplier, "RC__R2IM", 5 },
    { "R3IncomeMultiplier", &M::R3IncomeMultiplier, &M::SetR3IncomeMultiplier, "RC__R3IM", 20 },
    { "R4IncomeMultiplier", &M::R4IncomeMultiplier, &M::SetR4IncomeMultiplier, "RC__R4IM", 100 },
    { "NightDuration", &M::NightDuration, &M::SetNightDuration, "RC__ND", 90 },
    { "PlayerBaseStack", &M::PlayerBaseStack, &M::SetPlayerBaseStack, "RC__PBS", 3 },
    { "CleanerBaseStack", &M::CleanerBaseStack, &M::SetCleanerBaseStack, "RC__CBS", 2 },
    { "PlayerUpgradeStackFactor", &M::PlayerUpgradeStackFactor, &M::SetPlayerUpgradeStackFactor, "RC__PUStackFactor", 2 },
    { "CleanerUpgradeStackFactor", &M::CleanerUpgradeStackFactor, &M::SetCleanerUpgradeStackFactor, "RC__CUStackFactor", 1 },
    { "R1PlayerUpgradeProfitFactor", &M::R1PlayerUpgradeProfitFactor, &M::SetR1PlayerUpgradeProfitFactor, "RC__R1PUPF", 1 },
    { "R1CustomerUpgradeProfitFactor", &M::R1CustomerUpgradeProfitFactor, &M::SetR1CustomerUpgradeProfitFactor, "RC__R1CustUPF", 2 },
};
const FloatSetting kFloatSettings[] = {
    { "ExtraFoodBaseGenerateTime", &M::ExtraFoodBaseGenerateTime, &M::SetExtraFoodBaseGenerateTime, "RC__EFBGT", 3.6f },
    { "ExtraFoodUpgradeSpeedFactor", &M::ExtraFoodUpgradeSpeedFactor, &M::SetExtraFoodUpgradeSpeedFactor, "RC__EFUSF", 0.6f },
    { "CleanBotBaseRange", &M::CleanBotBaseRange, &M::SetCleanBotBaseRange, "RC__CBBRange", 2.0f },
    { "CleanBotAutoBaseSpeed", &M::CleanBotAutoBaseSpeed, &M::SetCleanBotAutoBaseSpeed, "RC__CBAIBSpd", 0.9f },
    { "CleanBotManualBaseSpeedMultiplier", &M::CleanBotManualBaseSpeedMultiplier, &M::SetCleanBotManualBaseSpeedMultiplier, "RC__CBMBSpdMul", 0.9f },
    { "CleanBotRangeFactor", &M::CleanBotRangeFactor, &M::SetCleanBotRangeFactor, "RC__CBRF", 0.5f },
    { "CleanBotAutoSpeedFactor", &M::CleanBotAutoSpeedFactor, &M::SetCleanBotAutoSpeedFactor, "RC__CBAISF", 0.1f },
    { "CleanBotManualSpeedFactor", &M::CleanBotManualSpeedFactor, &M::SetCleanBotManualSpeedFactor, "RC__CBMSF", 0.15f },
    { "TablesCostMultiplier", &M::TablesCostMultiplier, &M::SetTablesCostMultiplier, "RC__TCM", 1.0f },
    { "CleanersCostMultiplier", &M::CleanersCostMultiplier, &M::SetCleanersCostMultiplier, "RC__CCM", 1.0f },
    { "R1CleanerBaseProfit", &M::R1CleanerBaseProfit, &M::SetR1CleanerBaseProfit, "RC__R1CBP", 0.0f },
    { "PlayerBaseSpeed", &M::PlayerBaseSpeed, &M::SetPlayerBaseSpeed, "RC__PBSpeed", 3.5f },
    { "CleanerBaseSpeed", &M::CleanerBaseSpeed, &M::SetCleanerBaseSpeed, "RC__CBSpeed", 1.0f },
    { "CustomerBaseSpeed", &M::CustomerBaseSpeed, &M::SetCustomerBaseSpeed, "RC__CustSpeed", 2.8f },
    { "PlayerBaseWashTime", &M::PlayerBaseWashTime, &M::SetPlayerBaseWashTime, "RC__PBWT", 3.0f },
    { "CleanerBaseWashTime", &M::CleanerBaseWashTime, &M::SetCleanerBaseWashTime, "RC__CBWT", 4.0f },
    { "PlayerUpgradeSpeedFactor", &M::PlayerUpgradeSpeedFactor, &M::SetPlayerUpgradeSpeedFactor, "RC__PUSpeedFactor", 0.6f },
    { "CleanerUpgradeSpeedFactor", &M::CleanerUpgradeSpeedFactor, &M::SetCleanerUpgradeSpeedFactor, "RC__CUSpeedFactor", 0.15f },
    { "CustomerUpgradeSpeedFactor", &M::CustomerUpgradeSpeedFactor, &M::SetCustomerUpgradeSpeedFactor, "RC__CustUSpeedFactor", 0.2f },
    { "R1CleanerUpgradeProfitFactor", &M::R1CleanerUpgradeProfitFactor, &M::SetR1CleanerUpgradeProfitFactor, "RC__R1CUPF", 0.2f },
    { "PlayerUpgradeWashTimeFactor", &M::PlayerUpgradeWashTimeFactor, &M::SetPlayerUpgradeWashTimeFactor, "RC__PUWTF", 0.4f },
    { "CleanerUpgradeWashTimeFactor", &M::CleanerUpgradeWashTimeFactor, &M::SetCleanerUpgradeWashTimeFactor, "RC__CUWTF", 0.2f },
};
const ListSetting kListSettings[] = {
    { "DayIntervals", &M::DayIntervals, &M::SetDayIntervals, "RC__DI", "1200;900;720" },
    { "DustyFloorIntervals", &M::DustyFloorIntervals, &M::SetDustyFloorIntervals, "RC__DFI", "600;900" },
    { "CleanBotActiveTime", &M::CleanBotActiveTime, &M::SetCleanBotActiveTime, "RC__CBAT", "300;480;600;720;900" },
    { "BarCleanerRequestInterval", &M::BarCleanerRequestInterval, &M::SetBarCleanerRequestInterval, "RC__BCRI", "500;500" },
    { "R1PlayerStackCost", &M::R1PlayerStackCost, &M::SetR1PlayerStackCost, "RC__R1PSC", "0;200;300;400;600;800;1000;1500;2500;3500;5000;10000" },
    { "R1PlayerSpeedCost", &M::R1PlayerSpeedCost, &M::SetR1PlayerSpeedCost, "RC__R1PSPC", "400;1000;2500;5000;10000;20000" },
    { "R1PlayerProfitCost", &M::R1PlayerProfitCost, &M::SetR1PlayerProfitCost, "RC__R1PPC", "200;400;800;2000;4000;8000;10000;15000;25000" },
    { "R1PlayerWashCost", &M::R1PlayerWashCost, &M::SetR1PlayerWashCost, "RC__R1PWC", "200;400;800;2000;4000" },
    { "R1CleanerStackCost", &M::R1CleanerStackCost, &M::SetR1CleanerStackCost, "RC__R1CSC", "200;300;400;800;1200;2000;3000;5000;8000" },
    { "R1CleanerSpeedCost", &M::R1CleanerSpeedCost, &M::SetR1CleanerSpeedCost, "RC__R1CSPC", "200;300;400;800;1200;2000;3000;5000;8000" },
    { "R1CleanerProfitCost", &M::R1CleanerProfitCost, &M::SetR1CleanerProfitCost, "RC__R1CPC", "200;400;2000;8000;15000" },
    { "R1CleanerWashCost", &M::R1CleanerWashCost, &M::SetR1CleanerWashCost, "RC__R1CWC", "200;300;400;800;1200;2000;3000;5000;8000" },
    { "R1CustomerSpeedCost", &M::R1CustomerSpeedCost, &M::SetR1CustomerSpeedCost, "RC__R1CustSC", "1000;5000;10000;20000;40000" },
    { "R1CustomerProfitCost", &M::R1CustomerProfitCost, &M::SetR1CustomerProfitCost, "RC__R1CustPC", "1000;5000;10000;20000;40000" },
    { "R1SpecialFoodUpgradeCost", &M::R1SpecialFoodUpgradeCost, &M::SetR1SpecialFoodUpgradeCost, "RC__R1SFUC", "300;600;1200;2400" },
    { "R1CleanBotRangeCost", &M::R1CleanBotRangeCost, &M::SetR1CleanBotRangeCost, "RC__R1CBR", "300;600;1000;1500;2500" },
    { "R1CleanBotSpeedCost", &M::R1CleanBotSpeedCost, &M::SetR1CleanBotSpeedCost, "RC__R1CBSP", "300;600;1000;1500;2500" },
    { "R1CleanBotActiveTimeCost", &M::R1CleanBotActiveTimeCost, &M::SetR1CleanBotActiveTimeCost, "RC__R1CBAT", "200;400;800;2000;4000;8000;10000;15000;25000" },
    { "R2PlayerStackCost", &M::R2PlayerStackCost, &M::SetR2PlayerStackCost, "RC__R2PSC", "300;500;1000;2000;3000;4000;5000;7500;12500;17500;25000;50000" },
    { "R2PlayerSpeedCost", &M::R2PlayerSpeedCost, &M::SetR2PlayerSpeedCost, "RC__R2PSPC", "1000;4000;10000;25000;50000;100000" },
    { "R2PlayerProfitCost", &M::R2PlayerProfitCost, &M::SetR2PlayerProfitCost, "RC__R2PPC", "500;2000;4000;10000;20000;40000;50000;75000;125000" },
    { "R2PlayerWashCost", &M::R2PlayerWashCost, &M::SetR2PlayerWashCost, "RC__R2PWC", "500;2000;4000;10000;20000" },
    { "R2CleanerStackCost", &M::R2CleanerStackCost, &M::SetR2CleanerStackCost, "RC__R2CSC", "600;900;1600;3200;4800;8000;12000;15000;20000" },
    { "R2CleanerSpeedCost", &M::R2CleanerSpeedCost, &M::SetR2CleanerSpeedCost, "RC__R2CSPC", "600;900;1600;3200;4800;8000;12000;15000;20000" },
    { "R2CleanerProfitCost", &M::R2CleanerProfitCost, &M::SetR2CleanerProfitCost, "RC__R2CPC", "500;2000;10000;40000;75000" },
    { "R2CleanerWashCost", &M::R2CleanerWashCost, &M::SetR2CleanerWashCost, "RC__R2CWC", "600;900;1600;3200;4800;8000;12000;15000;20000" },
    { "R2CustomerSpeedCost", &M::R2CustomerSpeedCost, &M::SetR2CustomerSpeedCost, "RC__R2CustSC", "5000;25000;50000;100000;200000" },
    { "R2CustomerProfitCost", &M::R2CustomerProfitCost, &M::SetR2CustomerProfitCost, "RC__R2CustPC", "5000;25000;50000;100000;200000" },
    { "R2SpecialFoodUpgradeCost", &M::R2SpecialFoodUpgradeCost, &M::SetR2SpecialFoodUpgradeCost, "RC__R2SFUC", "1500;3000;6000;12000" },
    { "R2CleanBotRangeCost", &M::R2CleanBotRangeCost, &M::SetR2CleanBotRangeCost, "RC__R2CBR", "1500;3000;5000;8000;15000" },
    { "R2CleanBotSpeedCost", &M::R2CleanBotSpeedCost, &M::SetR2CleanBotSpeedCost, "RC__R2CBSP", "1500;3000;5000;8000;15000" },
    { "R2CleanBotActiveTimeCost", &M::R2CleanBotActiveTimeCost, &M::SetR2CleanBotActiveTimeCost, "RC__R2CBAT", "300;500;1000;2000;3000;4000;5000;7500;12500;17500;25000;50000" },
    { "R3PlayerStackCost", &M::R3PlayerStackCost, &M::SetR3PlayerStackCost, "RC__R3PSC", "1200;2000;4000;8000;12000;16000;20000;30000;50000;70000;100000;200000" },
    { "R3PlayerSpeedCost", &M::R3PlayerSpeedCost, &M::SetR3PlayerSpeedCost, "RC__R3PSPC", "4000;16000;40000;100000;200000;400000" },
    { "R3PlayerProfitCost", &M::R3PlayerProfitCost, &M::SetR3PlayerProfitCost, "RC__R3PPC", "2000;8000;16000;40000;80000;160000;200000;300000;500000" },
    { "R3PlayerWashCost", &M::R3PlayerWashCost, &M::SetR3PlayerWashCost, "RC__R3PWC", "2000;8000;16000;40000;80000" },
    { "R3CleanerStackCost", &M::R3CleanerStackCost, &M::SetR3CleanerStackCost, "RC__R3CSC", "1800;2700;6400;12800;19200;32000;48000;60000;80000" },
    { "R3CleanerSpeedCost", &M::R3CleanerSpeedCost, &M::SetR3CleanerSpeedCost, "RC__R3CSPC", "1800;2700;6400;12800;19200;32000;48000;60000;80000" },
    { "R3CleanerProfitCost", &M::R3CleanerProfitCost, &M::SetR3CleanerProfitCost, "RC__R3CPC", "2000;8000;40000;160000;300000" },
    { "R3CleanerWashCost", &M::R3CleanerWashCost, &M::SetR3CleanerWashCost, "RC__R3CWC", "1800;2700;6400;12800;19200;32000;48000;60000;80000" },
    { "R3CustomerSpeedCost", &M::R3CustomerSpeedCost, &M::SetR3CustomerSpeedCost, "RC__R3CustSC", "20000;100000;200000;400000;800000" },
    { "R3CustomerProfitCost", &M::R3CustomerProfitCost, &M::SetR3CustomerProfitCost, "RC__R3CustPC", "20000;100000;200000;400000;800000" },
    { "R3SpecialFoodUpgradeCost", &M::R3SpecialFoodUpgradeCost, &M::SetR3SpecialFoodUpgradeCost, "RC__R3SFUC", "6000;12000;24000;48000" },
    { "R3CleanBotRangeCost", &M::R3CleanBotRangeCost, &M::SetR3CleanBotRangeCost, "RC__R3CBR", "6000;12000;20000;32000;60000" },
    { "R3CleanBotSpeedCost", &M::R3CleanBotSpeedCost, &M::SetR3CleanBotSpeedCost, "RC__R3CBSP", "6000;12000;20000;32000;60000" },
    { "R3CleanBotActiveTimeCost", &M::R3CleanBotActiveTimeCost, &M::SetR3CleanBotActiveTimeCost, "RC__R3CBAT", "1200;2000;4000;8000;12000;16000;20000;30000;50000;70000;100000;200000" },
    { "R4PlayerStackCost", &M::R4PlayerStackCost, &M::SetR4PlayerStackCost, "RC__R4PSC", "6000;10000;20000;40000;60000;80000;100000;150000;250000;350000;500000;1000000" },
    { "R4PlayerSpeedCost", &M::R4PlayerSpeedCost, &M::SetR4PlayerSpeedCost, "RC__R4PSPC", "20000;80000;200000;500000;1000000;2000000" },
    { "R4PlayerProfitCost", &M::R4PlayerProfitCost, &M::SetR4PlayerProfitCost, "RC__R4PPC", "10000;40000;80000;200000;400000;800000;1000000;1500000;2500000" },
    { "R4PlayerWashCost", &M::R4PlayerWashCost, &M::SetR4PlayerWashCost, "RC__R4PWC", "10000;40000;80000;200000;400000" },
    { "R4CleanerStackCost", &M::R4CleanerStackCost, &M::SetR4CleanerStackCost, "RC__R4CSC", "5400;8100;25600;64000;96000;160000;240000;300000;400000" },
    { "R4CleanerSpeedCost", &M::R4CleanerSpeedCost, &M::SetR4CleanerSpeedCost, "RC__R4CSPC", "5400;8100;25600;64000;96000;160000;240000;300000;400000" },
    { "R4CleanerProfitCost", &M::R4CleanerProfitCost, &M::SetR4CleanerProfitCost, "RC__R4CPC", "10000;40000;200000;800000;1500000" },
    { "R4CleanerWashCost", &M::R4CleanerWashCost, &M::SetR4CleanerWashCost, "RC__R4CWC", "5400;8100;25600;64000;96000;160000;240000;300000;400000" },
    { "R4CustomerSpeedCost", &M::R4CustomerSpeedCost, &M::SetR4CustomerSpeedCost, "RC__R4CustSC", "100000;500000;1000000;2000000;4000000" },
    { "R4CustomerProfitCost", &M::R4CustomerProfitCost, &M::SetR4CustomerProfitCost, "RC__R4CustPC", "100000;500000;1000000;2000000;4000000" },
    { "R4SpecialFoodUpgradeCost", &M::R4SpecialFoodUpgradeCost, &M::SetR4SpecialFoodUpgradeCost, "RC__R4SFUC", "30000;60000;120000;240000" },
    { "R4CleanBotRangeCost", &M::R4CleanBotRangeCost, &M::SetR4CleanBotRangeCost, "RC__R4CBR", "30000;60000;100000;180000;300000" },
    { "R4CleanBotSpeedCost", &M::R4CleanBotSpeedCost, &M::SetR4CleanBotSpeedCost, "RC__R4CBSP", "30000;60000;100000;180000;300000" },
    { "R4CleanBotActiveTimeCost", &M::R4CleanBotActiveTimeCost, &M::SetR4CleanBotActiveTimeCost, "RC__R4CBAT", "6000;10000;20000;40000;60000;80000;100000;150000;250000;350000;500000;1000000" },
    { "R1BarCleanerUpgradeCost", &M::R1BarCleanerUpgradeCost, &M::SetR1BarCleanerUpgradeCost, "RC__R1BCUC", "600;1200;2400;4800" },
    { "R2SodaMachineUpgradeSpeedCost", &M::R2SodaMachineUpgradeSpeedCost, &M::SetR2SodaMachineUpgradeSpeedCost, "RC__R2SMUSPDC", "1500;3000;5000;8000;15000" },
    { "R2SodaMachineUpgradeStackCost", &M::R2SodaMachineUpgradeStackCost, &M::SetR2SodaMachineUpgradeStackCost, "RC__R2SMUSTKC", "1500;3000;5000;8000;15000" },
    { "R3FrenshFriesMachineUpgradeSpeedCost", &M::R3FrenshFriesMachineUpgradeSpeedCost, &M::SetR3FrenshFriesMachineUpgradeSpeedCost, "RC__R3CMUSPDC", "6000;12000;20000;32000;60000" },
    { "R3FrenchFriesMachineUpgradeStackCost", &M::R3FrenchFriesMachineUpgradeStackCost, &M::SetR3FrenchFriesMachineUpgradeStackCost, "RC__R3CMUSTKC", "6000;12000;20000;32000;60000" },
    { "R4DonutMachineUpgradeSpeedCost", &M::R4DonutMachineUpgradeSpeedCost, &M::SetR4DonutMachineUpgradeSpeedCost, "RC__R4PizSPDC", "30000;60000;100000;180000;300000" },
    { "R4DonutMachineUpgradeStackCost", &M::R4DonutMachineUpgradeStackCost, &M::SetR4DonutMachineUpgradeStackCost, "RC__R4PizSTKC", "30000;60000;100000;180000;300000" },
    { "RestaurantsOrder", &M::RestaurantsOrder, &M::SetRestaurantsOrder, "RC__RestOrd", "1;2;3;4" },
};

std::string Joined(const std::vector<int>& values)
{
    std::string text;
    for (size_t i = 0; i < values.size(); ++i)
        text += (i > 0 ? ";" : "") + std::to_string(values[i]);
    return text;
}

class RemoteConfigSettings : public testing_support::WorldTest { };

TEST_F(RemoteConfigSettings, ThereAre132SettingsUnderDistinctKeysBeginningWithTwoUnderscores)
{
    std::set<std::string> keys;
    auto add = [&](const char* key) {
        EXPECT_TRUE(std::string(key).starts_with("RC__")) << key;
        EXPECT_TRUE(keys.insert(key).second) << key << " is used twice";
    };
    for (const BoolSetting& s : kBoolSettings)
        add(s.savedKey);
    for (const IntSetting& s : kIntSettings)
        add(s.savedKey);
    for (const FloatSetting& s : kFloatSettings)
        add(s.savedKey);
    for (const ListSetting& s : kListSettings)
        add(s.savedKey);
    EXPECT_EQ(keys.size(), 132u);
    EXPECT_EQ(keys.count("RC_FADF"), 0u);
}

TEST_F(RemoteConfigSettings, AnEmptyStoreReadsEveryBuiltInDefault)
{
    for (const BoolSetting& s : kBoolSettings)
        EXPECT_EQ(s.get(), s.builtIn) << s.name;
    for (const IntSetting& s : kIntSettings)
        EXPECT_EQ(s.get(), s.builtIn) << s.name;
    for (const FloatSetting& s : kFloatSettings)
        EXPECT_FLOAT_EQ(s.get(), s.builtIn) << s.name;
    for (const ListSetting& s : kListSettings)
        EXPECT_EQ(Joined(s.get()), s.builtIn) << s.name;
    EXPECT_FALSE(prefs->HasKey("RC__ND")) << "reading stores nothing";
    // The examples worked by hand.
    EXPECT_EQ(M::NightDuration(), 90);
    EXPECT_TRUE(M::ShowBanner());
    EXPECT_FLOAT_EQ(M::CleanBotBaseRange(), 2.0f);
    EXPECT_EQ(M::DayIntervals(), (std::vector<int> { 1200, 900, 720 }));
    ASSERT_EQ(M::R1PlayerStackCost().size(), 12u);
    EXPECT_EQ(M::R1PlayerStackCost()[0], 0);
    EXPECT_FALSE(M::IsFirstAppDataFetched());
}

TEST_F(RemoteConfigSettings, EverySetterStoresUnderItsOwnKeyAtOnce)
{
    for (const BoolSetting& s : kBoolSettings) {
        s.set(!s.builtIn);
        EXPECT_EQ(prefs->GetInt(s.savedKey, -1), s.builtIn ? 0 : 1) << s.name;
        EXPECT_EQ(s.get(), !s.builtIn) << s.name;
    }
    for (const IntSetting& s : kIntSettings) {
        s.set(s.builtIn + 7);
        EXPECT_EQ(prefs->GetInt(s.savedKey, -1), s.builtIn + 7) << s.name;
        EXPECT_EQ(s.get(), s.builtIn + 7) << s.name;
    }
    for (const FloatSetting& s : kFloatSettings) {
        s.set(s.builtIn + 0.5f);
        EXPECT_FLOAT_EQ(prefs->GetFloat(s.savedKey, -1.0f), s.builtIn + 0.5f) << s.name;
        EXPECT_FLOAT_EQ(s.get(), s.builtIn + 0.5f) << s.name;
    }
    for (const ListSetting& s : kListSettings) {
        s.set({ 9, -3, 0 });
        EXPECT_EQ(prefs->GetString(s.savedKey, "absent"), "9;-3;0") << s.name;
        EXPECT_EQ(s.get(), (std::vector<int> { 9, -3, 0 })) << s.name;
    }
}

TEST_F(RemoteConfigSettings, SavedValuesReadByTheStoredRules)
{
    M::SetDayIntervals({ 900, 600 });
    EXPECT_EQ(prefs->GetString("RC__DI"), "900;600");

    prefs->SetString("RC__DFI", "5;;abc;7");
    EXPECT_EQ(M::DustyFloorIntervals(), (std::vector<int> { 5, 7 }));

    prefs->SetInt("RC__ShowIS", 2);
    EXPECT_TRUE(M::ShowIS());

    // An empty stored text is an empty list, not the default.
    prefs->SetString("RC__CBAT", "");
    EXPECT_TRUE(M::CleanBotActiveTime().empty());

    // A key holding another kind of value reads as the default.
    prefs->SetString("RC__ND", "45");
    EXPECT_EQ(M::NightDuration(), 90);

    // Every read is a new list.
    std::vector<int> order = M::RestaurantsOrder();
    order.push_back(5);
    EXPECT_EQ(M::RestaurantsOrder(), (std::vector<int> { 1, 2, 3, 4 }));
}

TEST_F(RemoteConfigSettings, TheCleanBotsTwoBaseSpeedsAreStoredApart)
{
    M::SetCleanBotAutoBaseSpeed(1.25f);
    EXPECT_FLOAT_EQ(M::CleanBotManualBaseSpeedMultiplier(), 0.9f);
    M::SetCleanBotManualBaseSpeedMultiplier(2.5f);
    EXPECT_FLOAT_EQ(M::CleanBotAutoBaseSpeed(), 1.25f);
    EXPECT_FLOAT_EQ(M::CleanBotManualBaseSpeedMultiplier(), 2.5f);
}

TEST_F(RemoteConfigSettings, TheFirstFetchFlagIsOneOrZeroUnderItsOwnKey)
{
    M::SetIsFirstAppDataFetched(true);
    EXPECT_EQ(prefs->GetInt("RC_FADF", -1), 1);
    prefs->SetInt("RC_FADF", 7);
    EXPECT_TRUE(M::IsFirstAppDataFetched());
    M::SetIsFirstAppDataFetched(false);
    EXPECT_EQ(prefs->GetInt("RC_FADF", -1), 0);
}

TEST(RemoteConfigListConversions, SplitJoinAndPickIntegers)
{
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    const Case cases[] = {
        { "1200;900;720", { 1200, 900, 720 } },
        { "900;x;;600", { 900, 600 } },
        { "", {} },
        { ";;", {} },
        { " 5 ; -7 ;+8", { 5, -7, 8 } },
        { "2147483647;2147483648;-2147483648;-2147483649", { 2147483647, -2147483648 } },
        { "1.5;2e3;0x10;12abc;--3;4", { 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(M::ConvertStrToIntArray(c.text, ';'), c.values);
    }
    EXPECT_EQ(M::ConvertStrToIntArray("1,2,,3", ','), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(M::ConvertIntArrayToStr({ 1200, -9, 0 }, ";"), "1200;-9;0");
    EXPECT_EQ(M::ConvertIntArrayToStr({}, ";"), "");
    EXPECT_EQ(M::ConvertIntArrayToStr({ 1, 2 }, ", "), "1, 2");

    std::vector<int> versions { 7 };
    M::ConvertStrArrayToInt({ "318", " 42 ", "3.18", "", "-1", "1;2", "99999999999" }, versions);
    EXPECT_EQ(versions, (std::vector<int> { 7, 318, 42, -1 }));
}

} // namespace
